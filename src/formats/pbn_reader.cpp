/*
 * Reads PBN text in two stages. ReadPbnTagGames cuts it into lines and tokens, from which
 * PbnGameBuilder gathers games made of tags, each tag with the words that follow it; an error here
 * refuses the whole file. PbnGameToImportedGame then gives the tags their meaning in a fixed
 * order, dealer, deal, auction, contract and play, as the later steps use what the earlier ones
 * set. A fault at this stage is stored in the game concerned, and the other games are still read.
 * PbnGameToPplDeal turns an imported game into a deal record with its texts fitted to their
 * fields.
 */
#include "formats/pbn_reader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>

#include "formats/ppl_file.hpp"

namespace vexor {

namespace {

// ------------------------------------------------------------------------------------------
// Tokens

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }

// True for a line of no characters as well. As '\r' is a blank, the empty lines of a text with CR
// LF line ends count too.
bool IsSemiEmpty(std::string_view line) { return std::all_of(line.begin(), line.end(), IsBlank); }

// Each character listed here needs a branch of its own in TokeniseLine. One without a branch would
// start a word of no length there, and the loop would not move on.
bool EndsWord(char ch) {
  return IsBlank(ch) || ch == '[' || ch == ']' || ch == '{' || ch == '}' || ch == '"' || ch == ';';
}

std::string LineText(int line) { return "line " + std::to_string(line) + ": "; }

// Builds the games while the tokens of the file go by.
class PbnGameBuilder {
 public:
  // The first error found, with its line. Once it is set, the reading loops stop.
  std::string error;

  void openTag(int line) {
    if (state_ != TagState::kNone) {
      fail(line, "a tag opens inside the tag " + describeOpenTag());
      return;
    }
    state_ = TagState::kName;
    tagLine_ = line;
    tag_ = PbnTagPair{};
  }

  void closeTag(int line) {
    if (state_ == TagState::kNone) return;  // a stray bracket in other data: not ours to judge
    if (state_ != TagState::kClose) {
      fail(line, "the tag " + describeOpenTag() + " has no value in quotes");
      return;
    }
    state_ = TagState::kNone;
    if (!inGame_) {
      inGame_ = true;
      // A game begins with its first complete tag, not at the bracket, and takes the line where
      // that tag opened.
      games_.push_back(PbnTagGame{tagLine_, {}});
    }
    // Done before the tag is stored, so the stored value is the resolved one and endGame passes it
    // on to later games.
    inherit(tag_);
    games_.back().tags.push_back(tag_);
    inSection_ = true;
  }

  void word(int line, std::string text) {
    switch (state_) {
      case TagState::kName:
        tag_.name = std::move(text);
        state_ = TagState::kValue;
        return;
      case TagState::kValue:
        fail(line, "the value of the tag " + tag_.name + " is not in quotes");
        return;
      case TagState::kClose:
        fail(line, "the tag " + tag_.name + " is not closed by \"]\"");
        return;
      case TagState::kNone:
        // Words outside a tag belong to the section of the latest tag, as the calls after Auction
        // do. Before the first tag of a game there is nothing to add them to, and they are
        // dropped.
        if (inGame_ && inSection_) games_.back().tags.back().section.push_back(std::move(text));
        return;
    }
  }

  void quoted(int line, std::string text) {
    switch (state_) {
      case TagState::kName:
        fail(line, "a tag has no name");
        return;
      case TagState::kValue:
        tag_.value = std::move(text);
        state_ = TagState::kClose;
        return;
      case TagState::kClose:
        fail(line, "the tag " + tag_.name + " is not closed by \"]\"");
        return;
      case TagState::kNone:
        if (inGame_ && inSection_) {
          // The quotes are put back so that IsAnnotation can tell a quoted text from a call or a
          // card.
          games_.back().tags.back().section.push_back("\"" + text + "\"");
        }
        return;
    }
  }

  void unclosedQuote(int line) {
    fail(line, state_ == TagState::kValue
                   ? "the value of the tag " + tag_.name + " has no closing quote"
                   : std::string("a quoted text has no closing quote"));
  }

