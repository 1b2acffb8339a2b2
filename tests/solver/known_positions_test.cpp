// Positions of every length, from one card a hand to thirteen, part-played tricks among them,
// with the answers the DDS solver gave for them once. They need no DDS here.

#include <gtest/gtest.h>

#include "solver_fixture.hpp"

namespace vexor::testing {
namespace {

// One position a row. Cards already on the table are left out of the hands, and the leader is not
// stored but follows from the seat to play and the length of the trick. In the third row West led
// the ten of clubs, North put on the jack and East threw a diamond. South can only discard the ace
// of diamonds, yet the answer is 1, because North's jack wins for South's side.
struct Recorded {
  const char* pbn;  // the cards still held
  // A letter, so that a row reads like the PBN beside it; StrainOfLetter turns it into a Strain.
  char trump;       // C D H S, N for notrump
  char toPlay;
  const char* trick;  // already played to the current trick, led card first
  int tricks;         // for the side to play
};

// clang-format off
constexpr Recorded kRecorded[] = {
    {"N:... ... ... ...3", 'C', 'W', "C7 C6 H2", 0},
    {"N:J... ..J. ..8. .2..", 'N', 'E', "", 1},
    {"N:... ... .A.. ...", 'C', 'S', "CT CJ D4", 1},
    {"N:2.3.. ...T 7...9 ..8.A", 'H', 'S', "HQ", 0},
    {"N:.2..6 ..7.A K...Q .T.5.", 'H', 'N', "", 0},
    {"N:..6.A 4.4.. ..A.8 Q.8..", 'C', 'E', "", 0},
    {"N:K...A 2.94.. J..9.Q .Q5.Q.", 'H', 'E', "C8", 3},
    {"N:.976.. .K.T5. Q5..7. ..9.2", 'C', 'N', "H4", 0},
    {"N:T..K.6 9.3.J. A...4 63.7..", 'H', 'W', "S8", 2},
    {"N:..6.75 KQ.7.Q. 6.64.K. 7.2.3.", 'S', 'E', "C4 C3", 3},
    {"N:.T4.53. A63... ..K8.Q 9.QJ.2.", 'N', 'W', "CK C4", 4},
    {"N:5.A.Q.4 .T5.T.5 J.7..A7 2.82..6", 'D', 'N', "", 4},
    {"N:Q.J..Q6 4..6.43 .42.4.72 T.AK.K3.", 'D', 'S', "S5 S8", 1},
    {"N:KQ.K.2. A3..QJ. ..75.K83 J7.9..AQ", 'N', 'S', "C7 CT", 0},
    {"N:Q..A.94 82.2.Q5. .4.4.65 .53.T6.", 'H', 'E', "C2 SJ CK", 4},
    {"N:QT9.Q6..6 J.KT.J8. .J9.74.53 A.5.T5.Q2", 'S', 'S', "H7", 3},
    {"N:Q.K3..64 J5..T97. T97.5.A5. 3..8.852", 'H', 'S', "D6 D3 DK", 5},
    {"N:A..832.J5 Q52..5.8 T4.62.7.K J.AQ.6.94", 'D', 'S', "CQ", 6},
    {"N:64.K83..T2 83.A..KQ65 QJ.4.65.J3 9.Q5.AT.A", 'S', 'N', "D7", 2},
    {"N:2..AT96.JT J87.96..K .T8543..96 Q.KQJ7.4.7", 'N', 'S', "DQ", 4},
    {"N:7.QT.6.A3 96..K9.QJ7 T2.K95.J2. .2.Q853.92", 'H', 'E', "DA", 0},
    {"N:3.94..QJ74 KJ.6.93.83 AT7.K72..A6 Q2..KQ6.KT", 'D', 'S', "D8 DA DT", 3},
    {"N:KT94.Q..97 J87.A2.JT. A.5.632.JT6 Q2.T.K5.543", 'H', 'S', "D8 DQ", 3},
    {"N:T63.K.T6.65 8.92.KQ4.K4 42.QJ86..Q8 A5.A..AT972", 'S', 'N', "", 2},
    {"N:K.T97.T8.AK T6.AQ2.432.J A.J86.J765.5 5.4.K9.8432", 'S', 'E', "C7 CT", 6},
    {"N:A9.T53.AQ.97 J86.6.92.KJ2 7.AQ82.K3.53 3.94.T854.T8", 'H', 'S', "", 7},
    {"N:62.95.K4.A86 Q73..T2.952 4.842.AJ9.Q K9.T63.Q7.T4", 'H', 'W', "HQ HA", 1},
    {"N:J8.K9.98764. A43.8743.A3. 76.J2.5.J9854 K952.6.KQ2.AT", 'N', 'S', "C7 C6", 1},
    {"N:2.T7.QJ.J8743 74.64.A63.KQ6 65.AK8.KT974. AKJ.532.8.A95", 'C', 'E', "", 6},
    {"N:7.K9.J2.AK42 96.Q7.5.Q865 AT4.A2.AK987. J85.64.T643.9", 'S', 'S', "S2 SQ", 8},
    {"N:KT43.KQ7..J983 A76.852.AT3.6 92.93..AKT742 8.AJ.KJ98642.5", 'S', 'W', "D5 H6", 3},
    {"N:86.T85.64.852 T95.AK642.KQ.6 KQ32.9.T52.T94 AJ74..873.J73", 'C', 'E', "H7 HQ", 7},
    {"N:743.65.T8.AKJ7 K9.T32.Q.9542 5.Q984.J6.QT8 AQJT8.A7.K53.6", 'D', 'W', "D4 D7", 8},
    {"N:AJ65..JT3.KT63 KT74.A863.75.2 Q2.KQT92.K.Q97 93.75.AQ98642.J", 'H', 'W', "CA C5 C4", 4},
    {"N:AT753.J953.K.T QJ.AQ86.QJ.K863 K8.K42.98432.Q9 94.T7.A75.AJ742", 'C', 'E', "C5", 9},
    {"N:K3.9.AKJ98.542 AQT7.82.T3.9763 5.QJT654.765.A8 J964.K73.Q42.JT", 'H', 'E', "CQ", 2},
    {"N:AK92.J853.T92.9 T.T9.AKQ763.AK64 QJ8643.Q2.J8.T87 75.AK764.54.Q32", 'N', 'E', "C5 CJ", 12},
    {"N:Q2.AQJ75.864.J95 AJ743.K..AKQT842 9.T86432.KT93.3 KT865.9.AJ72.76", 'N', 'N', "DQ D5", 7},
    {"N:KJ.954.K732.J62 T2.Q7.Q9.AK98753 93.KJT62.A864.T AQ75.A83.JT5.Q4", 'D', 'E', "S4 S8 S6", 6},
};
// clang-format on

Strain StrainOfLetter(char c) { return c == 'N' ? kNotrump : *ParseSuitLetter(c); }

// Turns each row into a position and compares only the trick count.
TEST(RecordedPositions, SolverGivesTheRecordedAnswers) {
  // One solver serves every row although trumps and hand lengths change from row to row, so what
  // it keeps from one position must not colour the next answer.
  DoubleDummySolver solver;
  for (const auto& r : kRecorded) {
    // Both letters must be valid, since the parsed values are used without a check. N is sorted
    // out before suit parsing because notrump is not a suit.
    const DoubleDummyPosition p =
        MakePosition(r.pbn, StrainOfLetter(r.trump), *ParseSeatLetter(r.toPlay), r.trick);
    // An expectation, not an assertion, so one wrong row does not hide the rows after it.
    EXPECT_EQ(solver.solve(p).tricks, r.tricks) << r.pbn << " " << r.trick;
  }
}

// A full deal with the tricks each declarer takes in each strain. The two sides need not add up to
// 13, because the opening lead changes sides with the declarer: in the second deal diamonds give 9
// and 3.
struct RecordedTable {
  const char* pbn;
  std::array<std::array<int, 5>, 4> tricks;  // rows N E S W, columns C D H S NT
};

// The outer braces belong to the nested std::array type: one pair for the array of rows, one for
// the storage inside it, then one for each row.
constexpr RecordedTable kTables[] = {
    {"N:AT93.J2.Q732.J86 J82.A87.JT8.7432 KQ6.KT63.AK.AKT5 754.Q954.9654.Q9",
     {{{12, 11, 10, 12, 12}, {1, 2, 3, 1, 1}, {12, 11, 10, 12, 12}, {1, 2, 3, 1, 1}}}},
    {"N:Q97.T852.K94.AKQ J43.KQJ94.Q63.T5 KT82.73.AJ82.843 A65.A6.T75.J9762",
     {{{8, 9, 7, 10, 7}, {5, 3, 6, 3, 6}, {8, 9, 7, 10, 7}, {5, 3, 6, 3, 6}}}},
};

// Goes through SolveDealTable, which takes the hands alone and covers all declarers and strains.
TEST(RecordedPositions, DealTablesAreTheRecordedOnes) {
  for (const auto& t : kTables) {
    // Compares all twenty numbers at once; the deal is printed to tell which table differs.
    EXPECT_EQ(SolveDealTable(HandsFromPbn(t.pbn)).tricks, t.tricks) << t.pbn;
  }
}

}  // namespace
}  // namespace vexor::testing
