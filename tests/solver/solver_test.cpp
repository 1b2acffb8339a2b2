/*
 * Checks the double dummy solver in several independent ways: against known trick counts, against
 * an exhaustive minimax, and against itself after a change that must not alter the answer.
 * ReferenceSolver tries every legal card, so it is used on hands of at most four cards; longer
 * hands rely on symmetry or on comparing two solves. Several tests put many positions through one
 * DoubleDummySolver, because what it keeps between calls must not distort later answers. Others
 * fix how deadlines, refused positions and whole-deal tables behave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solver_fixture.hpp"

namespace vexor::testing {
namespace {

// Plain minimax over every legal card: slow, but too simple to be wrong. North-South's tricks
// from the current position on.
class ReferenceSolver {
 public:
  explicit ReferenceSolver(const DoubleDummyPosition& p) : hands_(p.hands), trump_(p.trump) {
    for (int i = 0; i < p.trickCount; ++i) trick_.push_back(p.trick[static_cast<std::size_t>(i)]);
    leader_ = p.trickLeader();
  }
  // Tricks for the side of the seat to play, as the solver counts them.
  int solve(Seat toPlay) {
    const int ns = northSouthTricks(leader_);
    // The seat to play has not yet played to the current trick, so its card count equals the
    // tricks still to be won, this one included. If East has one card left and ns is 1, East-West
    // get 1 - 1 = 0.
    const int left = hands_[toPlay].length();
    return SideOf(toPlay) == 0 ? ns : left - ns;
  }

 private:
  // Here w is the best card so far and c a later one, so the order of the arguments matters: a
  // card of another suit wins only as a trump, and a discard loses whatever its rank.
  bool beats(Card c, Card w) const {
    if (c.suit == w.suit) return c.bit > w.bit;
    return trump_ != kNotrump && c.suit == trump_;
  }
  // Takes the seat that led the current trick; the seat to play follows from the size of trick_. A
  // call leaves hands_ and trick_ as it found them, and the loop over cards depends on that.
  int northSouthTricks(Seat leader) {
    const int played = static_cast<int>(trick_.size());
    if (played == 4) {
      int win = 0;
      for (int i = 1; i < 4; ++i) {
        if (beats(trick_[static_cast<std::size_t>(i)], trick_[static_cast<std::size_t>(win)])) {
          win = i;
        }
      }
      // win counts seats from the leader, and & 3 wraps round the table: leader 3 with win 2 gives
      // 5 & 3 = seat 1.
      const Seat winner = (leader + win) & 3;
      // The next trick starts from an empty trick_, but the caller still has to pop the fourth
      // card it pushed, so the four cards are put back before returning.
      const std::vector<Card> saved = trick_;
      trick_.clear();
      // After a complete trick all hands are equally long, so an empty hand for the winner means
      // the play is over.
      const int rest = hands_[winner].length() == 0 ? 0 : northSouthTricks(winner);
      trick_ = saved;
      return rest + (SideOf(winner) == 0 ? 1 : 0);
    }
    const Seat seat = (leader + played) & 3;
    CardSet& hand = hands_[seat];
    const bool mustFollow = played > 0 && hand.count[trick_[0].suit] > 0;
    // Both start values lie outside the 0 to 13 tricks possible, so the first legal card replaces
    // them. North-South seats maximise and East-West seats minimise the same North-South count.
    int best = SideOf(seat) == 0 ? -1 : 99;
    for (int s = 0; s < 4; ++s) {
      if (mustFollow && s != trick_[0].suit) continue;
      for (int r = 0; r < 13; ++r) {
        const Card c = MakeCard(s, r);
        if (!hand.holds(c)) continue;
        // hand refers into hands_, so the recursion sees the card gone; mustFollow was fixed
        // before the removal and stays right for every card tried.
        hand.remove(c);
        trick_.push_back(c);
        const int v = northSouthTricks(leader);
        trick_.pop_back();
        hand.add(c);
        best = SideOf(seat) == 0 ? std::max(best, v) : std::min(best, v);
      }
    }
    return best;
  }

  Hands hands_;
  Strain trump_;
  Seat leader_;
  std::vector<Card> trick_;
};

struct KnownPosition {
  const char* what;
  const char* pbn;
  Strain trump;
  Seat toPlay;
  const char* trick;
  int tricks;
};

TEST(SolveDoubleDummy, KnownPositions) {
  const KnownPosition cases[] = {
      {"the led ace wins", "N:A... 2... 3... .A..", kNotrump, kNorth, "", 1},
      {"the ace is ruffed", "N:A... 2... 3... .2..", kHearts, kNorth, "", 0},
      {"the defender ruffs partner's loser", "N:.A.. 2... .3.. .2..", kSpades, kWest, "", 1},
      {"a finesse that works", "N:AQ... .32.. 32... K4...", kNotrump, kSouth, "", 2},
      {"a finesse that fails", "N:AQ... K4... 32... .32..", kNotrump, kSouth, "", 1},
      {"cashing the ace sets up the king", "N:AQ... .32.. 32... K4...", kNotrump, kNorth, "", 1},
      {"third hand finesses the queen", "N:AQ... .32.. 2... K...", kNotrump, kNorth, "S3 S4", 2},
      {"a discard cannot win", "N:.2.. - - -", kNotrump, kNorth, "SA SK SQ", 0},
      {"fourth hand cannot beat the trump", "N:- A... - -", kHearts, kEast, "H2 H3 H4", 0},
      {"one card each: the ruff wins", "N:.2.. A... 3... 4...", kHearts, kEast, "", 0},
  };
  for (const auto& c : cases) {
    const DoubleDummyPosition p = MakePosition(c.pbn, c.trump, c.toPlay, c.trick);
    ASSERT_EQ(CheckDoubleDummyPosition(p), "") << c.what;
    const DoubleDummyResult r = SolveDoubleDummy(p);
    EXPECT_FALSE(r.outOfTime) << c.what;
    EXPECT_FALSE(r.invalid) << c.what;
    EXPECT_EQ(r.tricks, c.tricks) << c.what;
  }
}

// Positions that the bounds at a trick's start settle before any card is tried, and positions
// just outside a bound where the search must still find the answer.
struct BoundCase {
  const char* what;
  const char* pbn;
  Strain trump;
  Seat toPlay;
  bool settledAtOnce;
};

TEST(TrickStartBounds, SettleWhereTheyHoldAndStayExactWhereTheyDoNot) {
  // The third and last cases differ in the king's company. A2 opposite K3 takes 2 tricks. Opposite
  // the bare king it takes 1: either the ace drops the king and the 2 loses to East's 5, or the
  // king wins and the diamond 2 runs into West's ace.
  const BoundCase cases[] = {
      {"whichever defender wins the first trick cashes the rest", "N:2.2.2. AKQ... 3.3.3. .AK.A.",
       kNotrump, kNorth, true},
      {"the lead goes to the defender with fewer winners", "N:2.32.. AKQ... ..2.AK .A..QJ",
       kNotrump, kNorth, false},
      {"ace and king split, a small card beside each", "N:A2... 54... K3... 76...", kNotrump,
       kNorth, true},
      {"the split top cards run the leader's long suit", "N:A432... 76.54.. K5.32.. 98.AK..",
       kNotrump, kNorth, true},
      {"a bare king blocks the suit", "N:A2... 54... K..2. 7..A.", kNotrump, kNorth, false},
  };
  for (const auto& c : cases) {
    const DoubleDummyPosition p = MakePosition(c.pbn, c.trump, c.toPlay);
    ASSERT_EQ(CheckDoubleDummyPosition(p), "") << c.what;
    // A new solver for each case, so that knowledge kept from an earlier one cannot be the reason
    // that nodes() is zero.
    DoubleDummySolver solver;
    EXPECT_EQ(solver.solve(p).tricks, ReferenceSolver(p).solve(p.toPlay)) << c.what;
    if (c.settledAtOnce) {
      EXPECT_EQ(solver.nodes(), 0u) << c.what;
    }
  }
}

TEST(SolveDoubleDummy, AgreesWithPlainMinimaxOnSmallPositions) {
  std::mt19937 rng(7);
  DoubleDummySolver solver;  // one solver for all: what it keeps must stay sound
  for (int i = 0; i < 240; ++i) {
    const int n = 1 + i % 4;
    const DoubleDummyPosition p =
        RandomPosition(rng, n, static_cast<Strain>(rng() % 5), static_cast<Seat>(rng() % 4),
                       static_cast<int>(rng() % 4));
    ReferenceSolver reference(p);
    const int expected = reference.solve(p.toPlay);
    EXPECT_EQ(solver.solve(p).tricks, expected)
        << PbnDealText(p.hands) << " trump " << p.trump << " to play " << p.toPlay;
    EXPECT_EQ(SolveDoubleDummy(p).tricks, expected);
    // A guess, however wrong, only changes how long it takes.
    const int guess = static_cast<int>(rng() % 16) - 1;
    // The guess ranges from -1 to 14, so it can fall below zero or above the 4 tricks at most at
    // stake here.
    EXPECT_EQ(solver.solve(p, {}, guess).tricks, expected) << "guess " << guess;
  }
}

// A solver keeps what it learnt while the trump stays the same: many unrelated positions in a
// row must still be answered exactly, as a sampling search asks them.
TEST(SolveDoubleDummy, KeptKnowledgeStaysSoundAcrossPositionsOfOneTrump) {
  std::mt19937 rng(23);
  for (const Strain trump : {kNotrump, kHearts}) {
    // The 120 positions must share this solver: one made inside the inner loop would have nothing
    // kept to test.
    DoubleDummySolver solver;
    for (int i = 0; i < 120; ++i) {
      const DoubleDummyPosition p = RandomPosition(
          rng, 2 + i % 3, trump, static_cast<Seat>(rng() % 4), static_cast<int>(rng() % 4));
      ReferenceSolver reference(p);
      EXPECT_EQ(solver.solve(p).tricks, reference.solve(p.toPlay)) << PbnDealText(p.hands);
    }
  }
}

// Turning the table a seat, or renaming suits (keeping trumps), changes nothing.
TEST(SolveDoubleDummy, SymmetricUnderRotationAndSuitRenaming) {
  std::mt19937 rng(11);
  DoubleDummySolver solver;
  for (int i = 0; i < 24; ++i) {
    const DoubleDummyPosition p =
        RandomPosition(rng, 5 + i % 3, static_cast<Strain>(i % 5), static_cast<Seat>(i % 4), i % 4);
    const int tricks = solver.solve(p).tricks;

    DoubleDummyPosition rotated = p;
    // The trick needs no change, since its cards are stored in order of play, not by seat. The
    // answer counts for the side to play, so it stays equal although that side is now the other
    // pair.
    for (Seat s = 0; s < 4; ++s) rotated.hands[NextSeat(s)] = p.hands[s];
    rotated.toPlay = NextSeat(p.toPlay);
    EXPECT_EQ(solver.solve(rotated).tricks, tricks);

    // Swap two suits that are not trumps.
    std::vector<Suit> plain;
    // A trump suit leaves three suits and notrump leaves four, so plain[0] and plain[1] exist.
    for (Suit s = 0; s < 4; ++s)
      if (s != p.trump) plain.push_back(s);
    const Suit a = plain[0];
    const Suit b = plain[1];
    DoubleDummyPosition renamed = p;
    for (auto& hand : renamed.hands) {
      // Mask and count move together, because a position whose counts do not match its masks is
      // refused.
      std::swap(hand.mask[a], hand.mask[b]);
      std::swap(hand.count[a], hand.count[b]);
    }
    for (int k = 0; k < p.trickCount; ++k) {
      Card& c = renamed.trick[static_cast<std::size_t>(k)];
      if (c.suit == a || c.suit == b) c.suit = c.suit == a ? b : a;
    }
    EXPECT_EQ(solver.solve(renamed).tricks, tricks);
  }
}

// A long clock-driven search: every call to the clock moves it on a millisecond.
DoubleDummyPosition HardPosition() {
  return MakePosition("N:AJ93.KQ4.T82.Q76 Q54.JT9.AK3.K943 K876.A65.J94.AJ8 T2.8732.Q765.T52",
                      kNotrump, kEast);
}

TEST(SolveDoubleDummy, DeadlineAlreadyPassedGivesUpAtOnce) {
  int calls = 0;
  // A clock reading equal to the deadline already counts as passed: 500 against 500 stops here,
  // while 10 against 11 in a later test does not.
  SolveLimits limits{[&] {
                       ++calls;
                       return std::int64_t{500};
                     },
                     500};
  const DoubleDummyResult r = SolveDoubleDummy(HardPosition(), limits);
  EXPECT_TRUE(r.outOfTime);
  EXPECT_EQ(r.tricks, 0);
  EXPECT_EQ(calls, 1);
}

TEST(SolveDoubleDummy, DeadlinePassingDuringTheSearchStopsIt) {
  std::int64_t now = 0;
  // The readings go 0, 1, 2, 3, so the first three fall before the deadline and the fourth reaches
  // it.
  SolveLimits limits{[&] { return now++; }, 3};
  DoubleDummySolver solver;
  const DoubleDummyResult r = solver.solve(HardPosition(), limits);
  EXPECT_TRUE(r.outOfTime);
  EXPECT_EQ(r.tricks, 0);
  // What the solver kept from the abandoned search does not spoil the next answer.
  const DoubleDummyResult again = solver.solve(HardPosition());
  EXPECT_FALSE(again.outOfTime);
  EXPECT_EQ(again.tricks, SolveDoubleDummy(HardPosition()).tricks);
}

TEST(SolveDoubleDummy, ClockThatStandsStillNeverRunsOut) {
  SolveLimits limits{[] { return std::int64_t{10}; }, 11};
  const DoubleDummyPosition p = MakePosition("N:AQ... .32.. 32... K4...", kNotrump, kSouth);
  const DoubleDummyResult r = SolveDoubleDummy(p, limits);
  EXPECT_FALSE(r.outOfTime);
  EXPECT_EQ(r.tricks, 2);
}

TEST(SolveDoubleDummy, RefusesPositionsThatCannotArise) {
  struct Bad {
    const char* what;
    DoubleDummyPosition position;
  };
  DoubleDummyPosition twice = MakePosition("N:AQ... .32.. 32... K4...", kNotrump, kSouth);
  // East swaps a heart for a spade North already holds, so all hands keep two cards and only the
  // repeated card breaks the rules.
  twice.hands[kEast].add(MakeCard(kSpades, 12));
  twice.hands[kEast].remove(MakeCard(kHearts, 0));
  DoubleDummyPosition onTable = MakePosition("N:AQ... .32.. 2... K...", kNotrump, kNorth, "SQ S4");
  DoubleDummyPosition lengths = MakePosition("N:AQ... .32.. 32... K...", kNotrump, kSouth);
  // West plays a heart to the spade lead while still holding the king of spades.
  DoubleDummyPosition revoke = MakePosition("N:AQ... .32.. 2... K...", kNotrump, kNorth, "S3 H4");
  DoubleDummyPosition empty;
  DoubleDummyPosition badTrump = MakePosition("N:A... 2... 3... 4...", kNotrump, kNorth);
  badTrump.trump = 7;
  DoubleDummyPosition damaged = MakePosition("N:A... 2... 3... 4...", kNotrump, kNorth);
  damaged.hands[kNorth].count[kSpades] = 3;
  const Bad cases[] = {{"a card in two hands", twice},       {"a trick card still held", onTable},
                       {"hands of unequal length", lengths}, {"a revoke in the trick", revoke},
                       {"no cards at all", empty},           {"no such trump", badTrump},
                       {"counts that lie", damaged}};
  for (const auto& c : cases) {
    EXPECT_NE(CheckDoubleDummyPosition(c.position), "") << c.what;
    const DoubleDummyResult r = SolveDoubleDummy(c.position);
    EXPECT_TRUE(r.invalid) << c.what;
    EXPECT_EQ(r.tricks, 0) << c.what;
  }
}

TEST(SolveDealTable, OneSuitToEachHand) {
  // North all spades, East all hearts, South all diamonds, West all clubs: whoever holds the
  // trumps takes every trick; at notrump the opening leader runs his suit.
  const Hands hands =
      HandsFromPbn("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432");
  const DoubleDummyTable table = SolveDealTable(hands);
  constexpr std::array<Seat, 4> kHolder = {kWest, kSouth, kEast, kNorth};  // of C D H S
  for (Seat declarer = 0; declarer < 4; ++declarer) {
    for (Strain s = kClubs; s <= kSpades; ++s) {
      // For clubs kHolder gives West, so East and West make 13 as declarer and North and South
      // make 0.
      EXPECT_EQ(table.tricks[declarer][s], ArePartners(declarer, kHolder[s]) ? 13 : 0);
    }
    EXPECT_EQ(table.tricks[declarer][kNotrump], 0);
  }
}

TEST(SolveDealTable, TurnsWithTheTable) {
  const Hands hands =
      HandsFromPbn("N:Q97.T852.K94.AKQ J43.KQJ94.Q63.T5 KT82.73.AJ82.843 A65.A6.T75.J9762");
  Hands turned{};
  for (Seat s = 0; s < 4; ++s) turned[NextSeat(s)] = hands[s];
  const DoubleDummyTable a = SolveDealTable(hands);
  const DoubleDummyTable b = SolveDealTable(turned);
  for (Seat s = 0; s < 4; ++s) EXPECT_EQ(b.tricks[NextSeat(s)], a.tricks[s]);
  // Declarer and partner face the same defence from opposite sides: totals stay within 13.
  for (Seat s = 0; s < 4; ++s) {
    for (Strain t = 0; t <= kNotrump; ++t) {
      EXPECT_LE(a.tricks[s][t], 13);
      EXPECT_GE(a.tricks[s][t], 0);
    }
  }
}

TEST(SolveDealTable, RefusesUnevenOrRepeatedHands) {
  // West is one card short here; the K4 further down evens the hands at two each, and the check
  // accepts them.
  Hands hands = HandsFromPbn("N:AQ... .32.. 32... K...");
  EXPECT_NE(CheckTableHands(hands), "");
  EXPECT_EQ(SolveDealTable(hands), DoubleDummyTable{});
  // Equal lengths are not enough: four empty hands are refused as well.
  EXPECT_NE(CheckTableHands(Hands{}), "");
  EXPECT_EQ(CheckTableHands(HandsFromPbn("N:AQ... .32.. 32... K4...")), "");
}

}  // namespace
}  // namespace vexor::testing
