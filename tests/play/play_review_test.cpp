#include "play/play_review.hpp"

#include <gtest/gtest.h>

#include "model/deal.hpp"
#include "play/play_out.hpp"

namespace vexor {
namespace {

PlayOutResult PlayedOut(const char* pbn, int level, Strain strain, Seat declarer) {
  PlayOutInput in;
  in.hands = ParsePbnDeal(pbn).hands;
  in.contract.level = level;
  in.contract.strain = strain;
  in.contract.declarer = declarer;
  return PlayOutDeal(in);
}

// Declarer's tricks in the play are the double-dummy tricks, less what declarer's cards gave
// away, plus what the defenders' cards gave away.
TEST(PlayReview, TheCostsAccountForTheResult) {
  const char* deal = "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ JT.Q763.A654.AT2";
  const PlayOutResult played = PlayedOut(deal, 3, kNotrump, kSouth);
  ASSERT_TRUE(played.ok) << played.error;
  const Contract contract{3, kNotrump, false, false, kSouth};
  const PlayReview review = ReviewPlay(ParsePbnDeal(deal).hands, contract, played.play);
  ASSERT_TRUE(review.ok);
  EXPECT_EQ(DeclarerTricksOf(played.play, kSouth),
            review.doubleDummyTricks - review.declarerLost + review.defenceLost);
  for (const auto& trick : review.cost) {
    for (int cost : trick) EXPECT_GE(cost, 0);
  }
}

TEST(PlayReview, AnUnfinishedPlayIsNotReviewed) {
  const Contract contract{3, kNotrump, false, false, kSouth};
  PlayRecord play;
  play.start(kSouth);
  Hands hands = ParsePbnDeal(
                    "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ "
                    "JT.Q763.A654.AT2")
                    .hands;
  EXPECT_FALSE(ReviewPlay(hands, contract, play).ok);
}

}  // namespace
}  // namespace vexor
