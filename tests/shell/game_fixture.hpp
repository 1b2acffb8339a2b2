#pragma once
// A GameAsker answering from a script for the window tests of games deal after deal: it keeps
// every score it was shown and gives the entered cards, the file name and the edited settings
// the test put in.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/game_asker.hpp"

namespace vexor::shell::testing {

class ScriptedGameAsker : public GameAsker {
 public:
  void RubberScore(const std::function<SheetView()>& view, const std::function<void()>&) override {
    sheets.push_back(view());
  }
  void ChicagoScore(const SheetView& view) override { sheets.push_back(view); }
  bool DuplicateScore(const std::function<DuplicateView()>& view,
                      const std::function<void()>& clear) override {
    duplicates.push_back(view());
    const bool clearNow = !clears.empty() && clears.front();
    if (!clears.empty()) clears.pop_front();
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
    playersShown.push_back(current);
    if (playersAnswers.empty()) return players;
    settings::Settings answer = playersAnswers.front();
    playersAnswers.pop_front();
    return answer;
  }
  void PlayerStatistics(PlayerStatsBook& book, Asker& ask) override {
    ++statisticsShown;
    if (onStatistics) onStatistics(book, ask);
  }
  std::optional<settings::Settings> Bidding(const settings::Settings&) override { return bidding; }
  std::optional<std::string> ScoreFile(const ScoreFileChoice& choice, bool save,
                                       std::string_view) override {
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

}  // namespace vexor::shell::testing
