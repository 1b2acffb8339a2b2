/*
 * Checks contract scoring against a second, trick-by-trick calculation and against a few contracts
 * worked out part by part. LawsScore values each trick separately, and the exhaustive test runs it
 * beside ScoreContract and ContractScoreTotal over the whole range of levels, strains, doublings,
 * vulnerabilities and trick counts. The other tests pin what a total cannot show: which part the
 * points land in, the undertrick ladder, bad input, a redoubled mark on its own, and honours.
 * ScoreContract is called in two forms, with tricks over or under the contract, or with a Contract
 * and the tricks taken.
 */
#include "scoring/contract_score.hpp"

#include <gtest/gtest.h>

namespace vexor {
namespace {

// The Laws' scoring table written out trick by trick, independently of the closed formulas the
// scorer uses: every odd trick, overtrick and undertrick is valued on its own and summed.
int LawsScore(int level, Strain strain, int doubling, bool vulnerable, int tricks) {
  // The factor 1, 2 or 4 applies to the contract's own tricks only. Overtricks and undertricks are
  // multiplied by `doubling` itself, because their tables already hold the doubled values and a
  // redouble is twice that.
  const int multiplier = doubling == 0 ? 1 : doubling == 1 ? 2 : 4;
  const int needed = level + 6;
  if (tricks < needed) {
    int penalty = 0;
    for (int k = 1; k <= needed - tricks; ++k) {
      if (doubling == 0) {
        penalty += vulnerable ? 100 : 50;
      } else if (vulnerable) {
        penalty += (k == 1 ? 200 : 300) * doubling;
      } else {
        // Down four, doubled and not vulnerable, sums 100 + 200 + 200 + 300 = 800; redoubled it is
        // 1600.
        penalty += (k == 1 ? 100 : k <= 3 ? 200 : 300) * doubling;
      }
    }
    return -penalty;
  }
  const bool minor = strain == kClubs || strain == kDiamonds;
  int contractPoints = 0;
  for (int k = 1; k <= level; ++k) {
    // Only the first notrump trick is worth 40, so 3NT gives 40 + 30 + 30 = 100 and just reaches
    // game.
    const int odd = minor ? 20 : (strain == kNotrump && k == 1) ? 40 : 30;
    contractPoints += odd * multiplier;
  }
  int overtrickPoints = 0;
  for (int k = 1; k <= tricks - needed; ++k) {
    overtrickPoints += doubling == 0 ? (minor ? 20 : 30) : (vulnerable ? 200 : 100) * doubling;
  }
  // Game is judged on the points after doubling but without overtricks: 2C redoubled has 2 * 20 *
  // 4 = 160 and earns it, while 1C redoubled has 80 and gets the part score's 50.
  int bonus = contractPoints >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) bonus += vulnerable ? 750 : 500;
  if (level == 7) bonus += vulnerable ? 1500 : 1000;
  const int insult = doubling == 1 ? 50 : doubling == 2 ? 100 : 0;
  return contractPoints + overtrickPoints + bonus + insult;
}

TEST(ScoreContract, EveryContractDoublingVulnerabilityAndTrickCountScoresAsTheLawsSay) {
  for (int level = 1; level <= 7; ++level) {
    for (Strain strain = kClubs; strain <= kNotrump; ++strain) {
      for (int doubling = 0; doubling <= 2; ++doubling) {
        for (bool vulnerable : {false, true}) {
          for (int tricks = 0; tricks <= 13; ++tricks) {
            const ContractScore s = ScoreContract(level, strain, doubling >= 1, doubling >= 2,
                                                  OverUnder(level, tricks), vulnerable);
            const int expected = LawsScore(level, strain, doubling, vulnerable, tricks);
            // ASSERT ends the test at the first mismatch, so one wrong rule does not flood the log
            // with failures from the 2940 combinations.
            ASSERT_EQ(s.total(), expected)
                << level << StrainLetter(strain) << std::string(doubling, 'X')
                << (vulnerable ? " vul " : " nv ") << tricks << " tricks";
            // The card play's one-number form (its search and par) must agree.
            ASSERT_EQ(ContractScoreTotal(level, strain, doubling, tricks, vulnerable), expected);
            // A failed contract scores nothing but its penalty; a made one has no penalty.
            if (expected < 0) {
              // A made contract is always positive, so the sign alone tells the outcomes apart.
              // Comparing the whole struct also catches a stray bonus.
              ASSERT_EQ(s, ContractScore{.undertrickPenalty = -expected});
            } else {
              ASSERT_EQ(s.undertrickPenalty, 0);
              ASSERT_GT(s.gameBonus + s.partScoreBonus, 0);
            }
          }
        }
      }
    }
  }
}

TEST(ContractScoreTotal, NoContractScoresNothing) {
  // Thirteen tricks would earn points if level 0 or 8 were let through, so zero shows that the
  // level was refused.
  EXPECT_EQ(ContractScoreTotal(0, kSpades, 0, 13, false), 0);
  EXPECT_EQ(ContractScoreTotal(8, kNotrump, 0, 13, true), 0);
}

// overUnder counts from level + 6 and is negative when down. In parts, only the fields expected to
// be nonzero are named.
struct KeyScore {
  const char* name;
  int level;
  Strain strain;
  int doubling;
  bool vulnerable;
  int overUnder;
  ContractScore parts;
};

TEST(ScoreContract, KeyContractsFillTheRightParts) {
  // The last row is the largest penalty: the first undertrick costs 200 and the other twelve 300
  // each, 3800 in all, doubled again by the redouble to 7600.
  const KeyScore cases[] = {
      {"1NT=", 1, kNotrump, 0, false, 0, {.trickScore = 40, .partScoreBonus = 50}},
      {"3NT=", 3, kNotrump, 0, false, 0, {.trickScore = 100, .gameBonus = 300}},
      {"3NT= vul", 3, kNotrump, 0, true, 0, {.trickScore = 100, .gameBonus = 500}},
      {"4HX+1 vul",
       4,
       kHearts,
       1,
       true,
       1,
       {.trickScore = 240, .overtrickScore = 200, .gameBonus = 500, .doubledBonus = 50}},
      {"1CXX=",
       1,
       kClubs,
       2,
       false,
       0,
       {.trickScore = 80, .partScoreBonus = 50, .redoubledBonus = 100}},
      {"2CXX=",
       2,
       kClubs,
       2,
       false,
       0,
       {.trickScore = 160, .gameBonus = 300, .redoubledBonus = 100}},
      {"7NTXX= vul",
       7,
       kNotrump,
       2,
       true,
       0,
       {.trickScore = 880, .gameBonus = 500, .slamBonus = 1500, .redoubledBonus = 100}},
      {"6C=", 6, kClubs, 0, false, 0, {.trickScore = 120, .gameBonus = 300, .slamBonus = 500}},
      {"3DXX+2 nv",
       3,
       kDiamonds,
       2,
       false,
       2,
       {.trickScore = 240, .overtrickScore = 400, .gameBonus = 300, .redoubledBonus = 100}},
      {"7NTXX-13 vul", 7, kNotrump, 2, true, -13, {.undertrickPenalty = 7600}},
  };
  for (const auto& c : cases) {
    const ContractScore s = ScoreContract(c.level, c.strain, c.doubling >= 1, c.doubling >= 2,
                                          c.overUnder, c.vulnerable);
    // Comparing parts catches points put in the wrong field even when the sum is right; the
    // total() checks below cover the sum.
    EXPECT_EQ(s, c.parts) << c.name;
  }
  EXPECT_EQ(ScoreContract(4, kHearts, true, false, 1, true).total(), 990);
  EXPECT_EQ(ScoreContract(1, kClubs, true, true, 0, false).total(), 230);
  EXPECT_EQ(ScoreContract(2, kClubs, true, true, 0, false).total(), 560);
  EXPECT_EQ(ScoreContract(7, kNotrump, true, true, 0, true).total(), 2980);
  // The worst penalty still fits the signed 16-bit field the records keep.
  EXPECT_LE(ScoreContract(7, kNotrump, true, true, -13, true).undertrickPenalty, 32767);
}

TEST(ScoreContract, DoubledUndertricksFollowTheLadder) {
  // These are running totals, not the price of each trick: the steps are 100, 200, 200, 300, 300
  // here and 200, then 300 each, when vulnerable. Entry down - 1 belongs to `down` undertricks.
  const int notVulnerable[] = {100, 300, 500, 800, 1100};
  const int vulnerable[] = {200, 500, 800, 1100, 1400};
  for (int down = 1; down <= 5; ++down) {
    EXPECT_EQ(UndertrickPenalty(down, 1, false), notVulnerable[down - 1]) << down;
    EXPECT_EQ(UndertrickPenalty(down, 1, true), vulnerable[down - 1]) << down;
    EXPECT_EQ(UndertrickPenalty(down, 2, false), 2 * notVulnerable[down - 1]) << down;
    EXPECT_EQ(UndertrickPenalty(down, 2, true), 2 * vulnerable[down - 1]) << down;
  }
}

TEST(ScoreContract, PassedOutOrMalformedContractsScoreNothing) {
  EXPECT_EQ(ScoreContract(0, kSpades, true, true, 3, true), ContractScore{});
  EXPECT_EQ(ScoreContract(8, kSpades, false, false, 0, false), ContractScore{});
  EXPECT_EQ(ScoreContract(3, 5, false, false, 0, false), ContractScore{});
  // Ten tricks would make 4H, so only the missing declarer can bring this score to nothing.
  Contract noDeclarer{4, kHearts, false, false, kNoSeat};
  EXPECT_EQ(ScoreContract(noDeclarer, 10, false), ContractScore{});
  // Impossible trick counts are held to what thirteen tricks allow.
  EXPECT_EQ(ScoreContract(1, kClubs, false, false, 40, false),
            ScoreContract(1, kClubs, false, false, 6, false));
  // A level 1 contract needs 7 tricks, so its result can only lie between -7 (no tricks) and +6
  // (all thirteen).
  EXPECT_EQ(ScoreContract(1, kClubs, false, false, -40, false),
            ScoreContract(1, kClubs, false, false, -7, false));
}

TEST(ScoreContract, RedoubledMarkAloneScoresAsRedoubled) {
  // The four results cover a penalty past the first undertrick, a single undertrick, an exact make
  // and overtricks.
  for (int overUnder : {-5, -1, 0, 2}) {
    for (bool vulnerable : {false, true}) {
      EXPECT_EQ(ScoreContract(2, kSpades, false, true, overUnder, vulnerable),
                ScoreContract(2, kSpades, true, true, overUnder, vulnerable))
          << overUnder << vulnerable;
    }
  }
  const Contract markOnly{3, kNotrump, false, true, kEast};
  const Contract both{3, kNotrump, true, true, kEast};
  // This overload takes tricks won, not the difference: 7 tricks put 3NT down two, and 10 make it
  // with one over.
  EXPECT_EQ(ScoreContract(markOnly, 7, true), ScoreContract(both, 7, true));
  EXPECT_EQ(ScoreContract(markOnly, 10, false), ScoreContract(both, 10, false));
}

// The other suits and seats stay empty, so a bonus can only come from this one holding.
Hands HandsWith(Seat seat, Suit suit, int mask) {
  Hands hands{};
  hands[seat].mask[suit] = mask;
  return hands;
}

TEST(HonoursBonus, FourAcesAtNotrumpAndTrumpHonoursInOneHand) {
  Hands aces{};
  for (Suit s = 0; s < 4; ++s) aces[kEast].mask[s] = kAceBit;
  // The last argument is the side the bonus is counted for, 0 for North-South and 1 for East-West.
  // East's aces are therefore +150 for side 1 and -150 for side 0.
  EXPECT_EQ(HonoursBonus(aces, kNotrump, 1), 150);
  EXPECT_EQ(HonoursBonus(aces, kNotrump, 0), -150);
  EXPECT_EQ(HonoursBonus(aces, kSpades, 1), 0);  // aces alone are no trump honours

  // Each mask has one bit per rank, with the ace at bit 12 and the ten at bit 8.
  const int akqjt = 0x1F00, akqj = 0x1E00, akq = 0x1C00, kqjt9 = 0x0F80;
  EXPECT_EQ(HonoursBonus(HandsWith(kSouth, kHearts, akqjt), kHearts, 0), 150);
  // Bit 0 adds the lowest trump, a fifth card that is no honour, so the bonus stays at 100. The
  // nine in kqjt9 below is the same test from the other end.
  EXPECT_EQ(HonoursBonus(HandsWith(kSouth, kHearts, akqj | 1), kHearts, 0), 100);
  EXPECT_EQ(HonoursBonus(HandsWith(kSouth, kHearts, kqjt9), kHearts, 0), 100);
  EXPECT_EQ(HonoursBonus(HandsWith(kSouth, kHearts, akq), kHearts, 0), 0);
  // Four trump honours with a defender: 100 to the defenders.
  EXPECT_EQ(HonoursBonus(HandsWith(kWest, kHearts, akqj), kHearts, 0), -100);
  EXPECT_EQ(HonoursBonus(HandsWith(kWest, kHearts, akqj), kSpades, 0), 0);
  EXPECT_EQ(HonoursBonus(Hands{}, kNotrump, 0), 0);
}

}  // namespace
}  // namespace vexor
