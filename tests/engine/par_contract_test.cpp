// The contract the dealt cards are worth: the point thresholds of each level, the order in
// which strains are tried, and the higher of the two sides' estimates.

#include "engine/par_contract.hpp"

#include <gtest/gtest.h>

#include "model/deal.hpp"

namespace vexor {
namespace {

Hands Deal(std::string_view pbn) {
  const PbnDealParse parsed = ParsePbnDeal(pbn);
  EXPECT_TRUE(parsed.ok()) << pbn << ": " << parsed.error;
  return parsed.hands;
}

constexpr int kNS = 0;
constexpr int kEW = 1;

TEST(ParContract, EachSidesEstimate) {
  struct Case {
    const char* what;
    const char* deal;
    int side;
    std::optional<ParEstimate> expected;
  };
  const Case cases[] = {
      // 26 high-card points and 2 distribution points: 28 reaches 25 but not 29.
      {"nine spades, 28 points", "N:AKQ76.K32.Q32.32 - 5432.A54.K654.AJ -", kNS,
       ParEstimate{4, kSpades, kNS}},
      // 27 high-card points, 4-3-3-3 and 3-4-3-3, both majors stopped.
      {"balanced 27", "N:AK32.K32.KQ2.A32 - 654.A654.J43.K54 -", kNS,
       ParEstimate{3, kNotrump, kNS}},
      // 29 high-card points reach four notrump, which stays at the game.
      {"balanced 29", "N:AK32.K32.KQ2.A32 - 654.AQ54.J43.K54 -", kNS,
       ParEstimate{3, kNotrump, kNS}},
      // 35 reach six notrump, a slam, which stays.
      {"balanced 35", "N:AK32.KQ2.KQ2.A32 - Q54.A654.AJ3.K54 -", kNS,
       ParEstimate{6, kNotrump, kNS}},
      // Hearts unstopped: no notrump, and no fit either.
      {"no fit, a suit unstopped", "N:AK32.32.AKQ2.A32 - Q54.654.J43.KQ54 -", kNS, std::nullopt},
      // A fit but too few points for any level.
      {"nine spades, 14 points", "N:AQ765.432.432.32 - K432.765.765.A54 -", kNS, std::nullopt},
      // The East-West pair is read from East and West.
      {"East-West", "N:- AKQ76.K32.Q32.32 - 5432.A54.K654.AJ", kEW, ParEstimate{4, kSpades, kEW}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EstimateSideParContract(Deal(c.deal), c.side), c.expected) << c.what;
  }
}

TEST(ParContract, ALaterStrainReplacesAnEarlierOneOnlyWhenWorthMore) {
  struct Case {
    const char* what;
    const char* deal;
    ParEstimate expected;
  };
  const Case cases[] = {
      // Eight spades and eight hearts at the same level: spades came first.
      {"both majors", "N:AK32.AK32.K32.32 - Q654.Q654.A54.A4 -", {5, kSpades, kNS}},
      // Four hearts (120) beat two notrump (80).
      {"major over notrump", "N:A32.AK432.K32.32 - K54.J765.A54.Q54 -", {4, kHearts, kNS}},
      // Five notrump (160) beat five hearts (150) before notrump stops at the game.
      {"notrump compared at five", "N:A32.AK432.K32.K2 - K54.Q765.A54.A43 -", {3, kNotrump, kNS}},
      // Five diamonds (100) do not beat three notrump (100), which came first.
      {"notrump over the minor", "N:A32.A32.KQ432.32 - K654.K54.A765.A4 -", {3, kNotrump, kNS}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EstimateSideParContract(Deal(c.deal), kNS), c.expected) << c.what;
  }
}

TEST(ParContract, TheHigherSideWinsAndNorthSouthOnEqualCodes) {
  // North-South four spades; East-West, with the other 14 points, are worth nothing.
  const Hands ns = Deal("N:AKQ76.K32.Q32.32 JT98.QJT9.AJT.KQ 5432.A54.K654.AJ .876.987.T987654");
  EXPECT_EQ(EstimateSideParContract(ns, kEW), std::nullopt);
  EXPECT_EQ(EstimateParContract(ns), (ParEstimate{4, kSpades, kNS}));
  // The same cards turned a seat: now East-West hold them.
  const Hands ew = Deal("N:.876.987.T987654 AKQ76.K32.Q32.32 JT98.QJT9.AJT.KQ 5432.A54.K654.AJ");
  EXPECT_EQ(EstimateParContract(ew), (ParEstimate{4, kSpades, kEW}));
  // The same estimate for both sides (each pair given the same cards): North-South's.
  Hands both{};
  both[kNorth] = both[kEast] = ParsePbnHand("AK32.K32.KQ2.A32").hands[0];
  both[kSouth] = both[kWest] = ParsePbnHand("654.A654.J43.K54").hands[0];
  EXPECT_EQ(EstimateParContract(both), (ParEstimate{3, kNotrump, kNS}));
  EXPECT_EQ(EstimateParContract(Deal("N:- - - -")), std::nullopt);
}

}  // namespace
}  // namespace vexor
