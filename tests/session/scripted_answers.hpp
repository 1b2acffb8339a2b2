/*
 * Stands in for the people and the card engine a session talks to, so that a test can run a whole
 * game without a dialog. A test fills the answer members first, runs the session, then reads the
 * counters and lists to see what was asked. Answers held in a queue are used up one per call, and
 * an empty queue falls back to a fixed default; answers held in a plain member are given again on
 * each call. Hooks run inside the call, after it has been recorded, so a test can look at the
 * session at that very moment.
 */
#pragma once
// Scripted answers for the game's questions, without Qt: an Asker and a GameAsker answering
// from queues and keeping what they were shown, and a computer player that plays a fixed,
// repeatable card (the lowest legal one). None of them is the program's rule. The session
// tests and the window tests share them.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "session/asker.hpp"
#include "session/computer_play.hpp"
#include "session/game_asker.hpp"

namespace vexor::testing {

// Searches suit by suit from clubs to spades and by rising rank within each, so on a free lead a
// high club goes before a low spade. Returns an empty Card when no seat is to act or no legal card
// is found.
inline Card LowestLegalCard(const EngineState& e) {
  const Seat seat = GetPlayerToAct(e);
  // The seat is an index into the remaining hands below, so it must be checked first.
  if (!IsSeat(seat)) return Card{};
  for (Suit s = kClubs; s <= kSpades; ++s) {
    for (int r = 0; r < kRankCount; ++r) {
      const Card c = MakeCard(s, r);
      if (e.remaining[seat].holds(c) && IsLegalCard(e, c)) return c;
    }
  }
  return Card{};
}

// Plays and claims by what the test has set in its members, and notes how each claim was settled.
// It keeps no copy of the deal: cards are picked from the engine state handed in.
class ScriptedComputer : public ComputerPlayer {
 public:
  bool CanChooseCards() const override { return true; }
  std::optional<Card> ChooseCard(EngineState& e) override {
    ++choices;
    // The hook runs before the card is picked, so a change it makes to the deal is taken into
    // account. The count already includes this request.
    if (onChoose) onChoose();
    return LowestLegalCard(e);
  }
  bool ThinksLong(const EngineState&) const override { return thinksLong; }
  // A refused claim is remembered in the engine state by SettleComputerClaim, so wantsToClaim can
  // stay true without the same claim being made again while that mark stands.
  bool WantsToClaim(EngineState& e) override { return wantsToClaim && !e.claimDeclined; }
  void SettleComputerClaim(EngineState& e, bool accepted) override {
    settledComputerClaim = accepted;
    if (!accepted) e.claimDeclined = true;
  }
  // Empty until a test sets userClaimTricks, even though CanJudgeClaims says yes.
  std::optional<int> EvaluateUserClaim(EngineState&) override { return userClaimTricks; }
  bool CanJudgeClaims() const override { return true; }
  void SettleUserClaim(EngineState&) override { settledUserClaim = true; }
  std::optional<SpecifiedContract> EstimateContract(const EngineState&) override {
    return std::nullopt;
  }
  // The calls given, then the engine's.
  Call ChooseCall(EngineState& e) override {
    // A test can script just the first calls of an auction: with calls holding two entries, the
    // third request goes to the base class.
    if (calls.empty()) return ComputerPlayer::ChooseCall(e);
    const Call call = calls.front();
    calls.pop_front();
    return call;
  }