  // An empty line ends the game. Several in a row do no harm, since endGame does nothing when no
  // game is open.
  void semiEmptyLine(int line) {
    if (state_ != TagState::kNone) {
      fail(line, "the tag " + describeOpenTag() + " is not closed before the empty line");
      return;
    }
    endGame();
  }

  void endOfFile(int line) {
    if (state_ != TagState::kNone) fail(line, "the file ends inside the tag " + describeOpenTag());
    endGame();
  }

  // Moves the games out, so it is to be called once, after endOfFile.
  std::vector<PbnTagGame> takeGames() { return std::move(games_); }

 private:
  // A tag goes through these in turn: "[" leads to kName, a word to kValue, a quoted text to
  // kClose and "]" back to kNone. Any other token that reaches a tag half read is an error.
  enum class TagState { kNone, kName, kValue, kClose };

  void fail(int line, const std::string& what) {
    // The first error is kept; a later one, such as the open tag found at the end of the file, is
    // often just its consequence.
    if (error.empty()) error = LineText(line) + what;
  }

  std::string describeOpenTag() const {
    return tag_.name.empty() ? std::string("opened on line ") + std::to_string(tagLine_)
                             : tag_.name;
  }

  void endGame() {
    if (!inGame_) return;
    // Values already inherited count as the game's own for the next game.
    for (const auto& t : games_.back().tags) previous_[t.name] = t.value;
    inGame_ = false;
    inSection_ = false;
  }

  // "#" is the value of the same tag in the previous games; "##text" is that value too, or
  // the text when no earlier game has the tag.
  void inherit(PbnTagPair& t) const {
    if (!t.value.starts_with('#')) return;
    const auto found = previous_.find(t.name);
    // Tested before "##" because it must match exactly. A value like "#5" fits neither form and is
    // kept as written.
    if (t.value == "#") {
      t.value = found == previous_.end() ? std::string() : found->second;
    } else if (t.value.starts_with("##")) {
      // With "##Club" the value is the earlier one, or "Club" when there is none.
      t.value = found == previous_.end() ? t.value.substr(2) : found->second;
    }
  }

