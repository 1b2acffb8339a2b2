/*
 * Turns LIN text into a list of imported games. Items cuts the text into pairs of key and value,
 * and LinGameBuilder takes them in file order with at most one deal open. Board, vulnerability,
 * names and event seen before a deal are held back and copied in when "md" opens it; calls, cards
 * and a claim are then added to the open deal. The next "qx" or "md", or the last call of
 * finish(), completes the deal and moves it to the output. A fault inside a deal is stored in that
 * game, so the other games still come through.
 */
#include "formats/lin_reader.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vexor {

namespace {

struct LinItem {
  std::string key;  // lower case
  std::string value;
};

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

std::string Lower(std::string_view text) {
  std::string out;
  for (char ch : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

std::string Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Splits the text into items. White space between items is passed over; a line break inside
// a value ends it, so a line without its closing bar still reads.
std::vector<LinItem> Items(std::string_view text) {
  std::vector<LinItem> items;
  std::size_t i = 0;
  while (i < text.size()) {
    std::string key;
    // White space is dropped from keys, so the line break left behind by a value that ended there
    // does not get into the next key.
    while (i < text.size() && text[i] != '|') {
      if (!IsSpace(text[i])) key += text[i];
      ++i;
    }
    if (i >= text.size()) break;  // trailing words without a bar are not an item
    ++i;
    std::string value;
    while (i < text.size() && text[i] != '|' && text[i] != '\n') value += text[i++];
    if (i < text.size() && text[i] == '|') ++i;
    items.push_back({Lower(key), Trim(value)});
  }
  return items;
}

// "md|3S...,S...,S...,S..." : the dealer digit (1 South, 2 West, 3 North, 4 East), then the
// hands of South, West, North and East. A missing fourth hand holds the cards left.
std::string ReadLinDeal(std::string_view value, ImportedGame& g, bool& dealerGiven) {
  std::string_view v = value;
  dealerGiven = false;
  if (!v.empty() && v.front() >= '1' && v.front() <= '4') {
    // Seats count North 0, East 1, South 2, West 3, so the digit moves up by one and wraps: 1
    // gives 2 (South), 4 gives 5 & 3 = 1 (East).
    g.dealer = (v.front() - '0' + 1) & 3;
    dealerGiven = true;
    v.remove_prefix(1);
  }
  Hands hands{};
  std::array<bool, 4> known{};
  for (int i = 0; i < 4; ++i) {
    const auto comma = v.find(',');
    const std::string_view hand = v.substr(0, comma);
    // After the last comma the rest is empty, so the remaining rounds read empty hands and leave
    // those seats unknown.
    v = comma == std::string_view::npos ? std::string_view{} : v.substr(comma + 1);
    const Seat seat = (kSouth + i) & 3;
    std::optional<Suit> suit;
    for (std::size_t k = 0; k < hand.size(); ++k) {
      const char ch = hand[k];
      if (IsSpace(ch)) continue;
      // Suit letters (S, H, D, C) and rank letters never share a letter.
      if (const auto s = ParseSuitLetter(ch)) {
        suit = *s;
        continue;
      }
      std::optional<int> rank = ParseRankLetter(ch);
      // A ten may be written "10": it has rank 8, as the two has rank 0, and the extra step passes
      // over the zero.
      if (ch == '1' && k + 1 < hand.size() && hand[k + 1] == '0') {
        rank = 8;
        ++k;
      }
      if (!suit || !rank) {
        return "the deal has \"" + std::string(1, ch) + "\" where a card should be";
      }
      const Card card = MakeCard(*suit, *rank);
      for (const auto& h : hands) {
        if (h.holds(card)) return "the deal gives the card " + CardText(card) + " twice";
      }
      hands[seat].add(card);
      // A seat becomes known with its first card; an empty field is a hand not given, not a hand
      // without cards.
      known[seat] = true;
    }
  }
  const auto given = std::count(known.begin(), known.end(), true);
  // With three hands known the fourth is the full pack less their cards. With fewer, the rest
  // cannot be divided, and those seats stay unknown.
  if (given == 3) {
    CardSet rest = CardSet::FullPack();
    Seat missing = kNorth;
    for (Seat s = 0; s < 4; ++s) {
      if (!known[s]) missing = s;
      for (Suit suit = 0; suit < 4; ++suit) rest.mask[suit] &= ~hands[s].mask[suit];
    }
    hands[missing] = CardSet::FromMasks(rest.mask);
    known[missing] = true;
  }
  g.hands = hands;
  g.handKnown = known;
  return {};
}

std::optional<Vulnerability> LinVulnerability(std::string_view value) {
  const std::string v = Lower(value);
  if (v == "o" || v == "0" || v == "-" || v == "none") return kVulNone;
  if (v == "n") return kVulNS;
  if (v == "e") return kVulEW;
  if (v == "b") return kVulBoth;
  return std::nullopt;
}

// Takes the first run of digits and ignores what surrounds it: "o12" and "Board 12" both give 12.
// More than nine digits give nothing, which keeps std::stoi inside the range of an int.
std::optional<int> Digits(std::string_view text) {
  std::string digits;
  for (char ch : text) {
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      digits += ch;
    } else if (!digits.empty()) {
      break;
    }
  }
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  return std::stoi(digits);
}

// Gives at least one entry, even for an empty value, so a caller may take front() without a check.
// Empty names keep their place, as the position says which seat is meant.
std::vector<std::string> SplitNames(std::string_view value) {
  std::vector<std::string> names;
  while (true) {
    const auto comma = value.find(',');
    names.push_back(Trim(value.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return names;
}

class LinGameBuilder {
 public:
  explicit LinGameBuilder(std::vector<ImportedGame>& out) : out_(out) {}

  void item(const LinItem& it) {
    const std::string& k = it.key;
    if (k == "qx") {
      finish();
      // Set after finish(), which clears both fields for the board just closed. "c7" means the
      // closed room and board 7.
      closedRoom_ = !it.value.empty() && (it.value[0] == 'c' || it.value[0] == 'C');
      pendingBoard_ = Digits(it.value);
    } else if (k == "md") {
      if (hasDeal_) finish();
      // start() replaces g_ with a fresh game, so it has to run before the deal is read into it.
      start();
      g_.problem = ReadLinDeal(it.value, g_, dealerGiven_);
    } else if (k == "pn") {
      names_ = SplitNames(it.value);
    } else if (k == "vg") {
      event_ = SplitNames(it.value).front();
    } else if (!hasDeal_) {
      if (k == "ah") pendingBoard_ = Digits(it.value);
      if (k == "sv") pendingVul_ = LinVulnerability(it.value);
    } else if (k == "ah") {
      // A title without a number leaves the board found earlier, for instance in "qx", as it is.
      if (const auto n = Digits(it.value)) g_.board = std::to_string(*n);
    } else if (k == "sv") {
      vul_ = LinVulnerability(it.value);
    } else if (k == "mb") {
      call(it.value);
    } else if (k == "an") {
      if (!g_.calls.empty() && !it.value.empty()) {
        // The note belongs to the latest call, counted from 1; a note before the first call has
        // nothing to belong to and is dropped.
        g_.callNotes.push_back({static_cast<int>(g_.calls.size()), it.value});
      }
    } else if (k == "pc") {
      card(it.value);
    } else if (k == "mc") {
      claim(it.value);
    }
  }

  void finish() {
    if (!hasDeal_) return;
    const auto board = Digits(g_.board);
    // Worked out only now because the board number may come after the deal. A dealer or
    // vulnerability given in the file goes before one derived from the number.
    if (!dealerGiven_ && board && *board > 0) g_.dealer = DealerForDealNumber(*board, 0);
    if (vul_) {
      g_.vulnerability = *vul_;
    } else if (board && *board > 0) {
      g_.vulnerability = VulnerabilityForDealNumber(*board);
    }
    CheckImportedGame(g_);
    out_.push_back(std::move(g_));
    hasDeal_ = false;
    pendingBoard_.reset();
    pendingVul_.reset();
    closedRoom_ = false;
  }

 private:
  void start() {
    g_ = ImportedGame{};
    g_.number = static_cast<int>(out_.size()) + 1;
    if (pendingBoard_) g_.board = std::to_string(*pendingBoard_);
    vul_ = pendingVul_;
    hasDeal_ = true;
    g_.event = event_;
    // The players sit South, West, North, East; a match file names both rooms, open first.
    const std::size_t base = closedRoom_ && names_.size() >= 8 ? 4 : 0;
    if (names_.size() >= base + 4) {
      for (std::size_t i = 0; i < 4; ++i) {
        g_.players[(kSouth + static_cast<int>(i)) & 3] = names_[base + i];
      }
    }
    claimed_ = false;
  }

  void call(std::string_view value) {
    // The first problem stops the reading of calls and cards, so its text is not replaced by a
    // later one and the counts in it stay right.
    if (!g_.problem.empty()) return;
    std::string_view v = value;
    while (!v.empty() && (v.back() == '!' || v.back() == '*')) v.remove_suffix(1);
    const auto c = v == "-" ? std::nullopt : ParseCall(v);
    if (!c) {
      g_.problem = "call " + std::to_string(g_.calls.size() + 1) + ": \"" + std::string(value) +
                   "\" is not a call";
      return;
    }
    g_.calls.push_back(*c);
  }

  void card(std::string_view value) {
    // Cards listed after a claim are not part of the play.
    if (!g_.problem.empty() || claimed_) return;
    const auto c = ParseCard(value);
    if (!c) {
      g_.problem = "card " + std::to_string(g_.cards.size() + 1) + ": \"" + std::string(value) +
                   "\" is not a card";
      return;
    }
    g_.cards.push_back(*c);
  }

  void claim(std::string_view value) {
    if (claimed_) return;
    // The first claim counts and later ones are passed over. A number above 13 leaves the tricks
    // unset, though the game is still marked as claimed.
    claimed_ = true;
    g_.claimed = true;
    const auto n = Digits(value);
    if (n && *n <= 13) g_.tricks = *n;
  }

  std::vector<ImportedGame>& out_;
  ImportedGame g_;
  bool hasDeal_ = false;
  bool dealerGiven_ = false;
  bool claimed_ = false;
  bool closedRoom_ = false;
  std::optional<int> pendingBoard_;
  std::optional<Vulnerability> pendingVul_;
  std::optional<Vulnerability> vul_;
  std::vector<std::string> names_;
  std::string event_;
};

}  // namespace

// The opening item needs two letters and a bar, so at least three characters must remain after the
// leading white space.
bool LooksLikeLin(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i + 3 > text.size()) return false;
  const bool item = std::isalpha(static_cast<unsigned char>(text[i])) &&
                    std::isalpha(static_cast<unsigned char>(text[i + 1])) && text[i + 2] == '|';
  return item &&
         (text.find("md|") != std::string_view::npos || text.find("MD|") != std::string_view::npos);
}

LinRead ReadLinText(std::string_view text) {
  LinRead read;
  LinGameBuilder builder(read.games);
  for (const LinItem& it : Items(text)) builder.item(it);
  // Nothing in the text marks the end of the last board, so it is completed here.
  builder.finish();
  if (read.games.empty()) read.error = "the file holds no deal (no \"md\" item)";
  return read;
}

}  // namespace vexor
