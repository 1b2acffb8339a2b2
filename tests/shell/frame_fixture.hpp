#pragma once
// Test doubles for the window tests: an Asker answering from a script and a computer player
// that plays a fixed, repeatable card (the lowest legal one). Neither is the program's rule.

#include <QSettings>
#include <QStandardPaths>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "session/asker.hpp"
#include "session/computer_play.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"

namespace vexor::shell::testing {

inline Card LowestLegalCard(const EngineState& e) {
  const Seat seat = GetPlayerToAct(e);
  if (!IsSeat(seat)) return Card{};
  for (Suit s = kClubs; s <= kSpades; ++s) {
    for (int r = 0; r < kRankCount; ++r) {
      const Card c = MakeCard(s, r);
      if (e.remaining[seat].holds(c) && IsLegalCard(e, c)) return c;
    }
  }
  return Card{};
}

class ScriptedComputer : public ComputerPlayer {
 public:
  bool CanChooseCards() const override { return true; }
  std::optional<Card> ChooseCard(EngineState& e) override {
    ++choices;
    if (onChoose) onChoose();
    return LowestLegalCard(e);
  }
  bool ThinksLong(const EngineState&) const override { return thinksLong; }
  bool WantsToClaim(EngineState& e) override { return wantsToClaim && !e.claimDeclined; }
  void SettleComputerClaim(EngineState& e, bool accepted) override {
    settledComputerClaim = accepted;
    if (!accepted) e.claimDeclined = true;
  }
  std::optional<int> EvaluateUserClaim(EngineState&) override { return userClaimTricks; }
  bool CanJudgeClaims() const override { return true; }
  void SettleUserClaim(EngineState&) override { settledUserClaim = true; }
  std::optional<SpecifiedContract> EstimateContract(const EngineState&) override {
    return std::nullopt;
  }

  int choices = 0;
  std::function<void()> onChoose;
  bool thinksLong = false;  // the window then asks for cards off its own thread
  bool wantsToClaim = false;
  std::optional<bool> settledComputerClaim;
  std::optional<int> userClaimTricks;
  bool settledUserClaim = false;
};

class ScriptedAsker : public Asker {
 public:
  bool Question(std::string_view, std::string_view text) override {
    questions.emplace_back(text);
    if (onModal) onModal();
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Message(std::string_view title, std::string_view text) override {
    messages.emplace_back(std::string(title) + "|" + std::string(text));
    if (onModal) onModal();
  }
  std::optional<std::int32_t> DealNumber(std::int32_t current,
                                         const std::function<void(std::int32_t)>& browse,
                                         const std::function<void()>&) override {
    ++dealNumberDialogs;
    const std::int32_t n = dealNumber.value_or(current);
    browse(n);
    return n;
  }
  BiddingChoice ChooseBidding(bool available) override {
    biddingAvailable = available;
    if (biddingChoices.empty()) return BiddingChoice::kSpecify;
    const BiddingChoice c = biddingChoices.front();
    biddingChoices.pop_front();
    return c;
  }
  std::optional<SpecifiedContract> SpecifyContract(
      const SpecifiedContract&,
      const std::function<std::string(const SpecifiedContract&)>& check) override {
    refusal = check(contract);
    if (!refusal.empty()) return std::nullopt;
    return contract;
  }
  std::optional<int> RotateHands() override { return rotation; }
  std::optional<DealSetting> DealerAndVulnerability(const DealSetting& current) override {
    return current;
  }
  DealCompleteChoice DealComplete(const DealCompleteOffer& offer) override {
    ++dealCompletes;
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
    reviewRows = rows;
  }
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

// Settings in Qt's test folders, empty at the start of each test.
inline void FreshSettings() {
  QStandardPaths::setTestModeEnabled(true);
  QSettings(kOrganization, kApplication).clear();
}

}  // namespace vexor::shell::testing