  TagState state_ = TagState::kNone;
  int tagLine_ = 0;
  PbnTagPair tag_;
  bool inGame_ = false;
  bool inSection_ = false;
  std::vector<PbnTagGame> games_;
  std::map<std::string, std::string> previous_;
};

// Reads a quoted value starting after its opening quote; escapes \" and \\ stand for the
// character. nullopt when the line ends first.
std::optional<std::string> QuotedText(std::string_view line, std::size_t& i) {
  std::string text;
  while (i < line.size()) {
    const char ch = line[i++];
    if (ch == '"') return text;
    // A backslash before any other character is an ordinary character and stays in the text.
    if (ch == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
      text += line[i++];
      continue;
    }
    text += ch;
  }
  return std::nullopt;
}

// Tokenises one line; returns false when a brace comment stays open past its end.
bool TokeniseLine(std::string_view line, int lineNumber, PbnGameBuilder& b) {
  std::size_t i = 0;
  while (i < line.size() && b.error.empty()) {
    const char ch = line[i];
    if (IsBlank(ch)) {
      ++i;
    } else if (ch == ';') {
      // A semicolon makes the rest of the line a comment.
      return true;
    } else if (ch == '{') {
      const auto close = line.find('}', i + 1);
      // The caller keeps the open comment in mind and passes over the lines up to the closing
      // brace.
      if (close == std::string_view::npos) return false;
      i = close + 1;
    } else if (ch == '[') {
      b.openTag(lineNumber);
      ++i;
    } else if (ch == ']') {
      b.closeTag(lineNumber);
      ++i;
    } else if (ch == '"') {
      ++i;
      auto text = QuotedText(line, i);
      if (!text) {
        b.unclosedQuote(lineNumber);
        // True although the text has no end: no brace comment is open, and the error just set ends
        // the reading.
        return true;
      }
      b.quoted(lineNumber, std::move(*text));
    } else if (ch == '}') {
      ++i;  // a closing brace without its opening one: nothing to read
    } else {
      const std::size_t start = i;
      while (i < line.size() && !EndsWord(line[i])) ++i;
      b.word(lineNumber, std::string(line.substr(start, i - start)));
    }
  }
  return true;
}

// ------------------------------------------------------------------------------------------
// Values

std::string Lower(std::string_view text) {
  std::string out;
  for (char ch : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// "?", "" and values marked "^" (an irregularity) say nothing usable.
bool IsUnknownValue(std::string_view value) {
  const std::string v = Trim(value);
  return v.empty() || v == "?" || v.starts_with('^');
}

std::optional<Seat> SeatValue(std::string_view value) {
  const std::string v = Trim(value);
  if (IsUnknownValue(v) || v.size() != 1) return std::nullopt;
  return ParseSeatLetter(v[0]);
}

std::optional<Vulnerability> VulnerabilityValue(std::string_view value) {
  const std::string v = Lower(Trim(value));
  if (v == "none" || v == "love" || v == "-") return kVulNone;
  if (v == "ns") return kVulNS;
  if (v == "ew") return kVulEW;
  if (v == "all" || v == "both") return kVulBoth;
  return std::nullopt;
}

// The whole value must be digits, so "12a" gives nothing. Nine digits at most keep std::stoi
// inside the range of an int.
std::optional<int> BoardNumber(std::string_view value) {
  const std::string v = Trim(value);
  if (v.empty() || v.size() > 9 || !std::all_of(v.begin(), v.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) != 0;
      })) {
    return std::nullopt;
  }
  return std::stoi(v);
}

// The Deal value: first seat, colon, then up to four hands by white space, each a holding a
// suit separated by dots, "-" for a hand not given.
std::string ReadDeal(std::string_view value, ImportedGame& g) {
  const std::string v = Trim(value);
  // An unknown deal is no fault: the game goes on with no hand known.
  if (IsUnknownValue(v)) return {};
  if (v.size() < 2 || v[1] != ':' || !ParseSeatLetter(v[0])) {
    return "the Deal tag does not start with a seat and a colon, as in \"N:\"";
  }
  Seat seat = *ParseSeatLetter(v[0]);
  std::size_t i = 2;
  int handsRead = 0;
  // Hands are gathered here and copied to the game at the end, so a faulty deal leaves the game's
  // hands as they were.
  Hands all{};
  std::array<bool, 4> known{};
  while (i < v.size()) {
    while (i < v.size() && IsBlank(v[i])) ++i;
    const std::size_t start = i;
    while (i < v.size() && !IsBlank(v[i])) ++i;
    const std::string_view hand = std::string_view(v).substr(start, i - start);
    if (hand.empty()) break;
    if (++handsRead > 4) return "the Deal tag gives more than four hands";
    if (hand != "-") {
      Suit suit = kSpades;
      for (std::size_t k = 0; k < hand.size(); ++k) {
        const char ch = hand[k];
        if (ch == '.') {
          // Suits run downward from spades to clubs, one step for each dot; a fourth dot would
          // step below clubs.
          if (--suit < kClubs) return "a hand of the Deal tag has more than four suits";
          continue;
        }
        std::optional<int> rank = ParseRankLetter(ch);
        if (ch == '1' && k + 1 < hand.size() && hand[k + 1] == '0') {
          rank = 8;
          ++k;
        }
        if (!rank) return "the Deal tag has \"" + std::string(1, ch) + "\", which is not a card";
        const Card card = MakeCard(suit, *rank);
        for (const auto& h : all) {
          if (h.holds(card)) return "the Deal tag gives the card " + CardText(card) + " twice";
        }
        all[seat].add(card);
      }
      // Exactly three dots are needed, which leaves the suit at clubs. A void is written as
      // nothing between dots: "AKQ..T98.5432" has no hearts.
      if (suit != kClubs) return "a hand of the Deal tag does not have four suits";
      known[seat] = true;
    }
    // Moves on after "-" too, so in "N:- AKQ..." the second field is East's hand.
    seat = NextSeat(seat);
  }
  g.hands = all;
  g.handKnown = known;
  return {};
}

// Tokens that are neither a call nor a card: note references, "$" codes, "^" marks, quoted texts,
// and marks made up of "!" and "?". "4S!" is not one of them; WithoutSuffix takes its mark off.
bool IsAnnotation(std::string_view token) {
  if (token.empty()) return true;
  const char first = token.front();
  if (first == '=' || first == '$' || first == '^' || first == '"') return true;
  return std::all_of(token.begin(), token.end(), [](char ch) { return ch == '!' || ch == '?'; });
}

// "=1=": a reference to the Note tag "1:..." that follows the section.
bool IsNoteReference(std::string_view token) {
  return token.size() >= 3 && token.front() == '=' && token.back() == '=' &&
         std::all_of(token.begin() + 1, token.end() - 1,
                     [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; });
}

// Puts the text of the Note tags after the Auction tag (up to the Play tag) in place of the
// note numbers; a number without its note is dropped.
void ResolveCallNotes(const PbnTagGame& tags, ImportedGame& g) {
  std::vector<CallNote> resolved;
  for (const CallNote& note : g.callNotes) {
    bool afterAuction = false;
    for (const PbnTagPair& t : tags.tags) {
      // The range matters because notes to the play may use the same numbers again.
      if (t.name == "Auction") afterAuction = true;
      if (t.name == "Play") afterAuction = false;
      if (!afterAuction || t.name != "Note") continue;
      const auto colon = t.value.find(':');
      // For the reference "=1=" note.text is "1", which matches the tag value "1: forcing" and
      // gives "forcing". The first tag that matches is used.
      if (colon == std::string::npos || Trim(t.value.substr(0, colon)) != note.text) continue;
      resolved.push_back({note.call, Trim(t.value.substr(colon + 1))});
      break;
    }
  }
  g.callNotes = std::move(resolved);
}

std::string_view WithoutSuffix(std::string_view token) {
  while (!token.empty() && (token.back() == '!' || token.back() == '?')) token.remove_suffix(1);
  return token;
}

// The seat of the auction's first call: the Auction tag's seat after any leading "-".
std::optional<Seat> FirstCallSeat(const PbnTagPair& tag) {
  auto seat = SeatValue(tag.value);
  if (!seat) return std::nullopt;
  for (const std::string& raw : tag.section) {
    if (IsAnnotation(raw)) continue;
    if (raw != "-") break;
    seat = NextSeat(*seat);
  }
  return seat;
}

// The calls of the Auction section from the dealer on. Leading "-" stand for the seats before
// the dealer; a later "-", "*" or "+" ends what is known; "AP" passes the auction out.
std::string ReadAuction(const PbnTagPair& tag, ImportedGame& g) {
  const auto first = SeatValue(tag.value);
  if (!first && IsUnknownValue(tag.value)) return {};  // an auction not known
  if (!first) return "the Auction tag does not name a seat";
  Seat seat = *first;
  // Follows the auction alongside g.calls, so that "AP" can tell how many passes are still to
  // come. It needs the dealer, which must be set before this is called.
  Auction blind;
  blind.reset(g.dealer);
  for (const std::string& raw : tag.section) {
    // The note's number for now; ResolveCallNotes puts the note's text in its place.
    if (IsNoteReference(raw) && !g.calls.empty()) {
      g.callNotes.push_back({static_cast<int>(g.calls.size()), raw.substr(1, raw.size() - 2)});
    }
    if (IsAnnotation(raw)) continue;
    const std::string_view token = WithoutSuffix(raw);
    if (token == "*" || token == "+") break;
    if (token == "-") {
      // Before the first call "-" holds the place of a seat that does not bid; after it, the
      // auction is not known any further.
      if (!g.calls.empty()) break;
      seat = NextSeat(seat);
      continue;
    }
    // Checked at the first call, when `seat` has moved past each leading "-".
    if (g.calls.empty() && seat != g.dealer) {
      return "the auction starts with " + std::string(SeatName(seat)) + ", not with the dealer " +
             std::string(SeatName(g.dealer));
    }
    if (Lower(token) == "ap") {
      // Adds passes until the auction is complete: three after "1C", two after "1C Pass", four
      // when nobody has bid.
      for (int k = 0; k < 4 && !blind.isComplete(); ++k) {
        g.calls.push_back(Call::Pass());
        blind.append(Call::Pass());
      }
      break;
    }
    const auto call = ParseCall(token);
    if (!call) {
      return CallPlace(static_cast<int>(g.calls.size()), seat) + ": \"" + std::string(token) +
             "\" is not a call";
    }
    g.calls.push_back(*call);
    blind.append(*call);
    seat = NextSeat(seat);
  }
  return {};
}

// The play section as tricks of four columns, the first column the Play tag's seat.
struct PbnTricks {
  Seat firstColumn = kNorth;
  std::vector<std::array<std::optional<Card>, 4>> tricks;
};

std::string ReadPlayColumns(const PbnTagPair& tag, PbnTricks& out) {
  const auto first = SeatValue(tag.value);
  if (!first && IsUnknownValue(tag.value)) return {};  // a play not known
  if (!first) return "the Play tag does not name a seat";
  out.firstColumn = *first;
  int column = 0;
  for (const std::string& raw : tag.section) {
    if (IsAnnotation(raw)) continue;
    const std::string_view token = WithoutSuffix(raw);
    if (token == "*" || token == "+") break;
    // A new trick opens at the first column, even if its card turns out to be "-"; places without
    // a card stay empty.
    if (column == 0) out.tricks.emplace_back();
    if (token != "-") {
      const auto card = ParseCard(token);
      if (!card) return "the play has \"" + std::string(token) + "\", which is not a card";
      out.tricks.back()[static_cast<std::size_t>(column)] = *card;
    }
    column = (column + 1) % 4;
    if (out.tricks.size() > 13) return "the play gives more than thirteen tricks";
  }
  return {};
}

// Puts the columns in the order of play: each trick from its leader, the next leader the
// winner. Stops at the first card the file does not give.
std::string OrderPlay(const PbnTricks& columns, const Contract& c, ImportedGame& g) {
  // The seat after the declarer leads to the first trick, and the Play tag must name that seat.
  Seat leader = NextSeat(c.declarer);
  if (!columns.tricks.empty() && columns.firstColumn != leader) {
    return "the play starts with " + std::string(SeatName(columns.firstColumn)) +
           ", not with the opening leader " + std::string(SeatName(leader));
  }
  for (const auto& trick : columns.tricks) {
    Card winning{};
    Seat winner = leader;
    for (int p = 0; p < 4; ++p) {
      const Seat seat = (leader + p) & 3;
      // The file keeps each seat in the same column, whoever leads. With West (3) in the first
      // column and North (0) on lead, North's card is in column (0 - 3) & 3 = 1.
      const auto& card = trick[static_cast<std::size_t>((seat - columns.firstColumn) & 3)];
      // No fault: the cards ordered so far are kept, and without this one neither the winner nor
      // the next leader is certain.
      if (!card) return {};
      g.cards.push_back(*card);
      // The led card is winning until another beats it; it is taken without a comparison, as there
      // is nothing yet to compare it with.
      if (p == 0 || CardBeats(*card, winning, c.strain)) {
        winning = *card;
        winner = seat;
      }
    }
    leader = winner;
  }
  return {};
}

// Declarer's tricks from the Result tag: a number, or "NS 9 EW 4" naming the sides.
std::optional<int> ResultTricks(std::string_view value, Seat declarer) {
  const std::string v = Trim(value);
  if (IsUnknownValue(v)) return std::nullopt;
  // A plain number is taken as declarer's tricks; one above 13 gives nothing.
  if (const auto n = BoardNumber(v)) return *n <= 13 ? n : std::nullopt;
  const std::string side = SideOf(declarer) == 0 ? "ns" : "ew";
  const std::string lower = Lower(v);
  // In "NS 9 EW 4" a declarer sitting East gets the number after "ew", which is 4. When no digits
  // follow the side, the empty text gives no number.
  const auto at = lower.find(side);
  if (at == std::string::npos) return std::nullopt;
  std::size_t i = at + 2;
  while (i < lower.size() && IsBlank(lower[i])) ++i;
  std::size_t end = i;
  while (end < lower.size() && std::isdigit(static_cast<unsigned char>(lower[end]))) ++end;
  const auto n = BoardNumber(lower.substr(i, end - i));
  return n && *n <= 13 ? n : std::nullopt;
}

std::string_view CommentaryVulnerability(Vulnerability v) {
  // The names stand in the order of the Vulnerability values, which index them directly.
  constexpr std::array<std::string_view, 4> kNames = {"None", "N/S", "E/W", "Both"};
  return kNames[static_cast<std::size_t>(v & 3)];
}

std::string ContractForCommentary(const ImportedGame& g) {
  std::string text = "Contract: " + Lower(g.contractText);
  if (g.contract) text += " by " + std::string(SeatName(g.contract->declarer));
  return text;
}

}  // namespace

