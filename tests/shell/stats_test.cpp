// The player statistics in the window on the offscreen platform: the file read at start and
// written back at exit, a damaged file reported and left as it was, the Players dialog's
// "Keep Statistics", the "Player Statistics" dialog's Clear and Delete, and the contract the
// "Specify Contract" dialog opens on.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/clock.hpp"
#include "formats/stats_file.hpp"
#include "frame_fixture.hpp"
#include "game_fixture.hpp"
#include "options/gameplay_sheet.hpp"
#include "shell/stats_dialog.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

std::filesystem::path StatsFile() {
  return std::filesystem::path(UserDataFolder().toStdString()) / kStatsFileName;
}

// Binary mode keeps line-end bytes as they are, which the byte-for-byte comparisons need. A file
// that is missing gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the file is complete before a window
// reads it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Only Bob, at index 1, has figures: 3, 2 and 1 contracts declared, with 2, 1 and 0 of them made.
// Statistics are left off; tests that need them on set that themselves.
PlayerStatsBook ThreePlayers() {
  PlayerStatsBook book;
  for (const char* name : {"Ann", "Bob", "Cid"}) AddPlayerStats(book, name);
  book.records[1].declared = {3, 2, 1};
  book.records[1].made = {2, 1, 0};
  return book;
}

}  // namespace

