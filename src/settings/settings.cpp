/*
 * Moves settings between a named store, the Settings struct and the engine's option block. One
 * table ties each stored section and name to a field, and loading, saving and lookup walk that
 * table. Loading starts from the defaults, overwrites what the store holds and ends in Sanitized,
 * which brings choices, switches and ranges back into bounds. BuildEngineOptions sanitizes again,
 * so it can be given settings that never went through loading. A side may select a system without
 * bidding of its own, and heldSystem then tells which one is played.
 */
#include "settings/settings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>

namespace vexor::settings {

namespace {

// Stored names and where each value lives. The order is the order values are saved in.
constexpr auto kTable = std::to_array<SettingSpec>({
    {kSectionSettings, "Window Pos Top", ValueKind::kInt, true,
     [](Settings& s) { return &s.windowTop; }},
    {kSectionSettings, "Window Pos Bottom", ValueKind::kInt, true,
     [](Settings& s) { return &s.windowBottom; }},
    {kSectionSettings, "Window Pos Left", ValueKind::kInt, true,
     [](Settings& s) { return &s.windowLeft; }},
    {kSectionSettings, "Window Pos Right", ValueKind::kInt, true,
     [](Settings& s) { return &s.windowRight; }},
    {kSectionSettings, "Window ShowCmd", ValueKind::kInt, true,
     [](Settings& s) { return &s.windowShowCmd; }},
    {kSectionSettings, "Table Color", ValueKind::kColor, false,
     [](Settings& s) { return &s.tableColor; }},
    {kSectionSettings, "Table Text Color", ValueKind::kColor, false,
     [](Settings& s) { return &s.tableTextColor; }},
    {kSectionSettings, "Card Color", ValueKind::kColor, false,
     [](Settings& s) { return &s.cardColor; }},
    {kSectionSettings, "Highlight Color", ValueKind::kColor, false,
     [](Settings& s) { return &s.highlightColor; }},
    {kSectionSettings, "Save On Exit", ValueKind::kInt, false,
     [](Settings& s) { return &s.saveOnExit; }},
    {kSectionSettings, "Sound", ValueKind::kInt, false, [](Settings& s) { return &s.sound; }},
    {kSectionSettings, "Hint Display", ValueKind::kInt, false,
     [](Settings& s) { return &s.hintDisplay; }},
    {kSectionSettings, "Pause After Trick", ValueKind::kInt, false,
     [](Settings& s) { return &s.pauseAfterTrick; }},
    {kSectionSettings, "Flowchart Number", ValueKind::kInt, false,
     [](Settings& s) { return &s.flowchartNumber; }},
    {kSectionSettings, "Deal Source", ValueKind::kInt, false,
     [](Settings& s) { return &s.dealSource; }},
    {kSectionSettings, "Game Type", ValueKind::kInt, false,
     [](Settings& s) { return &s.gameType; }},
    {kSectionSettings, "Always Bid for the Contract", ValueKind::kInt, false,
     [](Settings& s) { return &s.alwaysBid; }},
    {kSectionSettings, "Do Not Rotate Hands", ValueKind::kInt, false,
     [](Settings& s) { return &s.doNotRotateHands; }},
    {kSectionSettings, "Do Not Display Arrow", ValueKind::kInt, false,
     [](Settings& s) { return &s.doNotDisplayArrow; }},
    {kSectionSettings, "Always Replay Quick", ValueKind::kInt, false,
     [](Settings& s) { return &s.alwaysReplayQuick; }},
    {kSectionSettings, "Auto Play Singletons", ValueKind::kInt, false,
     [](Settings& s) { return &s.autoPlaySingletons; }},
    {kSectionSettings, "Always Use Zavarev", ValueKind::kInt, false,
     [](Settings& s) { return &s.alwaysUseZavarev; }},
    {kSectionSettings, "Online Practice Mode", ValueKind::kInt, false,
     [](Settings& s) { return &s.onlinePracticeMode; }},
    {kSectionSettings, "Online Select Deal Number", ValueKind::kInt, false,
     [](Settings& s) { return &s.onlineSelectDealNumber; }},
    {kSectionSettings, "North Stats", ValueKind::kInt, false,
     [](Settings& s) { return &s.stats[0]; }},
    {kSectionSettings, "East Stats", ValueKind::kInt, false,
     [](Settings& s) { return &s.stats[1]; }},
    {kSectionSettings, "South Stats", ValueKind::kInt, false,
     [](Settings& s) { return &s.stats[2]; }},
    {kSectionSettings, "West Stats", ValueKind::kInt, false,
     [](Settings& s) { return &s.stats[3]; }},
    {kSectionSettings, "North Name", ValueKind::kText, false, nullptr,
     [](Settings& s) { return &s.names[0]; }},
    {kSectionSettings, "East Name", ValueKind::kText, false, nullptr,
     [](Settings& s) { return &s.names[1]; }},
    {kSectionSettings, "South Name", ValueKind::kText, false, nullptr,
     [](Settings& s) { return &s.names[2]; }},
    {kSectionSettings, "West Name", ValueKind::kText, false, nullptr,
     [](Settings& s) { return &s.names[3]; }},
    {kSectionSettings, "Dealer Type", ValueKind::kInt, false,
     [](Settings& s) { return &s.dealerType; }},
    {kSectionSettings, "Best Hand", ValueKind::kInt, false,
     [](Settings& s) { return &s.bestHand; }},
    {kSectionSettings, "Playing Level", ValueKind::kInt, false,
     [](Settings& s) { return &s.playingLevel; }},
    {kSectionSettings, "Double Dummy", ValueKind::kInt, false,
     [](Settings& s) { return &s.doubleDummy; }},
    {kSectionSettings, "North Player Type", ValueKind::kInt, false,
     [](Settings& s) { return &s.playerType[0]; }},
    {kSectionSettings, "East Player Type", ValueKind::kInt, false,
     [](Settings& s) { return &s.playerType[1]; }},
    {kSectionSettings, "South Player Type", ValueKind::kInt, false,
     [](Settings& s) { return &s.playerType[2]; }},
    {kSectionSettings, "West Player Type", ValueKind::kInt, false,
     [](Settings& s) { return &s.playerType[3]; }},
    {kSectionBidding, "NS Aggressive", ValueKind::kInt, false,
     [](Settings& s) { return &s.aggressive[0]; }},
    {kSectionBidding, "EW Aggressive", ValueKind::kInt, false,
     [](Settings& s) { return &s.aggressive[1]; }},
    {kSectionBidding, "NS System", ValueKind::kInt, false,
     [](Settings& s) { return &s.system[0]; }},
    {kSectionBidding, "EW System", ValueKind::kInt, false,
     [](Settings& s) { return &s.system[1]; }},
    {kSectionBidding, "NS 1NT Limit", ValueKind::kInt, false,
     [](Settings& s) { return &s.ntLimit[0]; }},
    {kSectionBidding, "EW 1NT Limit", ValueKind::kInt, false,
     [](Settings& s) { return &s.ntLimit[1]; }},
    {kSectionBidding, "NS Weak Two", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kWeakTwo]; }},
    {kSectionBidding, "NS Weak Jump", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kWeakJump]; }},
    {kSectionBidding, "NS Force NT", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kForceNT]; }},
    {kSectionBidding, "NS Negative Double", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kNegativeDouble]; }},
    {kSectionBidding, "NS Jacoby Transfer", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kJacobyTransfer]; }},
    {kSectionBidding, "NS Unusual NT", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kUnusualNT]; }},
    {kSectionBidding, "NS Limit Raises", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kLimitRaises]; }},
    {kSectionBidding, "NS Cappelletti", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kCappelletti]; }},
    {kSectionBidding, "NS Michaels", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kMichaels]; }},
    {kSectionBidding, "NS Texas", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kTexas]; }},
    {kSectionBidding, "NS Flannery", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kFlannery]; }},
    {kSectionBidding, "NS Drury", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kDrury]; }},
    {kSectionBidding, "NS ReverseDrury", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kReverseDrury]; }},
    {kSectionBidding, "NS Rkc", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kRkc]; }},
    {kSectionBidding, "NS Wjs", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kWjs]; }},
    {kSectionBidding, "NS Splinters", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[0][kSplinters]; }},
    {kSectionBidding, "EW Weak Two", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kWeakTwo]; }},
    {kSectionBidding, "EW Weak Jump", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kWeakJump]; }},
    {kSectionBidding, "EW Force NT", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kForceNT]; }},
    {kSectionBidding, "EW Negative Double", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kNegativeDouble]; }},
    {kSectionBidding, "EW Jacoby Transfer", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kJacobyTransfer]; }},
    {kSectionBidding, "EW Unusual NT", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kUnusualNT]; }},
    {kSectionBidding, "EW Limit Raises", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kLimitRaises]; }},
    {kSectionBidding, "EW Cappelletti", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kCappelletti]; }},
    {kSectionBidding, "EW Michaels", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kMichaels]; }},
    {kSectionBidding, "EW Texas", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kTexas]; }},
    {kSectionBidding, "EW Flannery", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kFlannery]; }},
    {kSectionBidding, "EW Drury", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kDrury]; }},
    {kSectionBidding, "EW ReverseDrury", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kReverseDrury]; }},
    {kSectionBidding, "EW Rkc", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kRkc]; }},
    {kSectionBidding, "EW Wjs", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kWjs]; }},
    {kSectionBidding, "EW Splinters", ValueKind::kInt, false,
     [](Settings& s) { return &s.conventions[1][kSplinters]; }},
});

