#pragma once
// A bridge match played board after board: the "Match Menu", a new match from its options or a
// saved one loaded, the board each player meets next, the score after each board and the
// "Bridge Match" menu once the player has played every board. The questions go through a
// MatchAsker, which the windows answer with dialogs and tests from a script; dealing, bidding and
// playing each board stays with the table.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "modes/match.hpp"
#include "scoring/duplicate.hpp"

namespace vexor {

enum class MatchStart { kNew, kLoad, kReturn };
enum class MatchSeed { kRandom, kSelected };

// "Match Options".
struct MatchOptions {
  std::string name = "Player 1";
  int boards = 4;
  int scoringMethod = kCompareImps;
  MatchSeed seed = MatchSeed::kRandom;
  bool vexorReplay = false;  // the computer replays the boards once the first player is done
  bool batchReplay = false;  // that replay runs without a question or a score between boards
  friend bool operator==(const MatchOptions&, const MatchOptions&) = default;
};

// The "Bridge Match" menu after a player's last board.
enum class MatchEndChoice {
  kHumanReplay,
  kVexorReplay,
  kSave,
  kReviewBidding,
  kReviewPlay,
  kConventions,
  kAggressiveness,
  kMainMenu
};

struct MatchReviewPick {
  int board = 0;
  int player = 0;
};

inline constexpr std::string_view kMatchFileFilter = "Vexor Match (*.mtc)";
inline constexpr std::string_view kReadCommentaryQuestion =
    "Do you want to read\nthe commentary to the match?";
inline constexpr std::string_view kAddCommentaryQuestion =
    "Do you want to add\ncommentary to the match?";
inline constexpr std::string_view kQuickMatchReplayQuestion =
    "Quick replay ? \n (do not pause after each trick)";
inline constexpr std::string_view kMatchFullMessage =
    "This match has three players already: no one else can play it.";

class MatchAsker {
 public:
  virtual ~MatchAsker() = default;
  virtual MatchStart Menu() = 0;
  virtual std::optional<MatchOptions> Options(const MatchOptions& initial) = 0;
  // The match file to write (asking before an existing one is overwritten) or to read.
  virtual std::optional<std::string> MatchFile(bool save, std::string_view folder) = 0;
  virtual bool Question(std::string_view text) = 0;
  virtual void Message(std::string_view text) = 0;
  // "Enter a name for yourself": at most 12 characters, or nothing when cancelled.
  virtual std::optional<std::string> PlayerName() = 0;
  // "Commentary": read only, or written (at most 540 characters; nothing when cancelled).
  virtual void ShowCommentary(std::string_view text) = 0;
  virtual std::optional<std::string> WriteCommentary() = 0;
  // "Bridge Match - Score".
  virtual void Score(const Match& match) = 0;
  // "Bridge Match": the replays are offered while fewer than three play.
  virtual MatchEndChoice EndMenu(const Match& match) = 0;
  // "Match Review": the board and player whose bidding or play is shown.
  virtual std::optional<MatchReviewPick> Review(const Match& match, bool play) = 0;
};

// What the match needs from the table and the program beside its questions.
struct MatchHooks {
  // The "Deal Number" dialog for a selected first deal; nothing when cancelled.
  std::function<std::optional<std::int32_t>(std::int32_t current)> chooseFirstDeal;
  // Shows a board record's auction (`play` false) or its cards played.
  std::function<void(const MatchBoardRecord& record, bool play)> review;
  std::function<void()> conventions;
  std::function<void()> aggressiveness;
  std::string folder;  // where the match file dialogs open
};

enum class MatchStep { kPlayBoard, kMainMenu };

class MatchFlow {
 public:
  // The "Match Menu" and what it leads to: a new match from its options, or a saved one with a
  // new player. kPlayBoard when the first board of the current player is due.
  MatchStep Begin(MatchAsker& ask, std::int32_t currentDeal, const MatchHooks& hooks);
  // At the end of a board: records it, shows the score (not between the boards of a batch
  // replay) and, after the player's last board, goes on with the "Bridge Match" menu.
  MatchStep BoardPlayed(MatchAsker& ask, const MatchBoardRecord& record, const MatchHooks& hooks);

  const Match& match() const { return match_; }
  // The deal number to play next (0 when none is due).
  std::int32_t NextDeal() const { return NextMatchDeal(match_); }
  // Whether the board about to be played is the current player's first.
  bool FirstBoardOfPlayer() const;
  // The computer ("Vexor 10") plays the current player's boards, all four seats.
  bool ComputerPlaying() const;
  // The computer's replay runs without the quick question and the scores between boards.
  bool BatchReplay() const { return ComputerPlaying() && options_.batchReplay; }
  const MatchOptions& options() const { return options_; }

 private:
  MatchStep StartNew(MatchAsker& ask, std::int32_t currentDeal, const MatchHooks& hooks);
  MatchStep LoadSaved(MatchAsker& ask, const MatchHooks& hooks);
  bool AddHuman(MatchAsker& ask);
  MatchStep EndMenu(MatchAsker& ask, const MatchHooks& hooks);
  void Save(MatchAsker& ask, const MatchHooks& hooks);
  void Review(MatchAsker& ask, const MatchHooks& hooks, bool play);

  bool AddComputer();

  Match match_;
  MatchOptions options_;
  bool computerCurrent_ = false;  // the last player added is the computer
};

// A selected first deal brought within 1 to the last start that leaves room for every board.
std::int32_t ClampMatchStart(std::int32_t selected, int boards);

}  // namespace vexor
