#include "play/layout_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "play/declarer.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;

// South plays 4S. North AQ7 A76 KQ54 532, East 843 - AT962 AK874, South KJT95 JT98532 - 6,
// West 62 KQ4 J873 QJT9.
constexpr const char* kDeal =
    "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

double Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  double r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

void ExpectProbabilitiesSound(const LayoutModel& m) {
  for (Suit s = 0; s < 4; ++s) {
    double sum = 0;
    for (double p : m.lengthProbability[s]) {
      EXPECT_TRUE(std::isfinite(p));
      sum += p;
    }
    EXPECT_NEAR(sum, 1.0, 1e-9) << "suit " << s;
    for (double p : m.holdsProbability[s]) {
      EXPECT_TRUE(std::isfinite(p));
      EXPECT_GE(p, 0.0);
      EXPECT_LE(p, 1.0 + 1e-9);
    }
  }
}

TEST(LayoutModel, WithNothingKnownLengthsFollowTheWaysTheCardsCanLie) {
  // Before any card: 26 cards between the hidden hands, 13 each; every split of a suit with U
  // unseen cards has the chance C(U, n) C(26 - U, 13 - n) / C(26, 13).
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, ""});
  const Decision d = MakeDecision(p);
  const LayoutModel m = BuildLayoutModel(d, kEast, kWest, false);
  EXPECT_EQ(m.firstCards, 13);
  for (Suit s = 0; s < 4; ++s) {
    const int u = CountHolding(p.dealt[kEast].mask[s] | p.dealt[kWest].mask[s]);
    // Every split is a record until the suit's cap; past it splits are kept by their top cards.
    const int records = static_cast<int>(m.suits[s].records.size());
    if (u <= 7) {
      EXPECT_EQ(records, 1 << u) << s;
    }
    EXPECT_LE(records, kLayoutRecordCap[static_cast<std::size_t>(u)] + (1 << 5) * 14) << s;
    for (int n = 0; n <= 13; ++n) {
      const double expected = Binomial(u, n) * Binomial(26 - u, 13 - n) / Binomial(26, 13);
      EXPECT_NEAR(m.lengthProbability[s][static_cast<std::size_t>(n)], expected, 1e-9)
          << "suit " << s << " length " << n;
    }
  }
  ExpectProbabilitiesSound(m);
}

TEST(LayoutModel, AShownOutSuitHasOneRecord) {
  // Hearts are led; East shows out at once.
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "HK H6 S3 H2 CA C6 CQ C2", 2});
  ASSERT_EQ(p.play.seatToPlay, kEast);
  const Decision d = MakeDecision(p);
  struct Case {
    Seat first, second;
    int length;
  };
  // From North's side of the table East is the first hidden hand, from South's West is.
  for (const Case c : {Case{kEast, kWest, 0}, Case{kWest, kEast, 2}}) {
    const LayoutModel m = BuildLayoutModel(d, c.first, c.second, false);
    ASSERT_EQ(m.suits[kHearts].records.size(), 1u) << c.first;
    const LayoutRecord& r = m.suits[kHearts].records[0];
    EXPECT_EQ(r.length, c.length) << c.first;
    EXPECT_DOUBLE_EQ(r.weight, 1.0);
    EXPECT_DOUBLE_EQ(m.lengthProbability[kHearts][static_cast<std::size_t>(c.length)], 1.0);
    ExpectProbabilitiesSound(m);
  }
}

TEST(LayoutModel, AnAuctionNoHoldingFitsIsReadAsIfNothingWereKnown) {
  PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ"});
  // West "showed" seven spades, but only five are out.
  p.shown[kWest].suitMin[kSpades] = 7;
  const Decision d = MakeDecision(p);
  const LayoutModel m = BuildLayoutModel(d, kEast, kWest, false);
  const SuitLayouts& spades = m.suits[kSpades];
  ASSERT_EQ(spades.records.size(), 32u);
  for (const LayoutRecord& r : spades.records) EXPECT_DOUBLE_EQ(r.weight, 1.0);
  for (int n = 0; n <= 5; ++n) {
    EXPECT_DOUBLE_EQ(spades.lengthWeight[static_cast<std::size_t>(n)], Binomial(5, n));
  }
  ExpectProbabilitiesSound(m);
}

TEST(LayoutModel, AnHonourLedWhereTheTableLeadsLowIsLessLikely) {
  // West leads the club queen from QJT9: right from QJT9, wrong from Q962 (low is led).
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ"});
  const Decision d = MakeDecision(p);
  const int qjt9 = 0x400 | 0x200 | 0x100 | 0x80;
  const int q962 = 0x400 | 0x80 | 0x10 | 0x1;
  const double fromSequence = PlayLikelihood(d, kWest, kClubs, qjt9);
  const double fromLow = PlayLikelihood(d, kWest, kClubs, q962);
  ASSERT_GT(fromSequence, 0.0);
  ASSERT_GT(fromLow, 0.0);
  EXPECT_GT(fromSequence / fromLow, 3.0);
  // The queen itself weighs a tenth of a right lead from the low holding.
  EXPECT_LT(fromLow, 0.25);
}

TEST(LayoutModel, LengthsOutsideTheAuctionAreImpossible) {
  PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ"});
  p.shown[kWest].suitMax[kHearts] = 2;
  const Decision d = MakeDecision(p);
  EXPECT_EQ(PlayLikelihood(d, kWest, kHearts, 0x800 | 0x400 | 0x4), 0.0);
  EXPECT_EQ(PlayLikelihood(d, kWest, kHearts, 0x800 | 0x400), 1.0);
  const LayoutModel m = BuildLayoutModel(d, kEast, kWest, false);
  // East then holds at least one of the three hearts out.
  EXPECT_GT(m.lengthProbability[kHearts][1] + m.lengthProbability[kHearts][2] +
                m.lengthProbability[kHearts][3],
            0.999);
}

TEST(LayoutModel, TheDeclarersRulesReadTheOdds) {
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ C2 CA C6 D2 S5 D3 D4 HJ", 4});
  Decision d = MakeDecision(p);
  const LayoutModel m = BuildLayoutModel(d, d.v.left, d.v.right, false);
  LayoutOdds odds;
  FillLayoutOdds(m, odds);
  EXPECT_TRUE(odds.built);
  for (Suit s = 0; s < 4; ++s) {
    for (std::size_t n = 0; n < 14; ++n)
      EXPECT_EQ(odds.leftLength[s][n], m.lengthProbability[s][n]);
  }
  ExpectProbabilitiesSound(m);
}

TEST(LayoutModel, ADefendersModelKeepsOnlyHoldingsPartnersPlayFits) {
  // East defends; partner West led the club queen.
  const PlayPosition q = MakePosition({kDeal, "4S", kSouth, "CQ C2", 4});
  ASSERT_EQ(q.play.seatToPlay, kEast);
  const Decision d = MakeDecision(q);
  const LayoutModel m = BuildLayoutModel(d, kWest, kSouth, true);
  ExpectProbabilitiesSound(m);
  // Partner's queen lead is consistent with the touching honours it holds.
  EXPECT_TRUE(PartnerHoldingConsistent(d, kClubs, 0x400 | 0x200 | 0x100 | 0x80));
  // The same decision always builds the same model.
  const LayoutModel again = BuildLayoutModel(d, kWest, kSouth, true);
  EXPECT_EQ(m.lengthProbability, again.lengthProbability);
}

}  // namespace
}  // namespace vexor