// The statistics file and the marked seat are read when a window is built. For that reason init
// makes no window: a test first prepares the file and settings, then calls MakeFrame, and closes
// the window to have the file written.
class StatsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<ScriptedComputer> computer_;
  std::unique_ptr<ScriptedGameAsker> games_;
  std::unique_ptr<CMainFrame> frame_;

  void MakeFrame() {
    // The old window goes before the new one is built, so the two never use the statistics file at
    // the same time.
    frame_.reset();
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    setup.gameAsker = games_.get();
    setup.features.optionDialogs = true;
    setup.features.statistics = true;
    frame_ = std::make_unique<CMainFrame>(setup);
  }
  // Refers to the engine's own book, so it can be used only while frame_ holds a window.
  PlayerStatsBook& book() { return frame_->engine().stats; }

 private slots:
  void init() {
    StartWindowTest();
    std::filesystem::remove(StatsFile());
    asker_ = std::make_unique<ScriptedAsker>();
    computer_ = std::make_unique<ScriptedComputer>();
    games_ = std::make_unique<ScriptedGameAsker>();
  }
  void cleanup() { EndWindowTest(frame_, StatsFile()); }

  void aFirstStartHasNoStatisticsAndWritesAnEmptyFileAtExit() {
    MakeFrame();
    QVERIFY(asker_->messages.empty());
    QVERIFY(book().records.empty());
    QVERIFY(!book().on);
    frame_->close();
    // A book without records is stored as three zero bytes. They are built by count, since a
    // literal would end at its first zero.
    QCOMPARE(ReadBytes(StatsFile()), std::string(3, '\0'));
  }

  void theFileIsReadAtStartAndWrittenBackAtExitByteForByte() {
    PlayerStatsBook stored = ThreePlayers();
    const std::string bytes = EncodeStatsFile(stored);
    WriteBytes(StatsFile(), bytes);
    MakeFrame();
    QCOMPARE(book().records.size(), std::size_t{3});
    QCOMPARE(book().records[1], stored.records[1]);
    frame_->close();
    QCOMPARE(ReadBytes(StatsFile()), bytes);
  }

  void theSeatMarkedAtStartIsCollected() {
    WriteBytes(StatsFile(), EncodeStatsFile(ThreePlayers()));
    {
      // The block closes the settings object, and so writes it out, before the window reads the
      // store.
      QSettings qs(kOrganization, kApplication);
      qs.setValue("Settings/South Stats", "1");
      qs.setValue("Settings/South Name", "Bob");
    }
    MakeFrame();
    QCOMPARE(frame_->settings().stats[kSouth], 1);
    QVERIFY(book().on);
    // The seat's name is looked up in the book: South is Bob, the second record, hence index 1.
    QCOMPARE(book().player, 1);
  }

  void aDamagedFileIsReportedAndNeverWrittenOver() {
    std::string damaged = EncodeStatsFile(ThreePlayers());
    // The changed string is kept as the reference for the comparison at the end, which must find
    // this byte still damaged.
    damaged[kStatsHeaderSize + 138] = 26;  // the first record lists 26 deals
    WriteBytes(StatsFile(), damaged);
    MakeFrame();
    QCOMPARE(asker_->messages.size(), std::size_t{1});
    QVERIFY(asker_->messages[0].find("player statistics could not be read") != std::string::npos);
    QVERIFY(asker_->messages[0].find("stats.dat") != std::string::npos);
    QVERIFY(book().records.empty());
    // Marking a player now keeps nothing, and nothing is written at exit.
    vexor::settings::Settings edited = frame_->settings();
    edited.stats[kSouth] = 1;
    games_->players = edited;
    frame_->ExecuteCommand(kCmdPlayers);
    QVERIFY(!book().on);
    frame_->close();
    // The window is destroyed as well as closed before the file is read, so that neither step may
    // have written to it.
    frame_.reset();
    QCOMPARE(ReadBytes(StatsFile()), damaged);
  }

  void onlyOneSeatMayKeepStatistics() {
    MakeFrame();
    vexor::settings::Settings both = frame_->settings();
    both.names[kNorth] = "Nora";
    both.names[kSouth] = "Sam";
    both.stats[kNorth] = 1;
    both.stats[kSouth] = 1;
    vexor::settings::Settings south = both;
    south.stats[kNorth] = 0;
    // Two answers for one command: the first marks both North and South and is refused, the second
    // drops North's mark and is accepted.
    games_->playersAnswers = {both, south};
    frame_->ExecuteCommand(kCmdPlayers);
    QCOMPARE(asker_->messages.size(), std::size_t{1});
    QCOMPARE(asker_->messages[0],
             std::string("Bridge Vexor|Only one player can have statistics turned on."));
    // The dialog opened again on what the user had entered.
    QCOMPARE(games_->playersShown.size(), std::size_t{2});
    QCOMPARE(games_->playersShown[1].stats, both.stats);
    QCOMPARE(games_->playersShown[1].names[kNorth], std::string("Nora"));
    QCOMPARE(frame_->settings().stats, south.stats);
    // A new name with statistics marked makes an empty record under that name.
    QCOMPARE(book().records.size(), std::size_t{1});
    QCOMPARE(book().records[0].name, std::string("Sam"));
    // Equal to a record with only its name filled in, so every count starts from its default.
    QCOMPARE(book().records[0], PlayerStats{.name = "Sam"});
    QVERIFY(book().on);
    QCOMPARE(book().player, 0);
    // No seat marked: statistics off, the record stays.
    vexor::settings::Settings none = south;
    none.stats[kSouth] = 0;
    games_->players = none;
    frame_->ExecuteCommand(kCmdPlayers);
    QVERIFY(!book().on);
    QCOMPARE(book().records.size(), std::size_t{1});
  }

  void playersDialogKeepsStatisticsMarksAndThirteenCharacterNames() {
    vexor::settings::Settings s;
    s.stats[kEast] = 1;
    options::PlayersDialog dialog(s);
    // The boxes come in the order of the seats, so a seat's number serves as its index here, in
    // the name fields and in the stats array.
    const auto boxes = dialog.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 4);
    QVERIFY(boxes[kEast]->isChecked());
    QCOMPARE(boxes[kEast]->text(), QString("Keep Statistics"));
    boxes[kEast]->setChecked(false);
    boxes[kWest]->setChecked(true);
    auto* north = dialog.findChildren<QLineEdit*>()[kNorth];
    north->clear();
    // The name is typed key by key so that the field's length limit applies. "A rather long" is
    // exactly 13 characters, and the rest is dropped.
    QTest::keyClicks(north, "A rather long player name");
    QCOMPARE(north->text(), QString("A rather long"));
    const vexor::settings::Settings edited = dialog.Edited();
    QCOMPARE(edited.stats, (std::array<int, 4>{0, 0, 0, 1}));
    QCOMPARE(edited.names[kNorth], std::string("A rather long"));
  }

  void statisticsCommandShowsTheBook() {
    MakeFrame();
    QVERIFY(frame_->IsCommandEnabled(kCmdPlayerStatistics));
    frame_->ExecuteCommand(kCmdPlayerStatistics);
    QCOMPARE(games_->statisticsShown, 1);
  }

  void clearZeroesTheShownPlayer() {
    PlayerStatsBook b = ThreePlayers();
    b.on = true;
    b.player = 1;
    PlayerStatsDialog dialog(b, *asker_);
    QCOMPARE(dialog.shown(), 1);
    QCOMPARE(dialog.TitleText(), QString("Player Statistics for Bob"));
    // The last row is the total, 3 + 2 + 1 = 6. The first row's percentage is cut and not rounded:
    // 2 made of 3 is 66.7, shown as 66%.
    QCOMPARE(dialog.view().record[3].declared, std::string("6"));
    QCOMPARE(dialog.view().record[0].madePercent, std::string("66%"));
    QTest::mouseClick(dialog.Button("Clear"), Qt::LeftButton);
    // The dialog works on the caller's book, so the click changes `b` itself. The name stays and
    // the figures go.
    QCOMPARE(b.records[1], PlayerStats{.name = "Bob"});
    QCOMPARE(dialog.view().record[3].declared, std::string("0"));
    // With nothing declared the percentage is given as 0%, so there is no division by zero.
    QCOMPARE(dialog.view().record[0].madePercent, std::string("0%"));
    QVERIFY(dialog.Button("Print")->isEnabled());  // the shown player can be printed
  }

  void deleteAsksAndNeverRemovesThePlayerInUse() {
    PlayerStatsBook b = ThreePlayers();
    b.on = true;
    b.player = 2;
    PlayerStatsDialog dialog(b, *asker_);
    QCOMPARE(dialog.shown(), 2);
    // The shown record is the one in use, index 2. The refusal comes before the question, which is
    // why no question is recorded.
    dialog.Delete();
    QCOMPARE(asker_->messages.size(), std::size_t{1});
    QVERIFY(asker_->messages[0].find(
                "You can't delete the statistics for a player who is currently in use.") !=
            std::string::npos);
    QVERIFY(asker_->questions.empty());
    QCOMPARE(b.records.size(), std::size_t{3});

    dialog.Show(0);
    asker_->answers = {false};
    dialog.Delete();
    QCOMPARE(asker_->questions.back(),
             std::string("Are you sure you want to delete the statistics for this player?"));
    QCOMPARE(b.records.size(), std::size_t{3});
    asker_->answers = {true};
    dialog.Delete();
    QCOMPARE(b.records.size(), std::size_t{2});
    // Removing Ann moves Cid from index 2 to index 1. The index of the player in use must move
    // with the record, or it would point past the end of the two that remain.
    QCOMPARE(b.records[static_cast<std::size_t>(b.player)].name, std::string("Cid"));
  }

  void anEmptyBookShowsNoRecord() {
    PlayerStatsBook b;
    PlayerStatsDialog dialog(b, *asker_);
    // An empty book has no index to show, so -1 stands for none and the buttons that act on a
    // record are off.
    QCOMPARE(dialog.shown(), -1);
    QVERIFY(!dialog.Button("Clear")->isEnabled());
    QVERIFY(!dialog.Button("Delete")->isEnabled());
  }

  void specifyContractOpensOnTheEstimate() {
    EngineState e;
    ResetEngineState(e);
    // North-South: nine spades, 26 high-card and 2 distribution points; North has the five.
    e.dealt =
        ParsePbnDeal("N:AKQ76.K32.Q32.32 JT98.QJT9.AJT.KQ 5432.A54.K654.AJ .876.987.T987654").hands;
    EngineComputerPlayer computer;
    // The points add up as follows: North's AKQ, K and Q are 9 + 3 + 2 = 14, South's A, K, A and J
    // are 4 + 3 + 4 + 1 = 12, and the two doubleton clubs add one each.
    const auto estimate = computer.EstimateContract(e);
    QVERIFY(estimate.has_value());
    QCOMPARE(estimate->level, 4);
    QCOMPARE(estimate->strain, kSpades);
    QCOMPARE(estimate->declarer, kNorth);
    // Nothing worth a contract: the dialog keeps its plain default.
    e.dealt = Hands{};
    // Empty hands must give no estimate at all, not a contract at the lowest level.
    QVERIFY(!computer.EstimateContract(e).has_value());
  }
};

QTEST_MAIN(StatsTest)
#include "stats_test.moc"
