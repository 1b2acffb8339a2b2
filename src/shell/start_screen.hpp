#pragma once
// The start screen: a title and six picture buttons, each posting a command. Button rectangles
// are given in the screen's own units from its origin; the screen is centred in the view and
// scaled with it.

#include <array>
#include <string_view>

#include "session/commands.hpp"
#include "shell/table_layout.hpp"

namespace vexor::shell {

struct StartButton {
  CommandId command;
  int playMode;
  Rect rect;  // in start-screen units
  std::string_view title;
  std::string_view caption;
};

inline constexpr std::array<StartButton, 6> kStartButtons{{
    {kCmdTournament, 5, {20, 30, 125, 190}, "Tournament", "Replay ACBL sessions"},
    {kCmdPlayNewDeal,
     1,
     {160, 30, 320, 190},
     "Play Bridge",
     "A new deal against three computer players"},
    {kCmdMatch, 2, {495, 30, 125, 190}, "Match", "Board by board"},
    {kCmdLibrary, 4, {20, 235, 190, 125}, "Play Library", "Your saved deals"},
    {kCmdChallenges, 3, {225, 235, 190, 125}, "Challenges", "Bridge problems to solve"},
    {kCmdDealGenerator, 1, {430, 235, 190, 125}, "Deal Generator", "Deals made to order"},
}};

// The screen's own size: the buttons, with the two titles above and below them.
inline constexpr int kStartWidth = 640;
inline constexpr int kStartHeight = 380;
inline constexpr Rect kMainTitle{110, -95, 420, 80};
inline constexpr Rect kSubTitle{160, 375, 320, 48};

struct StartScreenLayout {
  double scale = 1.0;
  int originX = 0;  // the screen's origin in the view
  int originY = 0;
  // Maps a rectangle in start-screen units to the view.
  Rect toView(const Rect& r) const;
};

StartScreenLayout LayOutStartScreen(int viewWidth, int viewHeight);
// The button strictly inside whose rectangle the point lies, or -1.
int StartButtonAt(const StartScreenLayout& layout, int viewX, int viewY);

}  // namespace vexor::shell
