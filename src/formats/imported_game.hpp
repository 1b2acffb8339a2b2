#pragma once
// One game read from a hand-record file (PBN, LIN or ACBL notation): what the file says, checked
// against the rules of the auction and the play, and the library record it becomes.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/deal.hpp"
#include "model/play.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

// An explanation the file gives of one call.
struct CallNote {
  int call = 0;  // 1-based number of the call, counted from the dealer
  std::string text;
};

struct ImportedGame {
  int number = 0;     // 1-based position in the file
  std::string board;  // the board as the file names it ("12", "Board 3"); may be empty
  Hands hands{};      // as dealt; a hand the file leaves out is empty
  std::array<bool, 4> handKnown{};
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  std::vector<Call> calls;  // from the dealer on, as far as the file gives them
  std::vector<CallNote> callNotes;
  bool passedOut = false;
  std::optional<Contract> contract;  // a bid of one to seven with a declarer; none otherwise
  std::optional<int> tricks;         // declarer's tricks, when known
  bool claimed = false;              // the play ended in a claim of `tricks` in all
  std::vector<Card> cards;           // in the order played, as far as the file gives them
  std::array<Seat, 14> leaders{};    // of each trick, rebuilt by replaying the cards

  // Texts for the list of games and the library record's commentary.
  std::string event;
  std::string site;
  std::string date;
  std::array<std::string, 4> players;  // North to West
  std::string contractText;            // as the file writes it
  std::string resultText;

  // A problem a reader met in the game itself (a malformed deal, a call it cannot read); the
  // game is then listed but cannot be played.
  std::string problem;
  // A play the reader could not put in order (its first seat is not the opening leader's);
  // reported after the auction, whose faults come first.
  std::string playProblem;
  bool playable = false;
  std::string reason;  // why it cannot be played; empty when it can
};

// Checks a game read by one of the readers: the four hands, the auction call by call, the
// contract it ends in, and the play card by card. Sets `playable` and `reason`, the contract of
// a complete auction, the trick leaders, and the tricks of a complete play.
void CheckImportedGame(ImportedGame& game);

// "call 5 (South)", "card 7 (trick 2, West)": where a reason points.
std::string CallPlace(int index, Seat seat);
std::string CardPlace(int index, int trick, Seat seat);

// Names used in listings: a contract as "4SX" or "3NT", a call as "1NT", "P", "X", "XX".
std::string ImportContractText(const Contract& contract);
std::string ImportCallText(Call call);

// A contract read from text of the form [1-7](C|D|H|S|NT)(X|XX)?, in either case.
std::optional<Contract> ParseContractText(std::string_view text, Seat declarer);

// The text cut to at most `characters` characters, never inside a UTF-8 character: the library
// record's texts have fixed widths.
std::string FitText(std::string text, std::size_t characters);

// The library record of a playable game: hands, dealer, vulnerability, the auction when it is
// complete and fits the record with the first notes on its calls as footnotes, the contract,
// and the play. The other texts are left to the caller.
PplDeal ImportedGameToPplDeal(const ImportedGame& game);

}  // namespace vexor
