#pragma once
// The "Deal Generator" dialog: hand ranges for each seat and the computer's first four rounds
// of bidding as conditions, a search that runs on worker threads while the dialog stays
// responsive, the found list, and saving or playing it.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "modes/deal_generator.hpp"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace vexor::shell {

// What the dialog needs from the program around it.
struct DealGeneratorHooks {
  // The engine state whose options and bidding settings the auction test bids with.
  std::function<EngineState()> biddingEngine;
  std::function<void(std::string_view text)> message;
  // A ".dgf" file name to save to, or nothing when cancelled.
  std::function<std::optional<std::string>()> saveFileName;
  // Opens the bidding settings the auction test uses.
  std::function<void()> biddingSettings;
  // Plays the list from entry `first` on as the "Generated Deal" source.
  std::function<void(std::vector<std::int32_t> numbers, std::size_t first)> play;
  int threads = 0;  // 0: every core
  // Milliseconds from any fixed start, for the "Timer:"; the steady clock unless given.
  std::function<std::int64_t()> clock;
};

class DealGeneratorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DealGeneratorDialog(DealGeneratorHooks hooks, QWidget* parent = nullptr);
  ~DealGeneratorDialog() override;

  void SetSaveFileName(std::function<std::optional<std::string>()> choose) {
    hooks_.saveFileName = std::move(choose);
  }
  bool IsRunning() const { return search_ != nullptr; }
  // Takes the search's latest counts and found deals into the dialog; at its end puts the
  // buttons back. The poll timer calls it; tests call it after WaitForSearch.
  void RefreshFromSearch();
  // Blocks until the search in progress has ended (tests).
  void WaitForSearch();

  QLineEdit* boundField(Seat seat, int range, int end) const {
    return bounds_[seat][static_cast<std::size_t>(range)][static_cast<std::size_t>(end)];
  }
  QLineEdit* callField(int round, int column) const {
    return grid_[static_cast<std::size_t>(round)][static_cast<std::size_t>(column)];
  }
  QLineEdit* dealerField() const { return dealer_; }
  QLineEdit* seedField() const { return seed_; }
  QLineEdit* dealsToFindField() const { return dealsToFind_; }
  QPushButton* runButton() const { return run_; }
  QPushButton* clearButton() const { return clear_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* playButton() const { return play_; }
  QPushButton* exitButton() const { return exit_; }
  QListWidget* foundList() const { return list_; }
  QLabel* testedLabel() const { return tested_; }
  QLabel* validLabel() const { return valid_; }
  QLabel* timerLabel() const { return timer_; }

  // Closing the dialog in any way ends a search at once.
  void done(int result) override;

 private:
  QWidget* BuildHands();
  QWidget* BuildBidding();
  QWidget* BuildGenerate();
  QWidget* BuildDeals();
  DealSpecFields ReadFields() const;
  void RunOrStop();
  void StartSearch();
  void StopSearch();
  void SearchEnded();
  void SetRunning(bool running);
  void ClearAll();
  void Save();
  void Play();
  std::int64_t Now() const;

  DealGeneratorHooks hooks_;
  std::array<std::array<std::array<QLineEdit*, 2>, kHandRanges>, 4> bounds_{};
  std::array<std::array<QLineEdit*, 4>, kAuctionRounds> grid_{};
  QLineEdit* dealer_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QLineEdit* dealsToFind_ = nullptr;
  QLabel* timer_ = nullptr;
  QLabel* tested_ = nullptr;
  QLabel* valid_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* conventions_ = nullptr;
  QPushButton* aggressiveness_ = nullptr;
  QTimer* poll_ = nullptr;

  std::unique_ptr<DealSearch> search_;
  std::int64_t startedAt_ = 0;
  std::vector<std::int32_t> found_;
};

}  // namespace vexor::shell