// Only A to Z are folded, independent of the locale; other bytes pass unchanged, so accented
// letters that differ in case stay different.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Accepts a text only if all of it, apart from surrounding blanks and a plus sign, is one decimal
// integer: " 12 " gives 12, while "12x" and an empty text give nothing.
std::optional<long long> ParseInteger(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars does not take a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // The wide type lets a number too large for int still parse, so that ToInt can limit it; only a
  // number beyond long long is refused.
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Saturates instead of wrapping: with a 32-bit int, a stored 3000000000 becomes 2147483647, not a
// negative number.
int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// A choice outside its list falls back to the default; a range is clamped.
int Choice(int value, int first, int last, int fallback) {
  return value >= first && value <= last ? value : fallback;
}
// Whatever is not zero counts as on, so 5 and -1 both become 1.
int Switch(int value) { return value != 0 ? 1 : 0; }

}  // namespace

// The span looks at a constant table that lives as long as the program, so callers may keep it. In
// each entry only the accessor that fits its kind is set: text entries have a null intRef.
std::span<const SettingSpec> SettingsTable() { return kTable; }

bool SameSettingName(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldAscii(x) == FoldAscii(y);
         });
}

// Folds with the same function as SameSettingName, so two names that match there give the same
// text here and can serve as one key.
std::string FoldedSettingName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = FoldAscii(c);
  return out;
}

