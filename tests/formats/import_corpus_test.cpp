// Real hand-record files from other programs: each either imports with its number of games and
// its first game as the file gives it, or is refused with a reason a player can act on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "formats/import.hpp"
#include "formats/ppl_file.hpp"

namespace vexor {
namespace {

// Imports each file of a corpus folder and compares the outcome with two tables, one of files that
// import and one of files refused with an exact message. CorpusDir picks the folder: a non-empty
// environment variable wins over the path compiled in under the same name. DealFromNorth and
// ContractOf turn a game back into text, so that the tables can hold plain strings. Without the
// folder the tests are skipped, and a file in its pbn or lin subfolder that no table accounts for
// fails the final count.
std::filesystem::path CorpusDir() {
  if (const char* dir = std::getenv("VEXOR_CORPUS_DIR"); dir && *dir) return dir;
  return VEXOR_CORPUS_DIR;
}

// Starts from North whoever deals, so the expected text does not depend on the dealer. A hand the
// file leaves out is written as "-".
std::string DealFromNorth(const ImportedGame& g) {
  std::string text = "N:";
  for (Seat s = kNorth; s <= kWest; ++s) {
    if (s != kNorth) text += ' ';
    text += g.handKnown[s] ? PbnHandText(g.hands[s]) : "-";
  }
  return text;
}

// The two counts describe the whole file; the fields from deal onwards describe its first game
// only.
struct CorpusCase {
  const char* file;
  ImportFormat format;
  // Counts the games listed, including those that cannot be played.
  std::size_t games;
  std::size_t playable;
  const char* deal;  // the first game's, from North
  char dealer;
  Vulnerability vul;
  const char* contract;  // "" for none
  int tricks;            // -1 for none
  // Calls and cards are those kept for the first game. 52 cards is a deal played out, 12 is three
  // full tricks, and 0 means the file gives no play.
  std::size_t calls;
  std::size_t cards;
};

constexpr ImportFormat kPbn = ImportFormat::kPbn;
constexpr ImportFormat kLin = ImportFormat::kLin;

// A void shows as nothing between two dots: "AQT65..Q9762.QJ3" has no hearts and still adds up to
// thirteen cards. A contract is level, strain, an X if doubled, then declarer's seat, as in "5CX
// N".
const CorpusCase kImported[] = {
    {"pbn/bbohelper_daylong_tabs_2024.pbn", kPbn, 8, 8,
     "N:KJ9.KT653.JT.KT9 AQT65..Q9762.QJ3 743.Q9872.K3.764 82.AJ4.A854.A852", 'N', kVulNone, "6D E",
     11, 15, 52},
    {"pbn/bcdd_utf8bom_ddtable.pbn", kPbn, 396, 396,
     "N:AT94.97.KQ954.94 K5.KT62.J2.KQT82 J72.A854.A8.AJ75 Q863.QJ3.T763.63", 'N', kVulNone, "", -1,
     0, 0},
    {"pbn/bigdeal_v12_pbn10.pbn", kPbn, 396, 396,
     "N:AT94.97.KQ954.94 K5.KT62.J2.KQT82 J72.A854.A8.AJ75 Q863.QJ3.T763.63", 'N', kVulNone, "", -1,
     0, 0},
    {"pbn/bridgecomposer_3boards_crlf.pbn", kPbn, 3, 3,
     "N:Q.AKJT9873..QJT4 AJ98543.4.AK85.8 K76..643.AK96532 T2.Q652.QJT972.7", 'N', kVulNone, "", -1,
     0, 0},
    {"pbn/dealconvert_jfr_16boards.pbn", kPbn, 16, 16,
     "N:65.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4", 'N', kVulNone, "", -1,
     0, 0},
    {"pbn/dealer_v2_generated_1N.pbn", kPbn, 500, 500,
     "N:T.K93.A97642.874 K853.86.T853.KQ6 J976.QT72.J.AT92 AQ42.AJ54.KQ.J53", 'N', kVulNone, "", -1,
     0, 0},
    {"pbn/eytc_vienna_1998.pbn", kPbn, 2, 2,
     "N:T32.AKQ7.T3.AQJT A9864.83.AK4.987 J.JT9542.72.K653 KQ75.6.QJ9865.42", 'N', kVulNone, "5H S",
     10, 8, 12},
    {"pbn/pbntools_kops_8bit_event.pbn", kPbn, 108, 108,
     "N:8765.KJ2.K54.973 QJT3.Q953.J3.QJ5 92.8764.986.KT86 AK4.AT.AQT72.A42", 'N', kVulNone,
     "4NT W", 11, 0, 0},
    {"pbn/pbntools_kops_traveller_lf.pbn", kPbn, 570, 570,
     "N:Q7.J7.83.AT86542 843.632.AT9752.3 AJ962.95.KQ64.Q7 KT5.AKQT84.J.KJ9", 'N', kVulNone,
     "5CX N", 8, 0, 0},
    // Most of its games are tag tests without a deal; game 3 bids out of the rules.
    {"pbn/pbnverifier_correct_10.pbn", kPbn, 31, 6,
     "N:.63.AKQ987.A9732 A8654.KQ5.T.QJT6 J973.J98742.3.K4 KQT2.AT.J6542.85", 'N', kVulNone,
     "5HX S", 9, 15, 25},
    {"pbn/realbridge_online_qual_2021.pbn", kPbn, 299, 299,
     "N:KT8.A96.A95.7542 Q5.KJ52.KQ874.T8 AJ92.874.JT6.AQ3 7643.QT3.32.KJ96", 'S', kVulNone, "", -1,
     4, 0},
    {"pbn/ruter_impcross_orebro2011.pbn", kPbn, 42, 42,
     "N:Q654.T9874.4.KT4 AJ.AK.AQ73.AQ863 K2.632.KJT8652.7 T9873.QJ5.9.J952", 'N', kVulNone, "", -1,
     0, 0},
    {"lin/bbo_handviewer_alert_3hands.lin", kLin, 1, 1,
     "N:A.AKT53.J2.AQ532 KJ9742.964.Q6.T6 T853.82.97543.98 Q6.QJ7.AKT8.KJ74", 'N', kVulNone, "3C N",
     9, 8, 52},
    {"lin/bbo_myhands_multi_boards.lin", kLin, 8, 8,
     "N:74.T8.K842.AQ743 JT832.J62.73.JT2 K.AKQ9754.96.K85 AQ965.3.AQJT5.96", 'N', kVulNone, "5H S",
     12, 10, 52},
    // The claim comes in the middle of the twelfth trick.
    {"lin/bbo_wronie_claim_midtrick.lin", kLin, 1, 1,
     "N:JT.87543.AQ.K987 753.AKT.T9872.A6 K94.6.K653.QT542 AQ862.QJ92.J4.J3", 'N', kVulNone, "2S W",
     9, 13, 45},
    {"lin/vugraph_reisinger2015_crlf.lin", kLin, 6, 6,
     "N:AQJ85.A.JT4.8752 2.J75.K9762.Q643 KT643.T643.A8.J9 97.KQ982.Q53.AKT", 'N', kVulEW, "4S N",
     10, 6, 24},
};

// The reason is compared in full, so a change of wording in the reader has to be made here as
// well.
struct RefusedCase {
  const char* file;
  const char* reason;
};

const RefusedCase kRefused[] = {
    {"pbn/pbnverifier_errors_20.pbn",
     "line 97: the value of the tag ActionTable has no closing quote"},
};

std::string ContractOf(const ImportedGame& g) {
  // No contract gives the empty string, which is how the table marks it.
  if (!g.contract) return "";
  return ImportContractText(*g.contract) + " " + SeatLetter(g.contract->declarer);
}

TEST(ImportCorpus, EveryFileImportsOrIsRefusedWithItsReason) {
  const auto dir = CorpusDir();
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  // Counts the table rows that were gone through, for the comparison with the folder at the end.
  std::size_t checked = 0;
  for (const auto& c : kImported) {
    SCOPED_TRACE(c.file);
    const ImportResult r = ImportDealFile(dir / c.file);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.format, c.format);
    // Stops the test on a wrong count. As each row expects at least one game, front() below always
    // has an element.
    ASSERT_EQ(r.games.size(), c.games);
    std::size_t playable = 0;
    for (const auto& g : r.games) {
      if (!g.playable) continue;
      ++playable;
      // What the library stores of the game is a deal it can load.
      const PplDeal record = ImportedGameToLibraryDeal(g, r.format);
      EXPECT_EQ(CheckPplDeal(record), "") << "game " << g.number;
      // Takes the deal through its stored record and back, which catches a value that is valid in
      // memory but does not survive the encoding.
      EXPECT_EQ(CheckPplDeal(DecodePplRecord(EncodePplRecord(record))), "") << "game " << g.number;
    }
    EXPECT_EQ(playable, c.playable);
    const ImportedGame& first = r.games.front();
    EXPECT_EQ(first.number, 1);
    EXPECT_TRUE(first.playable) << first.reason;
    EXPECT_EQ(DealFromNorth(first), c.deal);
    EXPECT_EQ(SeatLetter(first.dealer), c.dealer);
    EXPECT_EQ(first.vulnerability, c.vul);
    EXPECT_EQ(ContractOf(first), c.contract);
    // A game without a result reads as -1, the value the table uses for none.
    EXPECT_EQ(first.tricks.value_or(-1), c.tricks);
    EXPECT_EQ(first.calls.size(), c.calls);
    EXPECT_EQ(first.cards.size(), c.cards);
    ++checked;
  }
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.file);
    const ImportResult r = ImportDealFile(dir / c.file);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, c.reason);
    // A refused file must not hand over the games read before the fault.
    EXPECT_TRUE(r.games.empty());
    ++checked;
  }
  // Every file of the corpus is in one of the tables.
  std::size_t files = 0;
  // Counts regular files directly inside the two subfolders; deeper folders are not searched, and
  // a missing subfolder adds nothing.
  for (const auto& sub : {"pbn", "lin"}) {
    if (!std::filesystem::is_directory(dir / sub)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir / sub)) {
      files += entry.is_regular_file() ? 1 : 0;
    }
  }
  // Comparing counts is enough, because a row whose file is missing has already failed above. A
  // new file in the corpus therefore needs a row in one of the tables.
  EXPECT_EQ(checked, files);
}

// Games the rules refuse are listed with the call or card, and the rest of the file plays.
TEST(ImportCorpus, VerifierGamesThatCannotBePlayedSayWhy) {
  const auto dir = CorpusDir();
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  const ImportResult r = ImportDealFile(dir / "pbn/pbnverifier_correct_10.pbn");
  // Guards the fixed indexes below, the highest of which is 26.
  ASSERT_EQ(r.games.size(), 31u);
  // The list starts at 0 and game numbers at 1, so games[1] is the file's game 2.
  EXPECT_EQ(r.games[1].reason, "the file does not give East's hand");
  // Clubs rank below diamonds, so 1C is too low over 1D.
  EXPECT_EQ(r.games[2].reason, "call 2 (East): 1C breaks the rules, it is not higher than 1D");
  EXPECT_EQ(r.games[3].reason, "the file gives no deal");
  EXPECT_TRUE(r.games[26].playable);  // "only deal"
}

}  // namespace
}  // namespace vexor