// When a name occurs more than once, as Note can, the first tag is returned. The pointer points
// into `tags` and is valid as long as that vector is unchanged.
const PbnTagPair* PbnTagGame::find(std::string_view name) const {
  for (const auto& t : tags) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

std::string PbnTagGame::value(std::string_view name) const {
  const PbnTagPair* t = find(name);
  return t ? t->value : std::string();
}

PbnTagFile ReadPbnTagGames(std::string_view text) {
  PbnGameBuilder builder;
  bool inBraceComment = false;
  int lineNumber = 0;
  std::size_t pos = 0;
  // The last line needs no line break. When the text does end with one, the empty rest after it is
  // not taken for an empty line.
  while (pos <= text.size() && builder.error.empty()) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    ++lineNumber;
    pos = end + 1;
    if (end == text.size() && line.empty()) break;
    // Comes before the other tests, because inside a brace comment an empty line does not end the
    // game and "%" has no meaning. What follows the closing brace is read as part of a normal
    // line.
    if (inBraceComment) {
      const auto close = line.find('}');
      if (close == std::string_view::npos) continue;
      inBraceComment = false;
      line.remove_prefix(close + 1);
    } else if (IsSemiEmpty(line)) {
      builder.semiEmptyLine(lineNumber);
      // Blank lines are out of the way here, so front() in the next test has a character to look
      // at.
      continue;
    } else if (line.front() == '%') {
      continue;
    }
    inBraceComment = !TokeniseLine(line, lineNumber, builder);
  }
  builder.endOfFile(lineNumber);
  PbnTagFile file;
  file.error = builder.error;
  // After an error the games already built are not passed on.
  if (file.ok()) file.games = builder.takeGames();
  return file;
}

