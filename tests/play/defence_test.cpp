#include <gtest/gtest.h>

#include "play/card_play.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;

// South plays 4S; East is void in hearts; West leads.
constexpr const char* kDeal =
    "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

struct DefenceCase {
  const char* what;
  const char* played;
  const char* card;
};

class Defence : public ::testing::TestWithParam<DefenceCase> {};

TEST_P(Defence, PlaysTheExpectedCard) {
  const auto& c = GetParam();
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, c.played});
  const CardChoice choice = ChooseCard(p);
  ASSERT_EQ(choice.status, ChoiceStatus::kChosen) << c.what;
  EXPECT_EQ(CardText(choice.card), c.card) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Defence,
    ::testing::Values(DefenceCase{"second hand king-queen-small covers the jack with the queen",
                                  "CQ C2 CA C6 D2 S5 D3 D4 HJ", "HQ"},
                      DefenceCase{"fourth hand void ruffs dummy's winner with the lowest trump",
                                  "CQ C2 CA C6 D2 S5 D3 D4 HJ HQ HA", "S3"},
                      DefenceCase{"three trumps follow with the middle one below the ten",
                                  "CQ C2 CA C6 D2 S5 D3 D4 SK S2 S7", "S4"}));

}  // namespace
}  // namespace vexor