// Section and name must both match, each without regard to ASCII case. The pointer refers to the
// constant table and is not the caller's to free; it is null when no entry matches.
const SettingSpec* FindSetting(std::string_view section, std::string_view name) {
  for (const SettingSpec& entry : kTable) {
    if (SameSettingName(entry.section, section) && SameSettingName(entry.name, name)) return &entry;
  }
  return nullptr;
}

// Works on a copy and returns it. Player names and the four window edges pass through untouched;
// HasStoredPlacement is what judges the edges.
Settings Sanitized(const Settings& in) {
  const Settings defaults;
  Settings s = in;
  // Only the normal and maximized states are kept, so a window is never restored in some other
  // state, such as minimized.
  if (s.windowShowCmd != kShowNormal && s.windowShowCmd != kShowMaximized)
    s.windowShowCmd = kShowMaximized;
  // Bits outside the mask are dropped, so a bad value turns into some valid colour and not into
  // the default one.
  for (ColorRef* c : {&s.tableColor, &s.tableTextColor, &s.cardColor, &s.highlightColor})
    *c &= kColorMask;
  s.hintDisplay = Choice(s.hintDisplay, kHintOnRequest, kHintAlwaysDisplay, defaults.hintDisplay);
  s.dealSource = Choice(s.dealSource, kSourceRandom, kSourceGenerated, defaults.dealSource);
  s.gameType = Choice(s.gameType, kTypeDuplicate, kTypeChicagoRubber, defaults.gameType);
  // These numbers pick an entry from a list, so a stored 7 goes back to the default and not to the
  // nearest entry, 4.
  s.dealerType = Choice(s.dealerType, 0, 4, defaults.dealerType);
  s.bestHand = Choice(s.bestHand, 0, 6, defaults.bestHand);
  // Levels form a scale, so the nearest end is the better substitute: 0 becomes 1.
  s.playingLevel = std::clamp(s.playingLevel, 1, kMaxPlayingLevel);
  // Despite its name, flowchartNumber is treated as a switch here like the rest, so a stored 3
  // comes back as 1.
  for (int* flag :
       {&s.saveOnExit, &s.sound, &s.pauseAfterTrick, &s.flowchartNumber, &s.alwaysBid,
        &s.doNotRotateHands, &s.doNotDisplayArrow, &s.alwaysReplayQuick, &s.autoPlaySingletons,
        &s.alwaysUseZavarev, &s.onlinePracticeMode, &s.onlineSelectDealNumber, &s.doubleDummy}) {
    *flag = Switch(*flag);
  }
  for (int& v : s.stats) v = Switch(v);
  for (int& v : s.playerType) v = Switch(v);
  for (int side = 0; side < 2; ++side) {
    s.aggressive[side] = std::clamp(s.aggressive[side], kMinAggressiveness, kMaxAggressiveness);
    // The selection may be any of 0 to 4, which is wider than what heldSystem accepts below: the
    // held value must be a system that PlayedSystem can return as it is.
    s.system[side] = Choice(s.system[side], 0, 4, defaults.system[side]);
    s.ntLimit[side] = std::clamp(s.ntLimit[side], kMinNtLimit, kMaxNtLimit);
    for (int& flag : s.conventions[side]) flag = Switch(flag);
    s.heldSystem[side] = Choice(s.heldSystem[side], kSystemStandard, kSystemAcol, kSystemStandard);
  }
  return s;
}