std::string PbnListDate(std::string_view value) {
  if (value.size() == 10 && value[4] == '.' && value[7] == '.') return std::string(value);
  return "3000.01.01";
}

ImportedGame PbnGameToImportedGame(const PbnTagGame& tags, int number) {
  ImportedGame g;
  g.number = number;
  g.board = Trim(tags.value("Board"));
  g.event = tags.value("Event");
  g.site = tags.value("Site");
  g.date = PbnListDate(tags.value("Date"));
  constexpr std::array<std::string_view, 4> kPlayerTags = {"North", "East", "South", "West"};
  for (Seat s = 0; s < 4; ++s) g.players[s] = tags.value(kPlayerTags[s]);
  g.contractText = tags.value("Contract");
  g.resultText = tags.value("Result");

  // A game without its dealer or vulnerability takes them from the auction or, as boards are
  // numbered, from the board number.
  const auto board = BoardNumber(g.board);
  const PbnTagPair* auction = tags.find("Auction");
  if (const auto dealer = SeatValue(tags.value("Dealer"))) {
    // The dealer has to be settled before ReadAuction, which compares the first call's seat with
    // it.
    g.dealer = *dealer;
  } else if (const auto first = auction ? FirstCallSeat(*auction) : std::nullopt) {
    g.dealer = *first;
  } else if (board && *board > 0) {
    g.dealer = DealerForDealNumber(*board, 0);
  }
  if (const auto vul = VulnerabilityValue(tags.value("Vulnerable"))) {
    g.vulnerability = *vul;
  } else if (board && *board > 0) {
    g.vulnerability = VulnerabilityForDealNumber(*board);
  }

  g.problem = ReadDeal(tags.value("Deal"), g);
  // After a faulty deal the auction is not read, and the deal's problem stays the one reported.
  if (g.problem.empty() && auction) {
    g.problem = ReadAuction(*auction, g);
    // Runs even when the auction has a problem, so the calls read up to there carry note texts and
    // not bare numbers.
    ResolveCallNotes(tags, g);
  }

  // The contract: the auction's when it is complete, else the Contract and Declarer tags.
  Auction a;
  a.reset(g.dealer);
  for (Call c : g.calls) a.append(c);
  // A complete auction outweighs the Contract and Declarer tags; these are used when the auction
  // is missing or breaks off.
  if (a.isComplete()) {
    g.passedOut = a.finish();
    if (!g.passedOut) g.contract = a.contract;
  } else if (Lower(Trim(g.contractText)) == "pass") {
    g.passedOut = true;
  } else if (const auto declarer = SeatValue(tags.value("Declarer"))) {
    g.contract = ParseContractText(Trim(g.contractText), *declarer);
  }
  // Without a contract there is no declarer whose side the result could be read for.
  if (g.contract) g.tricks = ResultTricks(g.resultText, g.contract->declarer);

  if (const PbnTagPair* play = tags.find("Play"); play && g.problem.empty()) {
    PbnTricks columns;
    g.problem = ReadPlayColumns(*play, columns);
    // A token that is not a card is a problem of the game, while a play that starts at the wrong
    // seat goes to playProblem and leaves `problem` empty. Without a contract the leader is
    // unknown, so the cards are not put in order.
    if (g.problem.empty() && g.contract) g.playProblem = OrderPlay(columns, *g.contract, g);
  }
  CheckImportedGame(g);
  return g;
}

