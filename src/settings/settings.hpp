#pragma once
// The user's settings: every value the program keeps between runs, with its stored name,
// default and factory value, and the rules that make a stored value safe to use. This part
// knows nothing of Qt; the windows keep their values in a QSettings backend (qt_settings.hpp)
// and the tests in a map.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/options.hpp"
#include "modes/game_flow.hpp"

namespace vexor::settings {

// A colour as the settings keep it: 0x00BBGGRR, written as decimal text. Only the low 24 bits
// are a colour, so an int holds every one.
using ColorRef = int;
inline constexpr ColorRef kColorMask = 0xFFFFFF;

constexpr int RedOf(ColorRef c) { return c & 0xFF; }
constexpr int GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }
constexpr ColorRef MakeColorRef(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// The sixteen convention switches of one side, in the order the option-set file writes them.
enum Convention : int {
  kWeakTwo,
  kWeakJump,
  kForceNT,
  kNegativeDouble,
  kJacobyTransfer,
  kUnusualNT,
  kLimitRaises,
  kCappelletti,
  kMichaels,
  kTexas,
  kFlannery,
  kDrury,
  kReverseDrury,
  kRkc,
  kWjs,
  kSplinters,
  kConventionCount
};

// Hint display choices.
enum HintDisplay : int {
  kHintOnRequest = 0,
  kHintAnnounceIfDifferent = 1,
  kHintDisplayIfDifferent = 2,
  kHintAlwaysDisplay = 3,
};

inline constexpr int kShowNormal = 1;
inline constexpr int kShowMaximized = 3;
inline constexpr int kNoPlacement = -1;

struct Settings {
  // Section "Settings".
  int windowTop = -1;
  int windowBottom = -1;
  int windowLeft = 480;
  int windowRight = 620;
  int windowShowCmd = kShowMaximized;
  ColorRef tableColor = 0x8000;
  ColorRef tableTextColor = 0;
  ColorRef cardColor = 0x7F7FFF;
  ColorRef highlightColor = 0x80FFFF;
  int saveOnExit = 1;
  int sound = 1;
  int hintDisplay = kHintOnRequest;
  int pauseAfterTrick = 1;
  int flowchartNumber = 0;
  int dealSource = kSourceNumbered;
  int gameType = kTypeDuplicate;
  int alwaysBid = 0;
  int doNotRotateHands = 0;
  int doNotDisplayArrow = 0;
  int alwaysReplayQuick = 0;
  int autoPlaySingletons = 1;
  int alwaysUseZavarev = 0;
  int onlinePracticeMode = 0;
  int onlineSelectDealNumber = 0;
  std::array<int, 4> stats{};
  std::array<std::string, 4> names{"North Player", "East Player", "South Player", "West Player"};
  int dealerType = 0;
  int bestHand = 0;
  int playingLevel = 1;
  int doubleDummy = 0;
  std::array<int, 4> playerType{kComputerPlayer, kComputerPlayer, kHumanPlayer, kComputerPlayer};
  // Section "Bidding", North-South first.
  std::array<int, 2> aggressive{};
  std::array<int, 2> system{};
  std::array<int, 2> ntLimit{16, 16};
  std::array<std::array<int, kConventionCount>, 2> conventions{};
  // Not stored: the system a side bids while Moscito or Precision, which have no bidding of
  // their own, is chosen on the "Bidding" sheet: the one chosen before (0 to 2). Reading the
  // settings starts it afresh at Standard American.
  std::array<int, 2> heldSystem{};

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The "System" values of the "Bidding" settings.
enum BiddingSystem : int {
  kSystemStandard = 0,
  kSystemTwoOverOne = 1,
  kSystemAcol = 2,
  kSystemMoscito = 3,
  kSystemPrecision = 4,
};

// The system whose bidding a side plays: Standard American, 2/1 or ACOL.
int PlayedSystem(const Settings& s, int side);
// A system chosen on the "Bidding" sheet: Moscito and Precision keep the system played before.
void ChooseSystem(Settings& s, int side, int system);

// What kind of value a setting is and how it is stored.
enum class ValueKind { kInt, kColor, kText };

// One row of the settings table. `ref` reaches the field, so loading, saving, resetting and
// the option-set file all walk the same table.
struct SettingSpec {
  std::string_view section;
  std::string_view name;
  ValueKind kind;
  bool keptOnReset;                     // the window placement survives "Reset Factory Settings"
  int* (*intRef)(Settings&) = nullptr;  // kInt and kColor
  std::string* (*textRef)(Settings&) = nullptr;  // kText
};

inline constexpr std::string_view kSectionSettings = "Settings";
inline constexpr std::string_view kSectionBidding = "Bidding";
inline constexpr std::string_view kProgramDirectoryName = "Program Directory";

// Every stored value in table order (section "Settings" first).
std::span<const SettingSpec> SettingsTable();
// The row whose name matches without regard to case, in either section.
const SettingSpec* FindSetting(std::string_view section, std::string_view name);

// Names are matched the way the platform's registry matches them: ASCII letters without
// regard to case.
bool SameSettingName(std::string_view a, std::string_view b);
std::string FoldedSettingName(std::string_view name);

// A stored value may hold anything: each value used as an index or a choice is brought back
// into range (choices fall back to their default, ranges are clamped, switches become 0 or 1).
Settings Sanitized(const Settings& s);

// The "Reset Factory Settings" values; the window placement is kept from `current`.
Settings FactorySettings(const Settings& current);

// Whether a window placement was stored (a rectangle of -1 means "let the window system place
// it"), and the placement as left, top, right, bottom.
bool HasStoredPlacement(const Settings& s);

// The per-deal options block the engine receives with every game event.
EngineOptions BuildEngineOptions(const Settings& s);

// A seat's hand is face up at the start of a deal when the seat is human and it is the only
// human seat.
std::array<bool, 4> FaceUpFromPlayerTypes(const Settings& s);

// Where settings live between runs: named text values in two sections, names matched without
// regard to case by every implementation.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  virtual std::optional<std::string> Read(std::string_view section,
                                          std::string_view name) const = 0;
  // Writes under `name`, replacing any value whose name differs only in case.
  virtual void Write(std::string_view section, std::string_view name, std::string_view value) = 0;
};

// A backend held in memory (tests, and a scratch copy).
class MemorySettingsBackend : public SettingsBackend {
 public:
  std::optional<std::string> Read(std::string_view section, std::string_view name) const override;
  void Write(std::string_view section, std::string_view name, std::string_view value) override;
  // Stores under exactly this spelling, as a file written by another program might.
  void WriteRaw(std::string_view section, std::string_view name, std::string_view value);
  std::size_t Size() const { return values_.size(); }

 private:
  struct Entry {
    std::string name;
    std::string value;
  };
  std::map<std::string, Entry> values_;  // keyed by section "/" folded name
};

// Reads every value with its default; missing, empty or unreadable values take the default.
Settings LoadSettings(const SettingsBackend& store);
// Writes "Save On Exit"; when it is set, every other value of both sections as well.
void SaveSettings(SettingsBackend& store, const Settings& s);
// Records where the user's data lives, writing only when it changed.
void RecordProgramDirectory(SettingsBackend& store, std::string_view directory);

}  // namespace vexor::settings