// Returns the selected system when it has bidding of its own, otherwise the held one, and standard
// when neither is in range. The result thus lies between kSystemStandard and kSystemAcol even for
// settings that were not sanitized.
int PlayedSystem(const Settings& s, int side) {
  // The mask keeps the index within the two sides. A seat counted North, East, South, West from 0
  // also lands on its own side: 2 gives 0 and 3 gives 1.
  const auto at = static_cast<std::size_t>(side & 1);
  const int system = s.system[at];
  if (system >= kSystemStandard && system <= kSystemAcol) return system;
  const int held = s.heldSystem[at];
  return held >= kSystemStandard && held <= kSystemAcol ? held : kSystemStandard;
}

// Selects a system for a side while remembering what it was playing. With Acol in play, selecting
// a system without its own bidding holds Acol, and moving on to another such system keeps Acol
// held, because PlayedSystem then returns the held value. Selecting a system with its own bidding
// resets the held one to standard.
void ChooseSystem(Settings& s, int side, int system) {
  const auto at = static_cast<std::size_t>(side & 1);
  const bool ownBidding = system >= kSystemStandard && system <= kSystemAcol;
  // This must come before the new selection is stored: PlayedSystem reads s.system, and after the
  // assignment it could no longer see the system played until now.
  s.heldSystem[at] = ownBidding ? kSystemStandard : PlayedSystem(s, side);
  s.system[at] = system;
}

