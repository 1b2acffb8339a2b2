#include <gtest/gtest.h>

#include "play/solver/card_mask.hpp"

namespace vexor::solver {
namespace {

// Every holding's cards from the top, one at a time, as the lookups must give them.
TEST(HoldingTables, KthHighestMatchesStrippingTopCards) {
  for (unsigned holding = 1; holding < 8192; ++holding) {
    unsigned rest = holding;
    for (int k = 1; rest != 0; ++k) {
      const unsigned top = HighestBitOf(rest);
      ASSERT_EQ(KthHighestBit(holding, k), top) << "holding " << holding << " k " << k;
      rest &= ~top;
    }
  }
}

}  // namespace
}  // namespace vexor::solver
