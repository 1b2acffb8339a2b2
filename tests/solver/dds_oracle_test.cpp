// Our solver against the DDS library: every answer must be the same. Built only when libdds
// is installed; the program itself never links it.

#include <dds/dll.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "play/solver/parallel_solver.hpp"

#include "solver_fixture.hpp"

namespace vexor::testing {
namespace {

// DDS numbers suits from spades down and ranks from 2 to 14.
int DdsSuit(Suit s) { return 3 - s; }
// Notrump has to be handled apart, as 3 - 4 would give -1. The suits are reversed: clubs 0 becomes
// 3 and spades 3 becomes 0.
int DdsStrain(Strain s) { return s == kNotrump ? 4 : DdsSuit(s); }
// Our bit 0 is the two, while DDS uses the rank itself as the bit number. The shift moves the two
// to bit 2 and the ace from bit 12 to 14.
unsigned DdsHolding(int mask) { return static_cast<unsigned>(mask) << 2; }

int DdsTricks(const DoubleDummyPosition& p) {
  // The braces zero the structure, so trick slots past trickCount read as empty.
  deal d{};
  d.trump = DdsStrain(p.trump);
  // DDS wants the leader of the current trick, not the seat to play. It works that out from the
  // cards already in the trick.
  d.first = p.trickLeader();
  for (int i = 0; i < p.trickCount; ++i) {
    d.currentTrickSuit[i] = DdsSuit(p.trick[static_cast<std::size_t>(i)].suit);
    d.currentTrickRank[i] = p.trick[static_cast<std::size_t>(i)].rankIndex() + 2;
  }
  for (Seat h = 0; h < 4; ++h)
    for (Suit s = 0; s < 4; ++s) d.remainCards[h][DdsSuit(s)] = DdsHolding(p.hands[h].mask[s]);
  futureTricks answer{};
  // Mode 1: mode 0 answers -2 when all the leader's cards are equivalent.
  const int status = SolveBoard(d, -1, 1, 1, &answer, 0);
  // ASSERT can't be used in a function that returns a value, so a failure is recorded and the run
  // goes on.
  EXPECT_EQ(status, RETURN_NO_FAULT);
  return answer.score[0];
}

// The result is indexed by DDS strain first and hand second, the reverse of our
// tricks[hand][strain].
ddTableResults DdsTable(const Hands& hands) {
  ddTableDeal d{};
  for (Seat h = 0; h < 4; ++h)
    for (Suit s = 0; s < 4; ++s) d.cards[h][DdsSuit(s)] = DdsHolding(hands[h].mask[s]);
  ddTableResults table{};
  EXPECT_EQ(CalcDDtable(d, &table), RETURN_NO_FAULT);
  return table;
}

// DDS writes "4S*-EW-1" for E and W each sacrificing in 4S doubled; we write one entry a seat.
std::set<std::string> DdsParContracts(const parResultsDealer& par) {
  // A set makes the comparison independent of the order in which contracts are listed.
  std::set<std::string> out;
  for (int i = 0; i < par.number; ++i) {
    const std::string text = par.contracts[i];
    // The first dash ends the contract. A second one, as in "4S*-EW-1", is the minus sign of the
    // result and stays in rest.
    const auto dash = text.find('-');
    std::string head = text.substr(0, dash);
    const std::string rest = text.substr(dash + 1);
    const bool doubled = head.back() == '*';
    if (doubled) head.pop_back();
    // The asterisk is gone by now, so the last character is the strain and what remains after the
    // next pop is the level.
    const std::string strain = head.back() == 'N' ? "NT" : std::string(1, head.back());
    head.pop_back();
    std::size_t k = 0;
    while (k < rest.size() && std::strchr("NESW", rest[k]) != nullptr) ++k;
    for (std::size_t j = 0; j < k; ++j) {
      // "4S*-EW-1" has two seat letters, so k is 2 and the entries are "4SX-E-1" and "4SX-W-1".
      out.insert(head + strain + (doubled ? "X" : "") + "-" + rest[j] + rest.substr(k));
    }
  }
  return out;
}

// The program's numbered deals tabled by both solvers, ours on several threads. A few by
// default; set VEXOR_DDS_DEALS (for example to 200) for a long comparison.
std::int32_t DealsToCompare() {
  if (const char* text = std::getenv("VEXOR_DDS_DEALS")) {
    const long n = std::strtol(text, nullptr, 10);
    // Text that isn't a number gives 0, so it falls back to the default just as zero and negative
    // values do.
    if (n > 0) return static_cast<std::int32_t>(n);
  }
  return 2;
}

// Four threads take a strain each; twenty split every strain by leader, sharing a table.
TEST(DdsOracle, NumberedDealTablesOnSeveralThreads) {
  ParallelSolver byStrain(4);
  ParallelSolver byLeader(20);
  RandomState random;
  const std::int32_t count = DealsToCompare();
  for (std::int32_t n = 1; n <= count; ++n) {
    const Hands hands = DealFromNumber(random, n);
    const ddTableResults theirs = DdsTable(hands);
    for (ParallelSolver* pool : {&byStrain, &byLeader}) {
      const DoubleDummyTable ours = pool->table(hands);
      for (Seat h = 0; h < 4; ++h) {
        for (Strain s = kClubs; s <= kNotrump; ++s) {
          EXPECT_EQ(ours.tricks[h][s], theirs.resTable[DdsStrain(s)][h])
              << pool->threads() << " threads, deal " << n << " declarer " << SeatLetter(h) << " "
              << StrainShort(s);
        }
      }
    }
  }
}

TEST(DdsOracle, RandomPositionsOfOneToNineCards) {
  std::mt19937 rng(20240611);
  // One solver serves all positions, so anything it keeps from one must not spoil the next, which
  // has other cards and perhaps another trump.
  DoubleDummySolver solver;
  for (int i = 0; i < 72; ++i) {
    // The size runs from 1 to 9 and starts again, so 72 rounds give eight positions of each.
    const int n = 1 + i % 9;
    const DoubleDummyPosition p =
        RandomPosition(rng, n, static_cast<Strain>(rng() % 5), static_cast<Seat>(rng() % 4),
                       static_cast<int>(rng() % 4));
    EXPECT_EQ(solver.solve(p).tricks, DdsTricks(p))
        << PbnDealText(p.hands) << " trump " << p.trump << " to play " << p.toPlay;
  }
}

constexpr const char* kDeals[] = {
    "N:AT93.J2.Q732.J86 J82.A87.JT8.7432 KQ6.KT63.AK.AKT5 754.Q954.9654.Q9",
    "N:76.A97542.53.985 532.J83.A976.KQ7 AJT98.KT.QT4.643 KQ4.Q6.KJ82.AJT2",
    "N:Q97.T852.K94.AKQ J43.KQJ94.Q63.T5 KT82.73.AJ82.843 A65.A6.T75.J9762",
    "N:92.KQJT5.KQ75.65 T76543.7.8642.AJ KQJ8.A862.A93.97 A.943.JT.KQT8432",
};

TEST(DdsOracle, DealTablesAndParForEveryDealerAndVulnerability) {
  DoubleDummySolver solver;
  for (const char* pbn : kDeals) {
    const Hands hands = HandsFromPbn(pbn);
    const DoubleDummyTable ours = solver.table(hands);
    ddTableResults theirs = DdsTable(hands);
    for (Seat h = 0; h < 4; ++h) {
      for (Strain s = kClubs; s <= kNotrump; ++s) {
        EXPECT_EQ(ours.tricks[h][s], theirs.resTable[DdsStrain(s)][h])
            << pbn << " declarer " << SeatLetter(h) << " " << StrainShort(s);
      }
    }
    constexpr int kDdsVulnerability[4] = {0, 2, 3, 1};  // DDS: none, both, NS, EW
    for (Seat dealer = 0; dealer < 4; ++dealer) {
      for (Vulnerability v = kVulNone; v <= kVulBoth; ++v) {
        parResultsDealer par{};
        // On an error the test stops here, as par would hold no answer to compare.
        ASSERT_EQ(DealerPar(&theirs, &par, dealer, kDdsVulnerability[v]), RETURN_NO_FAULT);
        // Our par comes from our table and theirs from the DDS table. The two tables were compared
        // above, so if those checks passed, a difference here lies in the par calculation.
        const ParResult mine = CalcPar(ours, dealer, v);
        EXPECT_EQ(mine.score, par.score) << pbn << " dealer " << dealer << " vul " << v;
        EXPECT_EQ(std::set<std::string>(mine.contracts.begin(), mine.contracts.end()),
                  DdsParContracts(par))
            << pbn << " dealer " << dealer << " vul " << v;
      }
    }
  }
}

}  // namespace
}  // namespace vexor::testing