// Everything returns to its default, player names included, except the window's placement, which
// is carried over so that a reset does not move the window.
Settings FactorySettings(const Settings& current) {
  Settings s;
  s.windowTop = current.windowTop;
  s.windowBottom = current.windowBottom;
  s.windowLeft = current.windowLeft;
  s.windowRight = current.windowRight;
  s.windowShowCmd = current.windowShowCmd;
  // The show command was copied from the caller's settings and may be out of range, so the result
  // is still sanitized.
  return Sanitized(s);
}

// True only when all four edges are known and enclose an area. One edge still at kNoPlacement is
// enough to discard the whole placement.
bool HasStoredPlacement(const Settings& s) {
  const std::array<int, 4> edges{s.windowLeft, s.windowTop, s.windowRight, s.windowBottom};
  if (std::any_of(edges.begin(), edges.end(), [](int v) { return v == kNoPlacement; }))
    return false;
  // The comparisons are strict, so a window with left and right both at 100 is refused for having
  // no width. Whether it lies on a screen is not checked here.
  return s.windowRight > s.windowLeft && s.windowBottom > s.windowTop;
}

EngineOptions BuildEngineOptions(const Settings& in) {
  // The casts to 16 bits below depend on this step: without it a stored 65537 would narrow to 1
  // and pass for a real choice.
  const Settings s = Sanitized(in);
  EngineOptions block;
  // Runs before the assignments so that the values taken from the settings are the ones that
  // remain.
  InitEngineOptions(block);
  for (int side = 0; side < 2; ++side) {
    // Settings hold the conventions as an indexed array, the engine as named fields. A new
    // convention needs a line here as well as a table entry for each side; without the line it
    // would be saved and loaded but never reach the engine.
    const auto& on = s.conventions[side];
    SideConventions& c = block.conventions[side];
    c.weakTwo = on[kWeakTwo] != 0;
    c.weakJump = on[kWeakJump] != 0;
    c.forceNT = on[kForceNT] != 0;
    c.negativeDouble = on[kNegativeDouble] != 0;
    c.jacobyTransfer = on[kJacobyTransfer] != 0;
    c.unusualNT = on[kUnusualNT] != 0;
    c.limitRaises = on[kLimitRaises] != 0;
    c.cappelletti = on[kCappelletti] != 0;
    c.michaels = on[kMichaels] != 0;
    c.texas = on[kTexas] != 0;
    c.flannery = on[kFlannery] != 0;
    c.drury = on[kDrury] != 0;
    c.reverseDrury = on[kReverseDrury] != 0;
    c.rkc = on[kRkc] != 0;
    c.wjs = on[kWjs] != 0;
    c.splinters = on[kSplinters] != 0;
    // Two flags express three systems, with both clear for standard. They are taken from
    // PlayedSystem and not from s.system, so a selection without its own bidding reaches the
    // engine as the held system.
    c.system1 = PlayedSystem(s, side) == kSystemTwoOverOne;
    c.system2 = PlayedSystem(s, side) == kSystemAcol;
    c.ntLimit = static_cast<std::int16_t>(s.ntLimit[side]);
    block.aggressiveness[side] = static_cast<std::int16_t>(s.aggressive[side]);
  }
  block.dealerOption = static_cast<std::int16_t>(s.dealerType);
  block.bestHandOption = static_cast<std::int16_t>(s.bestHand);
  // Seats run North, East, South, West, the order the settings table uses.
  for (int seat = 0; seat < 4; ++seat)
    block.playerType[seat] = static_cast<std::int16_t>(s.playerType[seat]);
  block.playingLevel = static_cast<std::int16_t>(s.playingLevel);
  block.doubleDummy = static_cast<std::int16_t>(s.doubleDummy);
  return block;
}

