/*
 * Turns PbnGame values into Portable Bridge Notation text and puts that text on disk. PbnGameText
 * emits the tags in a fixed order, then adds the auction and the play when there are any, with
 * small helpers spelling seats, strains, calls and cards. WritePbnGamesFile joins the texts of its
 * games in memory and passes the result to WriteFileWhole in one piece. Nothing is kept between
 * calls.
 */
#include "formats/pbn_writer.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "formats/whole_file.hpp"

namespace vexor {

namespace {

// The value goes between the quotes exactly as given, so a caller must already have replaced any
// quote or backslash in it.
std::string Tag(const std::string& name, const std::string& value) {
  return "[" + name + " \"" + value + "\"]\n";
}

std::string SeatTag(Seat s) { return IsSeat(s) ? std::string(1, SeatLetter(s)) : "?"; }

std::string StrainText(Strain s) { return s == kNotrump ? "NT" : std::string(1, SuitLetter(s)); }

// Braces make the two letters the characters of the string, suit first, as in "SA".
std::string PbnCardText(Card c) {
  return std::string{SuitLetter(c.suit), RankLetter(c.rankIndex())};
}

// Calls four to a line, from the dealer on.
std::string AuctionSection(const Auction& auction) {
  std::string text;
  for (int i = 0; i < auction.count; ++i) {
    text += PbnCallText(auction.calls[static_cast<std::size_t>(i)]);
    // Six calls give a line of four and a line of two: the break falls after i = 3 and after the
    // last call, i = 5, so no line ends in a space.
    text += (i % 4 == 3 || i + 1 == auction.count) ? "\n" : " ";
  }
  return text;
}

// One line a trick, the cards in the order of the seats from the opening leader (not in the
// order played), as the play section is defined; "-" for a card not played, "*" after an
// unfinished play.
std::string PlaySection(const PlayRecord& play, Seat openingLeader) {
  std::string text;
  const int tricks = play.cardsPlayed() == 0 ? 0 : play.trick + 1;
  for (int t = 0; t < tricks; ++t) {
    std::array<std::string, 4> line{"-", "-", "-", "-"};
    // Tricks before the current one hold four cards; the current one holds as many as were played
    // to it.
    const int cards = t < play.trick ? 4 : play.cardsInTrick;
    for (int j = 0; j < cards; ++j) {
      const Seat seat = play.seatAt(t, j);
      const Card c = play.played[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)];
      // The column is the seat's distance from the opening leader, modulo 4. With leader 3, seat 0
      // gives (0 - 3 + 4) & 3 = 1, the second column, whoever led this trick.
      if (c.isValid())
        line[static_cast<std::size_t>((seat - openingLeader + 4) & 3)] = PbnCardText(c);
    }
    text += line[0] + " " + line[1] + " " + line[2] + " " + line[3] + "\n";
  }
  if (!play.isComplete()) text += "*\n";
  return text;
}

}  // namespace

std::string PbnCallText(Call call) {
  // Pass, double and redouble are ruled out first because level and strain have a meaning just for
  // a bid.
  if (call.isPass()) return "Pass";
  if (call.isDouble()) return "X";
  if (call.isRedouble()) return "XX";
  return std::to_string(call.level()) + StrainText(call.strain());
}

std::string PbnContractText(const Contract& contract) {
  if (contract.level < 1 || contract.level > 7) return "Pass";
  // Redoubled is tested before doubled because a redoubled contract may carry both flags.
  const std::string doubling = contract.redoubled ? "XX" : contract.doubled ? "X" : "";
  return std::to_string(contract.level) + StrainText(contract.strain) + doubling;
}

std::string PbnGameText(const PbnGame& game) {
  const Contract& c = game.contract;
  // A level from 1 to 7 without a valid declarer counts as not played, which keeps NextSeat and
  // SideOf below away from a bad seat.
  const bool played = c.level >= 1 && c.level <= 7 && IsSeat(c.declarer);
  std::string text;
  text += Tag("Event", game.event);
  text += Tag("Site", "?");
  text += Tag("Date", "????.??.??");
  text += Tag("Round", "?");
  text += Tag("Board", game.board);
  for (const char* seat : {"West", "North", "East", "South"}) text += Tag(seat, "?");
  text += Tag("Dealer", SeatTag(game.dealer));
  text += Tag("Vulnerable", std::string(PbnVulnerabilityName(game.vulnerability)));
  text += Tag("Deal", PbnDealText(game.hands, game.dealer));
  text += Tag("Scoring", "?");
  // Three cases: the declarer's seat for a played contract, an empty value for a deal known to be
  // passed out, "?" when the contract is unknown.
  text += Tag("Declarer", played ? SeatTag(c.declarer) : game.contractKnown ? "" : "?");
  text += Tag("Contract", game.contractKnown ? PbnContractText(c) : "?");
  // North stands in when there is no declarer; the number is then unused, since Result also asks
  // for a played contract.
  const int declarerTricks =
      SideOf(played ? c.declarer : kNorth) == 0 ? game.play.nsTricks : game.play.ewTricks;
  text += Tag("Result", played && game.play.isComplete() ? std::to_string(declarerTricks) : "");
  if (game.auction.count > 0) {
    text += Tag("Auction", SeatTag(game.auction.dealer));
    text += AuctionSection(game.auction);
  }
  // The opening leader sits after the declarer, and this one seat both names the Play tag and
  // fixes the column order.
  if (played && game.play.cardsPlayed() > 0) {
    const Seat leader = NextSeat(c.declarer);
    text += Tag("Play", SeatTag(leader));
    text += PlaySection(game.play, leader);
  }
  return text;
}

bool WritePbnGamesFile(const std::filesystem::path& path, const std::vector<PbnGame>& games,
                       std::string& error) {
  std::string text;
  // A game's text already ends its last line, so one more "\n" before the later games makes the
  // empty line that separates them.
  for (std::size_t i = 0; i < games.size(); ++i) text += (i ? "\n" : "") + PbnGameText(games[i]);
  return WriteFileWhole(path, text, error);
}

bool WritePbnGameFile(const std::filesystem::path& path, const PbnGame& game, std::string& error) {
  return WritePbnGamesFile(path, {game}, error);
}

}  // namespace vexor
