#include <gtest/gtest.h>

#include "model/deal.hpp"
#include "play/card_play.hpp"
#include "play/declarer.hpp"
#include "play/play_out.hpp"
#include "play/relative.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;
using testing::PositionSpec;

// Deals by number, played in a contract chosen from the deal number so that every strain and
// every declarer occurs.
PlayOutInput SoakInput(std::int32_t n) {
  RandomState r{};
  PlayOutInput in;
  in.hands = DealFromNumber(r, n);
  in.contract.level = 1 + n % 7;
  in.contract.strain = (n / 7) % 5;
  in.contract.declarer = (n / 35) % 4;
  return in;
}

void PlayManyDeals(int count) {
  for (int n = 1; n <= count; ++n) {
    const PlayOutInput in = SoakInput(n);
    const PlayOutResult first = PlayOutDeal(in);
    ASSERT_TRUE(first.ok) << "deal " << n << ": " << first.error;
    ASSERT_EQ(first.play.nsTricks + first.play.ewTricks, 13) << "deal " << n;
  }
}

TEST(DeclarerSoak, DealsPlayOutWithLegalCards) { PlayManyDeals(300); }

TEST(DeclarerSoak, DISABLED_HundredThousandDeals) { PlayManyDeals(100000); }

}  // namespace
}  // namespace vexor
