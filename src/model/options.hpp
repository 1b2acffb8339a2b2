#pragma once
// The per-deal options block the main frame hands to the engine with every game event.

#include <array>
#include <cstdint>

namespace vexor {

struct SideConventions {
  bool weakTwo = false;
  bool weakJump = false;
  bool forceNT = false;
  bool negativeDouble = false;
  bool jacobyTransfer = false;
  bool unusualNT = false;
  bool limitRaises = false;
  bool system1 = false;
  std::int16_t ntLimit = 16;  // lower end of the 1NT opening range (16 = 16-18), 12..16
  bool michaels = false;
  bool cappelletti = false;
  bool system2 = false;
  bool texas = false;
  bool flannery = false;
  bool drury = false;
  bool reverseDrury = false;
  bool rkc = false;
  bool wjs = false;
  bool splinters = false;
  friend bool operator==(const SideConventions&, const SideConventions&) = default;
};

// Who plays a seat.
enum PlayerType : int { kComputerPlayer = 0, kHumanPlayer = 1 };

struct EngineOptions {
  std::array<SideConventions, 2> conventions{};  // North-South, East-West
  std::array<std::int16_t, 2> aggressiveness{};  // -2..+2 per side
  std::int16_t dealerOption = 0;                 // 0 rotate, 1..4 fixed seat + 1
  std::int16_t bestHandOption = 0;               // 0..6
  // PlayerType by seat, North first.
  std::array<std::int16_t, 4> playerType{kComputerPlayer, kComputerPlayer, kHumanPlayer,
                                         kComputerPlayer};
  std::int16_t playingLevel = 1;  // 1..7
  std::int16_t doubleDummy = 0;
  friend bool operator==(const EngineOptions&, const EngineOptions&) = default;
};

inline constexpr int kMinNtLimit = 12;
inline constexpr int kMaxNtLimit = 16;
inline constexpr int kMinAggressiveness = -2;
inline constexpr int kMaxAggressiveness = 2;
inline constexpr int kMaxPlayingLevel = 7;

// The factory block: no conventions, 1NT up to 16, South the only human, level 1.
void InitEngineOptions(EngineOptions& block);
EngineOptions DefaultEngineOptions();

// A block read from settings or a file may hold anything: every field is brought into its
// range (player types to 0 or 1), so the engine can index tables with it.
EngineOptions ClampedOptions(const EngineOptions& block);

}  // namespace vexor
