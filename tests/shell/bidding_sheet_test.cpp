// The "Bidding" property sheet: its pages and controls, what the controls write into the
// settings, the systems' effect on the switches, and the option-set file keeping what the
// sheet wrote.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "bidding/conventions.hpp"
#include "dialog_fixture.hpp"
#include "options/bidding_sheet.hpp"
#include "settings/option_set.hpp"
#include "settings/settings.hpp"

using namespace vexor;
using vexor::options::BiddingSheet;
using vexor::shell::testing::Button;

namespace {

// Builds a BiddingSheet from a Settings value, works its controls as a user would, and compares
// the Settings returned by Edited() with what the controls should have written. The helpers find
// controls through Qt's object tree by object name, group title or button text, so the sheet never
// has to be shown. Edited settings are then followed further: into the engine's options block,
// through a settings store, and through the option-set text and back. Tests share no state, since
// each one makes its own sheets. The two side constants index the settings arrays, the engine's
// sides and the table of first control ids alike.
constexpr int kNorthSouth = 0;
constexpr int kEastWest = 1;

// A switch's object name is the decimal text of its control id, and the id is the side's first id
// plus the convention's index. With a first id of 100, convention 3 would be looked up as "103".
// The ids of one side must therefore stay consecutive and in convention order.
QCheckBox* Switch(const BiddingSheet& sheet, int side, int convention) {
  const int id = options::kFirstConventionControl[static_cast<std::size_t>(side)] + convention;
  return sheet.findChild<QCheckBox*>(QString::number(id));
}

// The side's "System" and "Lower 1NT Range" lists, in that order inside its column.
QComboBox* List(const BiddingSheet& sheet, int side, int which) {
  // The title alone does not settle which group box is meant, because Aggressiveness() looks for
  // its radio buttons under the same titles.
  const QString title = side == kNorthSouth ? "North/South" : "East/West";
  for (auto* box : sheet.findChildren<QGroupBox*>()) {
    if (box->title() != title) continue;
    const auto lists = box->findChildren<QComboBox*>();
    // Holding exactly two combo boxes is what marks the wanted group; a third list added to it
    // would make this lookup return null. The index relies on the System list coming before the
    // range list among the children.
    if (lists.size() == 2) return lists[which];
  }
  // Both lists come from the same group, so a side with a non-null SystemList has a RangeList as
  // well.
  return nullptr;
}
QComboBox* SystemList(const BiddingSheet& sheet, int side) { return List(sheet, side, 0); }
QComboBox* RangeList(const BiddingSheet& sheet, int side) { return List(sheet, side, 1); }

// Picks an entry as the user does, so the sheet reacts to the choice.
void Choose(QComboBox* list, int index) {
  // Setting the index from code does not emit activated, which Qt keeps for user choices, so the
  // signal is sent by hand. The index goes first so that a slot reading the list already sees the
  // new entry.
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The whole text must match, so "Aggressive" does not pick "Very Aggressive". A group with the
// right title but no such button is passed over and the search goes on to the next group.
QRadioButton* Aggressiveness(const BiddingSheet& sheet, int side, const QString& text) {
  const QString title = side == kNorthSouth ? "North/South" : "East/West";
  for (auto* box : sheet.findChildren<QGroupBox*>()) {
    if (box->title() != title) continue;
    for (auto* b : box->findChildren<QRadioButton*>()) {
      if (b->text() == text) return b;
    }
  }
  return nullptr;
}

// Returns the indices in ascending order, so the expected vectors in the tests must list
// conventions in that order too. Only the check mark counts: a disabled switch that is checked is
// still included.
std::vector<int> CheckedSwitches(const BiddingSheet& sheet, int side) {
  std::vector<int> on;
  for (int c = 0; c < vexor::settings::kConventionCount; ++c) {
    if (Switch(sheet, side, c)->isChecked()) on.push_back(c);
  }
  return on;
}

}  // namespace

// Qt Test runs each private slot as a separate test, so a new slot needs no registration.
class BiddingSheetTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesAndControlsAreTheDocumentedOnes() {
    BiddingSheet sheet{vexor::settings::Settings{}};
    QCOMPARE(sheet.windowTitle(), QString("Bidding"));
    auto* tabs = sheet.findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QString("Bidding Conventions"));
    QCOMPARE(tabs->tabText(1), QString("Aggressiveness"));
    // The position in this list is the convention's index: labels[3], "Negative Double", must be
    // the text of the switch for convention 3. Reordering either the conventions or the labels
    // breaks the comparison below.
    const QStringList labels{"Weak 2-Bid",
                             "Weak Jump Overcall",
                             "Forcing 1NT over 1H/1S",
                             "Negative Double",
                             "Jacoby Transfers",
                             "Unusual Notrump",
                             "Limit Major Raises",
                             "Cappelletti",
                             "Michaels Cue-Bid",
                             "Texas",
                             "Flannery",
                             "Drury",
                             "Reverse Drury",
                             "Roman Key Card ace-asking",
                             "Weak Jump-Shift Responses",
                             "Splinter Bids"};
    for (int side : {kNorthSouth, kEastWest}) {
      for (int c = 0; c < vexor::settings::kConventionCount; ++c) {
        QCheckBox* box = Switch(sheet, side, c);
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(), labels[c]);
      }
      QVERIFY(SystemList(sheet, side) != nullptr);
      QCOMPARE(SystemList(sheet, side)->count(), 5);
      QCOMPARE(SystemList(sheet, side)->itemText(0), QString("Std. Amer."));
      QCOMPARE(SystemList(sheet, side)->itemText(4), QString("Precision"));
      QCOMPARE(RangeList(sheet, side)->itemText(0), QString("12-14"));
      // Default settings open on the 16-18 range for both sides; later tests rely on this as their
      // starting point.
      QCOMPARE(RangeList(sheet, side)->currentText(), QString("16-18"));
      QVERIFY(Aggressiveness(sheet, side, "Average")->isChecked());
    }
    // The ampersand marks the mnemonic key and is part of the text the button is looked up by.
    QVERIFY(Button(sheet, "All O&n") != nullptr);
    QVERIFY(Button(sheet, "All O&ff") != nullptr);
  }

  void opensWithTheSettings() {
    vexor::settings::Settings s;
    // In each pair the first value is North/South and the second East/West. The sides get
    // different values throughout, so a sheet that swapped them would fail.
    s.system = {vexor::settings::kSystemAcol, vexor::settings::kSystemTwoOverOne};
    s.ntLimit = {12, 15};
    // The levels are signed: -2 shows as "Very Conservative" and 1 as "Aggressive", while the next
    // test writes 2 for "Very Aggressive" and -1 for "Conservative".
    s.aggressive = {-2, 1};
    s.conventions[kNorthSouth][vexor::settings::kTexas] = 1;
    s.conventions[kEastWest][vexor::settings::kSplinters] = 1;
    BiddingSheet sheet{s};
    QCOMPARE(SystemList(sheet, kNorthSouth)->currentText(), QString("ACOL"));
    QCOMPARE(SystemList(sheet, kEastWest)->currentText(), QString("2/1"));
    QCOMPARE(RangeList(sheet, kNorthSouth)->currentText(), QString("12-14"));
    QCOMPARE(RangeList(sheet, kEastWest)->currentText(), QString("15-17"));
    QVERIFY(!Switch(sheet, kNorthSouth, vexor::settings::kWeakTwo)
                 ->isEnabled());  // ACOL has no weak twos
    QVERIFY(Switch(sheet, kEastWest, vexor::settings::kWeakTwo)->isEnabled());
    QCOMPARE(CheckedSwitches(sheet, kNorthSouth), std::vector<int>{vexor::settings::kTexas});
    QCOMPARE(CheckedSwitches(sheet, kEastWest), std::vector<int>{vexor::settings::kSplinters});
    QVERIFY(Aggressiveness(sheet, kNorthSouth, "Very Conservative")->isChecked());
    QVERIFY(Aggressiveness(sheet, kEastWest, "Aggressive")->isChecked());
    QVERIFY(sheet.Edited() == s);  // opened and closed, nothing changes
  }

  void controlsWriteTheSettings() {
    BiddingSheet sheet{vexor::settings::Settings{}};
    // A click toggles, and default settings leave the switches off, so one click turns a switch
    // on.
    Switch(sheet, kNorthSouth, vexor::settings::kWeakTwo)->click();
    Switch(sheet, kNorthSouth, vexor::settings::kRkc)->click();
    Switch(sheet, kEastWest, vexor::settings::kCappelletti)->click();
    // The list index is the lower limit minus 12: index 3 writes 15 and index 0 writes 12, as
    // checked below.
    RangeList(sheet, kNorthSouth)->setCurrentIndex(3);
    RangeList(sheet, kEastWest)->setCurrentIndex(0);
    Aggressiveness(sheet, kNorthSouth, "Very Aggressive")->click();
    Aggressiveness(sheet, kEastWest, "Conservative")->click();
    // Precision is chosen after the other East/West edits on purpose: unlike 2/1 or ACOL it leaves
    // the switches and the range alone, so Cappelletti and the limit of 12 must survive.
    Choose(SystemList(sheet, kEastWest), vexor::settings::kSystemPrecision);
    const vexor::settings::Settings e = sheet.Edited();
    QCOMPARE(e.conventions[kNorthSouth][vexor::settings::kWeakTwo], 1);
    QCOMPARE(e.conventions[kNorthSouth][vexor::settings::kRkc], 1);
    QCOMPARE(e.conventions[kNorthSouth][vexor::settings::kTexas], 0);
    QCOMPARE(e.conventions[kEastWest][vexor::settings::kCappelletti], 1);
    QCOMPARE(e.ntLimit, (std::array<int, 2>{15, 12}));
    QCOMPARE(e.aggressive, (std::array<int, 2>{2, -1}));
    QCOMPARE(e.system, (std::array<int, 2>{vexor::settings::kSystemStandard,
                                           vexor::settings::kSystemPrecision}));

    // The engine plays them from the next options block.
    const BiddingSettings engine = PackConventions(vexor::settings::BuildEngineOptions(e));
    QVERIFY(engine.side[kNorthSouth].flags.has(kConvWeakTwo));
    QVERIFY(engine.side[kEastWest].flags.has(kConvCappelletti));
    QCOMPARE(engine.side[kNorthSouth].ntLimit, std::int16_t{15});
    QCOMPARE(engine.side[kEastWest].aggressiveness, std::int16_t{-1});
  }

  void twoOverOneStartsWithItsThreeSwitches() {
    vexor::settings::Settings s;
    // Every switch starts on and the limit is an unusual 13, so both the clearing of the other
    // thirteen switches and the reset of the range to 16 show up.
    s.conventions[kNorthSouth].fill(1);
    s.ntLimit[kNorthSouth] = 13;
    BiddingSheet sheet{s};
    Choose(SystemList(sheet, kNorthSouth), vexor::settings::kSystemTwoOverOne);
    QCOMPARE(CheckedSwitches(sheet, kNorthSouth),
             (std::vector<int>{vexor::settings::kForceNT, vexor::settings::kNegativeDouble,
                               vexor::settings::kLimitRaises}));
    QCOMPARE(RangeList(sheet, kNorthSouth)->currentText(), QString("16-18"));
    QCOMPARE(CheckedSwitches(sheet, kEastWest), std::vector<int>{});  // the other side stays
    // Going back to Standard turns off the three switches that 2/1 had set, leaving none, and the
    // lower limit stays at 16.
    Choose(SystemList(sheet, kNorthSouth), vexor::settings::kSystemStandard);
    QCOMPARE(CheckedSwitches(sheet, kNorthSouth), std::vector<int>{});
    const vexor::settings::Settings e = sheet.Edited();
    QCOMPARE(e.ntLimit[kNorthSouth], 16);
  }

  void acolClearsAndDisablesTheWeakTwoAndAllOnStillChecksIt() {
    vexor::settings::Settings s;
    s.conventions[kEastWest][vexor::settings::kWeakTwo] = 1;
    // Michaels is on as well, to show that ACOL clears the side's other switches and not just the
    // weak two it disables.
    s.conventions[kEastWest][vexor::settings::kMichaels] = 1;
    BiddingSheet sheet{s};
    Choose(SystemList(sheet, kEastWest), vexor::settings::kSystemAcol);
    QCheckBox* weakTwo = Switch(sheet, kEastWest, vexor::settings::kWeakTwo);
    QVERIFY(!weakTwo->isEnabled());
    QVERIFY(!weakTwo->isChecked());
    QCOMPARE(CheckedSwitches(sheet, kEastWest), std::vector<int>{});
    // Choosing ACOL also moves the range, from the default 16 down to 12.
    QCOMPARE(RangeList(sheet, kEastWest)->currentText(), QString("12-14"));
    // "All On" works on both sides and also checks the disabled weak two, since being disabled
    // stops the user's clicks but not a change made from code.
    Button(sheet, "All O&n")->click();
    QVERIFY(weakTwo->isChecked());
    QCOMPARE(CheckedSwitches(sheet, kNorthSouth).size(),
             std::size_t{vexor::settings::kConventionCount});
    QCOMPARE(CheckedSwitches(sheet, kEastWest).size(),
             std::size_t{vexor::settings::kConventionCount});
    Button(sheet, "All O&ff")->click();
    QCOMPARE(CheckedSwitches(sheet, kNorthSouth), std::vector<int>{});
    QCOMPARE(CheckedSwitches(sheet, kEastWest), std::vector<int>{});
    // Back to Standard American: the box can be used again.
    Choose(SystemList(sheet, kEastWest), vexor::settings::kSystemStandard);
    // Only the choice of system enables the box again; "All Off" cleared its check mark without
    // that being tested as enabling it.
    QVERIFY(weakTwo->isEnabled());
    QCOMPARE(RangeList(sheet, kEastWest)->currentText(), QString("16-18"));
  }

  // Moscito and Precision have no bidding of their own: the side goes on bidding the system it
  // had, here ACOL, until a system is chosen again or the settings are read anew.
  void precisionAfterAcolKeepsPlayingAcol() {
    vexor::settings::Settings s;
    s.system[kNorthSouth] = vexor::settings::kSystemAcol;
    s.conventions[kNorthSouth][vexor::settings::kRkc] = 1;
    BiddingSheet sheet{s};
    Choose(SystemList(sheet, kNorthSouth), vexor::settings::kSystemPrecision);
    QCOMPARE(CheckedSwitches(sheet, kNorthSouth),
             std::vector<int>{vexor::settings::kRkc});  // nothing else changes
    const vexor::settings::Settings e = sheet.Edited();
    QCOMPARE(e.system[kNorthSouth], static_cast<int>(vexor::settings::kSystemPrecision));
    // Two things are kept apart here: system holds the entry chosen in the list, and PlayedSystem
    // gives the one actually bid. After this choice they are Precision and ACOL.
    QCOMPARE(vexor::settings::PlayedSystem(e, kNorthSouth),
             static_cast<int>(vexor::settings::kSystemAcol));
    // In the engine's block system2 stands for ACOL and system1 for 2/1, as the end of this test
    // shows.
    QVERIFY(vexor::settings::BuildEngineOptions(e).conventions[kNorthSouth].system2);

    // Opened again, the sheet still remembers what is played.
    BiddingSheet again{e};
    QCOMPARE(vexor::settings::PlayedSystem(again.Edited(), kNorthSouth),
             static_cast<int>(vexor::settings::kSystemAcol));

    // Read back from the store, Precision is played as what it is: no system of its own.
    vexor::settings::MemorySettingsBackend store;
    vexor::settings::SaveSettings(store, e);
    const vexor::settings::Settings reloaded = vexor::settings::LoadSettings(store);
    QCOMPARE(reloaded.system[kNorthSouth], static_cast<int>(vexor::settings::kSystemPrecision));
    QVERIFY(!vexor::settings::BuildEngineOptions(reloaded).conventions[kNorthSouth].system2);
    // The settings passed as the base still remember ACOL, yet the parsed result must not play it:
    // reading a file counts as reading the settings anew.
    const auto fromFile = vexor::settings::ParseOptionSet(vexor::settings::OptionSetText(e), e);
    QVERIFY(fromFile.has_value());
    QVERIFY(!vexor::settings::BuildEngineOptions(*fromFile).conventions[kNorthSouth].system2);

    // Choosing 2/1 afterwards plays 2/1.
    BiddingSheet later{e};
    Choose(SystemList(later, kNorthSouth), vexor::settings::kSystemTwoOverOne);
    const EngineOptions block = vexor::settings::BuildEngineOptions(later.Edited());
    QVERIFY(block.conventions[kNorthSouth].system1);
    QVERIFY(!block.conventions[kNorthSouth].system2);
  }

  void optionSetFileKeepsWhatTheSheetWrote() {
    BiddingSheet sheet{vexor::settings::Settings{}};
    // The systems are chosen before the switches and ranges because choosing 2/1 or ACOL resets
    // both. Done the other way round, the clicks below would be wiped out.
    Choose(SystemList(sheet, kNorthSouth), vexor::settings::kSystemTwoOverOne);
    Choose(SystemList(sheet, kEastWest), vexor::settings::kSystemAcol);
    // This click adds Jacoby to the three switches 2/1 has just set.
    Switch(sheet, kNorthSouth, vexor::settings::kJacobyTransfer)->click();
    Switch(sheet, kEastWest, vexor::settings::kWjs)->click();
    Switch(sheet, kEastWest, vexor::settings::kSplinters)->click();
    RangeList(sheet, kNorthSouth)->setCurrentIndex(2);
    Aggressiveness(sheet, kNorthSouth, "Aggressive")->click();
    Aggressiveness(sheet, kEastWest, "Very Conservative")->click();
    const vexor::settings::Settings edited = sheet.Edited();

    // The base is a default Settings, so values that differ from the defaults can only have come
    // from the text.
    const auto loaded = vexor::settings::ParseOptionSet(vexor::settings::OptionSetText(edited),
                                                        vexor::settings::Settings{});
    QVERIFY(loaded.has_value());
    QCOMPARE(loaded->system, edited.system);
    QCOMPARE(loaded->conventions, edited.conventions);
    // North/South has index 2, which is 14, in place of the 16 set by 2/1; East/West keeps the 12
    // that came with ACOL.
    QCOMPARE(loaded->ntLimit, (std::array<int, 2>{14, 12}));
    QCOMPARE(loaded->aggressive, (std::array<int, 2>{1, -2}));
    QVERIFY(vexor::settings::BuildEngineOptions(*loaded) ==
            vexor::settings::BuildEngineOptions(edited));

    // And the sheet opened on the loaded settings shows them.
    BiddingSheet reopened{*loaded};
    QCOMPARE(SystemList(reopened, kEastWest)->currentText(), QString("ACOL"));
    QCOMPARE(RangeList(reopened, kNorthSouth)->currentText(), QString("14-16"));
    QCOMPARE(CheckedSwitches(reopened, kEastWest),
             (std::vector<int>{vexor::settings::kWjs, vexor::settings::kSplinters}));
    QVERIFY(Aggressiveness(reopened, kNorthSouth, "Aggressive")->isChecked());
  }
};

// Supplies main() with the application object that widgets need before they are created. The moc
// file is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(BiddingSheetTest)
#include "bidding_sheet_test.moc"