std::array<bool, 4> FaceUpFromPlayerTypes(const Settings& s) {
  // A seat counts as human when its type is anything but kComputerPlayer, so the count is right
  // even before the types are sanitized.
  const int humans = static_cast<int>(std::count_if(s.playerType.begin(), s.playerType.end(),
                                                    [](int t) { return t != kComputerPlayer; }));
  std::array<bool, 4> up{};
  // A hand is turned up only for a lone human: with just South human the result is false, false,
  // true, false. With two or more humans, or none, all four stay down.
  for (int seat = 0; seat < 4; ++seat)
    up[seat] = humans < 2 && s.playerType[seat] != kComputerPlayer;
  return up;
}

// ---------------------------------------------------------------------------------------------
// Backends

namespace {
// Both parts are folded, so "Settings" with "Sound" and "SETTINGS" with "sound" reach the same
// entry, "settings/sound".
std::string MemoryKey(std::string_view section, std::string_view name) {
  return FoldedSettingName(section) + "/" + FoldedSettingName(name);
}
}  // namespace

std::optional<std::string> MemorySettingsBackend::Read(std::string_view section,
                                                       std::string_view name) const {
  const auto it = values_.find(MemoryKey(section, name));
  // A missing value is reported apart from a stored empty one, and LoadSettings depends on the
  // difference: an empty text is still a value.
  if (it == values_.end()) return std::nullopt;
  return it->second.value;
}

void MemorySettingsBackend::Write(std::string_view section, std::string_view name,
                                  std::string_view value) {
  // Replaces an entry already under the folded key. The entry also keeps the name as spelled in
  // this latest write, since the key has lost its capitals.
  values_[MemoryKey(section, name)] = Entry{std::string(name), std::string(value)};
}

// Behaves exactly like Write in this backend, folded key included.
void MemorySettingsBackend::WriteRaw(std::string_view section, std::string_view name,
                                     std::string_view value) {
  Write(section, name, value);
}

// heldSystem has no entry in the table, so it is neither saved nor loaded and starts from its
// default after each load.
Settings LoadSettings(const SettingsBackend& store) {
  Settings s;
  for (const SettingSpec& entry : kTable) {
    const std::optional<std::string> stored = store.Read(entry.section, entry.name);
    // A value absent from the store leaves the default in place, so a new or partly filled store
    // still gives complete settings.
    if (!stored) continue;
    if (entry.kind == ValueKind::kText) {
      *entry.textRef(s) = *stored;
      // Going on would call intRef, which is null for text entries. The text itself is taken as
      // stored, even when empty.
      continue;
    }
    // An empty or unreadable value keeps the default already in place.
    if (const auto value = ParseInteger(*stored)) *entry.intRef(s) = ToInt(*value);
  }
  // Checked once at the end, since the loop stores integers as they were read, limited only to the
  // range of int.
  return Sanitized(s);
}

void SaveSettings(SettingsBackend& store, const Settings& s) {
  // The table's accessors take a Settings that can be changed, so a constant one has to be copied
  // first.
  Settings copy = s;
  // Written before the test below, so that switching the option off is itself remembered at the
  // next start.
  store.Write(kSectionSettings, "Save On Exit", std::to_string(copy.saveOnExit));
  // With the option off nothing else is written, and values stored earlier stay in the store as
  // they were.
  if (copy.saveOnExit == 0) return;
  // The table includes "Save On Exit", so that value is written a second time here, with the same
  // content.
  for (const SettingSpec& entry : kTable) {
    if (entry.kind == ValueKind::kText) {
      store.Write(entry.section, entry.name, *entry.textRef(copy));
    } else {
      store.Write(entry.section, entry.name, std::to_string(*entry.intRef(copy)));
    }
  }
}

// Does not depend on the save option. The store is written only when the directory is missing or
// differs, and the comparison is exact, so a change of capitals alone counts as a difference.
void RecordProgramDirectory(SettingsBackend& store, std::string_view directory) {
  const auto stored = store.Read(kSectionSettings, kProgramDirectoryName);
  if (!stored || *stored != directory)
    store.Write(kSectionSettings, kProgramDirectoryName, directory);
}

}  // namespace vexor::settings
