#pragma once
// A GameAsker answering from a script for the window tests of games deal after deal: it keeps
// every score it was shown and gives the entered cards, the file name and the edited settings
// the test put in.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shell/game_asker.hpp"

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
  std::optional<Settings> Gameplay(const Settings&, bool) override { return gameplay; }
  std::optional<Settings> Players(const Settings&) override { return players; }
  std::optional<Settings> Bidding(const Settings&) override { return bidding; }

  std::vector<SheetView> sheets;
  std::vector<DuplicateView> duplicates;
  std::deque<bool> skips;   // the answers of "Duplicate Score": true for "Skip Replay"
  std::deque<bool> clears;  // true presses "Clear"
  std::optional<HandEntry> entry;
  int enterHands = 0;
  std::optional<std::string> dealsFile;
  int fileDialogs = 0;
  std::optional<Settings> gameplay;
  std::optional<Settings> players;
  std::optional<Settings> bidding;
};

}  // namespace vexor::shell::testing