  std::deque<Call> calls;
  int choices = 0;
  std::function<void()> onChoose;
  bool thinksLong = false;  // the window then asks for cards off its own thread
  bool wantsToClaim = false;
  // Empty means that no computer claim was settled, which a plain bool could not tell from a
  // refused one.
  std::optional<bool> settledComputerClaim;
  std::optional<int> userClaimTricks;
  bool settledUserClaim = false;
};

class ScriptedAsker : public Asker {
 public:
  bool Question(std::string_view, std::string_view text) override {
    // Only the text is kept, not the title. The hook comes before the queue is looked at, so it
    // may still add the answer to this very question; with nothing queued the answer is yes.
    questions.emplace_back(text);
    if (onModal) onModal();
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Message(std::string_view title, std::string_view text) override {
    // Title and text are joined by a bar, so a test compares one string, such as "Title|Text".
    messages.emplace_back(std::string(title) + "|" + std::string(text));
    if (onModal) onModal();
  }
  // Acts like a player who browses to one number and accepts it: browse is called once, with the
  // number that is then returned. Without a scripted number the current one is confirmed; the
  // dialog is never cancelled.
  std::optional<std::int32_t> DealNumber(std::int32_t current,
                                         const std::function<void(std::int32_t)>& browse,
                                         const std::function<void()>&) override {
    ++dealNumberDialogs;
    const std::int32_t n = dealNumber.value_or(current);
    browse(n);
    return n;
  }
  BiddingChoice ChooseBidding(bool available) override {
    // The offer is noted but does not affect the answer, which comes from the queue or is
    // kSpecify.
    biddingAvailable = available;
    if (onChooseBidding) onChooseBidding();
    if (biddingChoices.empty()) return BiddingChoice::kSpecify;
    const BiddingChoice c = biddingChoices.front();
    biddingChoices.pop_front();
    return c;
  }
  std::optional<SpecifiedContract> SpecifyContract(
      const SpecifiedContract&,
      const std::function<std::string(const SpecifiedContract&)>& check) override {
    // The session's own check is run on the scripted contract. A refusal text is kept for the test
    // and the dialog ends without a contract, since asking again would give the same answer for
    // ever.
    refusal = check(contract);
    if (!refusal.empty()) return std::nullopt;
    return contract;
  }
  std::optional<int> RotateHands() override { return rotation; }
  std::optional<DealSetting> DealerAndVulnerability(const DealSetting& current) override {
    ++dealDialogs;
    return current;
  }
  DealCompleteChoice DealComplete(const DealCompleteOffer& offer) override {
    ++dealCompletes;
    // The offer is stored before the hook runs, so the hook can already read it. An empty queue
    // leads back to the main menu.
    lastOffer = offer;
    if (onModal) onModal();
    if (dealCompleteChoices.empty()) return DealCompleteChoice::kMainMenu;
    const DealCompleteChoice c = dealCompleteChoices.front();
    dealCompleteChoices.pop_front();
    return c;
  }
  void ShowReview(std::string_view title, const std::vector<std::string>&,
                  const std::vector<std::vector<std::string>>& rows) override {
    reviews.emplace_back(title);
    // Titles pile up over the reviews, but only the rows of the latest one are kept.
    reviewRows = rows;
  }
  // Saving and opening share one name, so a test can write a file and read it back without
  // changing the script.
  std::optional<std::string> SaveFileName(std::string_view) override { return fileName; }
  std::optional<std::string> OpenFileName(std::string_view) override { return fileName; }
  std::optional<settings::ColorRef> ChooseColor(std::string_view, settings::ColorRef) override {
    return color;
  }
  void ShowDealReview(const DealToReview& deal) override { dealReviews.push_back(deal); }

  std::deque<bool> answers;
  std::vector<std::string> questions;
  std::vector<std::string> messages;
  std::function<void()> onModal;
  std::optional<std::int32_t> dealNumber;
  int dealNumberDialogs = 0;
  bool biddingAvailable = true;
  std::deque<BiddingChoice> biddingChoices;
  std::function<void()> onChooseBidding;  // as the choice opens, the deal on the table
  int dealDialogs = 0;
  SpecifiedContract contract{4, kSpades, kSouth, 0, std::nullopt};
  std::string refusal;
  std::optional<int> rotation;
  int dealCompletes = 0;
  DealCompleteOffer lastOffer;
  std::deque<DealCompleteChoice> dealCompleteChoices;
  std::vector<std::string> reviews;
  std::vector<std::vector<std::string>> reviewRows;
  std::optional<std::string> fileName;
  std::optional<settings::ColorRef> color;
  std::vector<DealToReview> dealReviews;
};

// Answers the score, settings and file dialogs. Score views are built when the dialog is shown and
// stored by value, so later deals leave the recorded sheets as they were.
class ScriptedGameAsker : public GameAsker {
 public:
  void RubberScore(const std::function<SheetView()>& view, const std::function<void()>&) override {
    sheets.push_back(view());
  }
  void ChicagoScore(const SheetView& view) override { sheets.push_back(view); }
  bool DuplicateScore(const std::function<DuplicateView()>& view,
                      const std::function<void()>& clear) override {
    // The view is taken before Clear can act, so the record shows the board as it was when the
    // dialog opened.
    duplicates.push_back(view());
    const bool clearNow = !clears.empty() && clears.front();
    if (!clears.empty()) clears.pop_front();
    // Pressing Clear ends the dialog with true and leaves the skips queue untouched: with clears
    // {true} and skips {false}, the false is still there for the next dialog. If no clear function
    // was given, the press is used up and the skip answer decides.
    if (clearNow && clear) {
      clear();
      return true;
    }
    if (skips.empty()) return false;
    const bool skip = skips.front();
    skips.pop_front();
    return skip;
  }
  std::optional<HandEntry> EnterHand(Asker&) override {
    ++enterHands;
    return entry;
  }
  std::optional<std::string> OpenGeneratedDeals(std::string_view) override {
    ++fileDialogs;
    return dealsFile;
  }
  std::optional<settings::Settings> Gameplay(const settings::Settings&, bool) override {
    return gameplay;
  }
  // The Players dialog answers from `playersAnswers` in turn, then with `players`.
  std::optional<settings::Settings> Players(const settings::Settings& current) override {
    // The settings passed in are recorded on each call, so a test can see whether an earlier
    // answer has reached the next dialog.
    playersShown.push_back(current);
    if (playersAnswers.empty()) return players;
    settings::Settings answer = playersAnswers.front();
    playersAnswers.pop_front();
    return answer;
  }
  void PlayerStatistics(PlayerStatsBook& book, Asker& ask) override {
    ++statisticsShown;
    // The hook gets the live book and the asker, and so can do what a user would do in the
    // statistics dialog.
    if (onStatistics) onStatistics(book, ask);
  }
  std::optional<settings::Settings> Bidding(const settings::Settings&) override { return bidding; }
  std::optional<std::string> ScoreFile(const ScoreFileChoice& choice, bool save,
                                       std::string_view) override {
    // The one scripted name serves both loading and saving; the recorded mark tells which was
    // asked for.
    scoreFileChoices.push_back({std::string(choice.filter), save});
    return scoreFile;
  }

  std::vector<SheetView> sheets;
  std::vector<DuplicateView> duplicates;
  std::deque<bool> skips;   // the answers of "Duplicate Score": true for "Skip Replay"
  std::deque<bool> clears;  // true presses "Clear"
  std::optional<HandEntry> entry;
  int enterHands = 0;
  std::optional<std::string> dealsFile;
  int fileDialogs = 0;
  std::optional<settings::Settings> gameplay;
  std::optional<settings::Settings> players;
  std::deque<settings::Settings> playersAnswers;
  std::vector<settings::Settings> playersShown;
  int statisticsShown = 0;
  std::function<void(PlayerStatsBook&, Asker&)> onStatistics;
  std::optional<settings::Settings> bidding;
  std::optional<std::string> scoreFile;  // the answer of every score file dialog
  std::vector<std::pair<std::string, bool>> scoreFileChoices;  // filter and save mark
};

}  // namespace vexor::testing