PbnRead ReadPbnText(std::string_view text) {
  PbnRead read;
  const PbnTagFile file = ReadPbnTagGames(text);
  if (!file.ok()) {
    read.error = file.error;
    return read;
  }
  read.games.reserve(file.games.size());
  for (std::size_t i = 0; i < file.games.size(); ++i) {
    // Games are numbered from 1 in file order, whatever their Board tags say.
    read.games.push_back(PbnGameToImportedGame(file.games[i], static_cast<int>(i) + 1));
  }
  return read;
}

PplDeal PbnGameToPplDeal(const ImportedGame& g) {
  PplDeal r = ImportedGameToPplDeal(g);
  // A board that is not a plain number is named "0", both as the deal's name and in the
  // commentary.
  const int board = BoardNumber(g.board).value_or(0);
  r.name = FitText(std::to_string(board), kPplNameWidth);
  r.description = FitText(g.site, kPplDescriptionWidth);
  // The commentary carries what the name and description have no room for. The result is the tag's
  // own text, so it may be empty or name both sides.
  std::string c = "Site: " + g.site + "; Event: " + g.event + "; Date: " + g.date +
                  "; Board: " + std::to_string(board) + "; North Player: " + g.players[0] +
                  "; East Player: " + g.players[1] + "; South Player: " + g.players[2] +
                  "; West Player: " + g.players[3] +
                  "; Dealer: " + std::string(SeatName(g.dealer)) +
                  "; Vulnerability: " + std::string(CommentaryVulnerability(g.vulnerability)) +
                  "; " + ContractForCommentary(g) + "; Tricks made by declarer: " + g.resultText;
  r.commentary = FitText(std::move(c), kPplCommentaryWidth);
  return r;
}

}  // namespace vexor
