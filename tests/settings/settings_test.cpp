/*
 * Checks how settings are read from a store, corrected, saved, reset and turned into the engine's
 * option block. The loading tests put text into an in-memory store, call LoadSettings and compare
 * fields; the saving tests go the other way and inspect the store, or load it again for a round
 * trip. Each test builds its own store and Settings, so no state passes between them and their
 * order does not matter. The expected numbers are the factory values and limits, so changing a
 * default or a range means changing them here too.
 */
#include "settings/settings.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vexor::settings {
namespace {

TEST(Settings, FirstStartWithEmptyStoreGivesTheFactoryGame) {
  const MemorySettingsBackend empty;
  const Settings s = LoadSettings(empty);
  EXPECT_EQ(s.playerType, (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(s.dealSource, 4);
  EXPECT_EQ(s.gameType, kTypeDuplicate);
  EXPECT_EQ(s.tableColor, 0x8000);
  EXPECT_EQ(s.pauseAfterTrick, 1);
  EXPECT_EQ(s.sound, 1);
  EXPECT_EQ(s.ntLimit, (std::array<int, 2>{16, 16}));
  EXPECT_EQ(s.names[0], "North Player");
  EXPECT_FALSE(HasStoredPlacement(s));
  // With a single human seat, at index 2, that hand alone starts face up.
  EXPECT_EQ(FaceUpFromPlayerTypes(s), (std::array<bool, 4>{false, false, true, false}));
}

TEST(Settings, TableNamesEveryValueOnce) {
  EXPECT_EQ(SettingsTable().size(), 78u);
  // FindSetting must return the address of the very entry it was asked for. Two entries with the
  // same section and name would fail, because one lookup cannot return both addresses.
  for (const SettingSpec& entry : SettingsTable()) {
    EXPECT_EQ(FindSetting(entry.section, entry.name), &entry) << entry.name;
  }
}

TEST(Settings, NamesMatchWithoutRegardToCase) {
  MemorySettingsBackend store;
  store.WriteRaw("bidding", "NS reverseDrury", "1");
  store.WriteRaw("SETTINGS", "sound", "0");
  const Settings s = LoadSettings(store);
  EXPECT_EQ(s.conventions[0][kReverseDrury], 1);
  EXPECT_EQ(s.sound, 0);
  // Writing the canonical spelling replaces the other one: one value, not two.
  const std::size_t before = store.Size();
  // Two values are already stored under other spellings. If case made names distinct, the save
  // would leave 80 entries instead of 78.
  SaveSettings(store, s);
  EXPECT_EQ(store.Read("Bidding", "NS ReverseDrury"), "1");
  EXPECT_EQ(store.Size(), 78u);
  EXPECT_LE(before, store.Size());
}

struct StoredCase {
  const char* section;
  const char* name;
  const char* stored;
  // The member pointer lets one test body check different int fields. Elements of array fields
  // such as ntLimit cannot be named this way, so the per-side test covers them.
  int Settings::*field;
  int expected;
};

class StoredValueCheck : public ::testing::TestWithParam<StoredCase> {};

// Two kinds of correction are covered. A choice outside its list falls back, as Deal Source 9
// gives 4, while a range moves to the nearer limit, as Playing Level 0 gives 1 and 99 gives 7.
// Empty text and text that is no number give the factory value, and a number too large for int
// ends at 2147483647.
TEST_P(StoredValueCheck, ChoicesFallBackAndRangesClamp) {
  const StoredCase& c = GetParam();
  MemorySettingsBackend store;
  store.Write(c.section, c.name, c.stored);
  const Settings s = LoadSettings(store);
  EXPECT_EQ(s.*c.field, c.expected) << c.name << "=" << c.stored;
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StoredValueCheck,
    ::testing::Values(StoredCase{"Settings", "Deal Source", "9", &Settings::dealSource, 4},
                      StoredCase{"Settings", "Deal Source", "-1", &Settings::dealSource, 4},
                      StoredCase{"Settings", "Deal Source", "6", &Settings::dealSource, 6},
                      StoredCase{"Settings", "Game Type", "5", &Settings::gameType, 0},
                      StoredCase{"Settings", "Hint Display", "4", &Settings::hintDisplay, 0},
                      StoredCase{"Settings", "Hint Display", "3", &Settings::hintDisplay, 3},
                      StoredCase{"Settings", "Playing Level", "0", &Settings::playingLevel, 1},
                      StoredCase{"Settings", "Playing Level", "99", &Settings::playingLevel, 7},
                      StoredCase{"Settings", "Dealer Type", "5", &Settings::dealerType, 0},
                      StoredCase{"Settings", "Best Hand", "7", &Settings::bestHand, 0},
                      StoredCase{"Settings", "Window ShowCmd", "2", &Settings::windowShowCmd, 3},
                      StoredCase{"Settings", "Window ShowCmd", "1", &Settings::windowShowCmd, 1},
                      StoredCase{"Settings", "Table Color", "", &Settings::tableColor, 0x8000},
                      StoredCase{"Settings", "Table Color", "green", &Settings::tableColor, 0x8000},
                      StoredCase{"Settings", "Card Color", "4294967295", &Settings::cardColor,
                                 0xFFFFFF},
                      StoredCase{"Settings", "Sound", "7", &Settings::sound, 1},
                      StoredCase{"Settings", "Window Pos Left", "99999999999",
                                 &Settings::windowLeft, 2147483647}));

TEST(Settings, SideValuesAreClampedPerSide) {
  MemorySettingsBackend store;
  store.Write("Bidding", "NS 1NT Limit", "40");
  store.Write("Bidding", "EW 1NT Limit", "3");
  store.Write("Bidding", "NS Aggressive", "-9");
  store.Write("Bidding", "EW System", "12");
  const Settings s = LoadSettings(store);
  // The limit for 1NT runs from 12 to 16, so 40 becomes 16 and 3 becomes 12. Index 0 is NS and
  // index 1 is EW.
  EXPECT_EQ(s.ntLimit, (std::array<int, 2>{16, 12}));
  EXPECT_EQ(s.aggressive[0], -2);
  // The system is a choice, not a range: 12 goes back to 0 instead of to the highest system.
  EXPECT_EQ(s.system[1], 0);
}

// The switch itself must still be stored, or the next start would not know that saving is off. The
// changed sound value is dropped.
TEST(Settings, SaveOnExitOffWritesOnlyThatValue) {
  MemorySettingsBackend store;
  Settings s;
  s.saveOnExit = 0;
  s.sound = 0;
  SaveSettings(store, s);
  EXPECT_EQ(store.Size(), 1u);
  EXPECT_EQ(store.Read("Settings", "Save On Exit"), "0");
}

TEST(Settings, EverySavedValueSurvivesARestart) {
  // saveOnExit keeps its default here, because with it off the save would write one value and the
  // round trip would fail.
  Settings s;
  s.windowTop = 10;
  s.windowBottom = 700;
  s.windowLeft = 20;
  s.windowRight = 1000;
  s.windowShowCmd = kShowNormal;
  s.tableColor = 0x123456;
  s.hintDisplay = 2;
  s.gameType = kTypeRubber;
  s.names[3] = "Wanda";
  s.playerType = {1, 0, 1, 0};
  s.system = {2, 4};
  s.ntLimit = {12, 15};
  s.conventions[1][kSplinters] = 1;
  MemorySettingsBackend store;
  SaveSettings(store, s);
  // Compares whole Settings objects. A field missing from the table would come back at its
  // default, which shows up here only if the test gave that field another value.
  EXPECT_EQ(LoadSettings(store), s);
  EXPECT_TRUE(HasStoredPlacement(LoadSettings(store)));
}

TEST(Settings, FactoryResetKeepsOnlyThePlacement) {
  Settings s;
  s.windowLeft = 5;
  s.windowTop = 6;
  s.sound = 0;
  s.names[0] = "Nora";
  s.conventions[0][kRkc] = 1;
  // The current settings are passed in because the window placement is carried over from them.
  const Settings reset = FactorySettings(s);
  EXPECT_EQ(reset.windowLeft, 5);
  EXPECT_EQ(reset.windowTop, 6);
  EXPECT_EQ(reset.sound, 1);
  EXPECT_EQ(reset.names[0], "North Player");
  EXPECT_EQ(reset.conventions[0][kRkc], 0);
}

TEST(Settings, OptionsBlockFollowsTheSettings) {
  Settings s;
  s.system = {1, 2};
  s.ntLimit = {14, 16};
  s.aggressive = {2, -1};
  s.conventions[0][kJacobyTransfer] = 1;
  s.conventions[1][kReverseDrury] = 1;
  s.dealerType = 3;
  s.bestHand = 6;
  s.playerType = {1, 0, 1, 0};
  s.playingLevel = 4;
  s.doubleDummy = 1;
  const EngineOptions block = BuildEngineOptions(s);
  // The system number becomes separate flags: 1 sets system1 and 2 sets system2, for each side on
  // its own.
  EXPECT_TRUE(block.conventions[0].system1);
  EXPECT_FALSE(block.conventions[0].system2);
  EXPECT_TRUE(block.conventions[1].system2);
  EXPECT_TRUE(block.conventions[0].jacobyTransfer);
  EXPECT_TRUE(block.conventions[1].reverseDrury);
  EXPECT_FALSE(block.conventions[1].drury);
  EXPECT_EQ(block.conventions[0].ntLimit, 14);
  EXPECT_EQ(block.aggressiveness[1], -1);
  EXPECT_EQ(block.dealerOption, 3);
  EXPECT_EQ(block.bestHandOption, 6);
  EXPECT_EQ(block.playerType, (std::array<std::int16_t, 4>{1, 0, 1, 0}));
  EXPECT_EQ(block.playingLevel, 4);
  EXPECT_EQ(block.doubleDummy, 1);
  // Default settings must produce the engine's own defaults, so a default changed on one side has
  // to be changed on the other.
  EXPECT_EQ(BuildEngineOptions(Settings{}), DefaultEngineOptions());
}

TEST(Settings, TwoHumanSeatsShowNoHand) {
  Settings s;
  s.playerType = {1, 0, 1, 0};
  // With two human seats neither hand is face up, unlike the single human seat of the factory
  // game.
  EXPECT_EQ(FaceUpFromPlayerTypes(s), (std::array<bool, 4>{}));
}

TEST(Settings, ProgramDirectoryIsWrittenOnlyWhenItChanges) {
  MemorySettingsBackend store;
  RecordProgramDirectory(store, "/home/u/data");
  EXPECT_EQ(store.Read("settings", "program directory"), "/home/u/data");
  RecordProgramDirectory(store, "/home/u/data");
  EXPECT_EQ(store.Size(), 1u);
  // Saving never writes it: it is the program's own record, not a user setting.
  Settings s;
  MemorySettingsBackend other;
  SaveSettings(other, s);
  EXPECT_FALSE(other.Read("Settings", "Program Directory"));
}

}  // namespace
}  // namespace vexor::settings
