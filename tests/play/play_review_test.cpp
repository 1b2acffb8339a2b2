/*
 * Checks card costs measured against double-dummy tricks: ReviewPlay takes a completed PlayRecord,
 * while AnalysePlay takes a list of cards that may stop after a single trick. The first tests play
 * a deal out and balance the summed costs against the tricks taken. The later ones use a deal
 * simple enough to count by hand, and card lists that must be refused with an exact error.
 */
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
  // The balance above could still hold if a negative cost cancelled a positive one, so the sign of
  // each entry is checked too.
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

namespace vexor {
namespace {

// Each hand has one solid suit. On a spade lead East and West can cash four spades and four
// diamonds, leaving declarer 5 tricks; on a heart lead North and South cash four hearts and four
// clubs first, for 8. The difference is the cost of 3 expected below.
const char* kDoubledDeal = "E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

std::vector<Card> CardsFromText(const std::string& text) {
  std::vector<Card> cards;
  // Reads two characters and skips one separator, so "HT D4" is read at 0 and 3, and an empty text
  // gives no cards. Each pair must name a card, since the parse result is used directly.
  for (std::size_t i = 0; i + 1 < text.size(); i += 3)
    cards.push_back(*ParseCard(text.substr(i, 2)));
  return cards;
}

// East's heart lead gives three tricks to 3NT; the leads that keep them are named, the heart
// ten among none of them.
TEST(AnalysePlay, ACostlyCardNamesTheCardsThatKeptTheTricks) {
  const Contract contract{3, kNotrump, true, false, kNorth};
  const PlayAnalysis a =
      AnalysePlay(ParsePbnDeal(kDoubledDeal).hands, contract, CardsFromText("HT H5 H2 HA"), true);
  ASSERT_TRUE(a.ok) << a.error;
  ASSERT_EQ(a.cards.size(), 4u);
  EXPECT_EQ(a.cards[0].cost, 3);
  EXPECT_EQ(a.cards[0].declarerTricks, a.doubleDummyTricks + 3);
  ASSERT_FALSE(a.cards[0].best.empty());
  for (Card c : a.cards[0].best) {
    EXPECT_NE(c, a.cards[0].card);
    EXPECT_TRUE(ParsePbnDeal(kDoubledDeal).hands[kEast].holds(c)) << CardText(c);
  }
  for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(a.cards[i].best.empty());
}

TEST(AnalysePlay, RefusesWhatCannotBePlayed) {
  const Hands hands = ParsePbnDeal(kDoubledDeal).hands;
  struct Case {
    Contract contract;
    const char* cards;
    const char* error;
  };
  // Card numbers in the errors count from one. In the last row South does hold the diamond four,
  // but also 7 6 5 of hearts, and so must follow suit.
  const Case cases[] = {
      {{0, kNotrump, false, false, kNorth}, "", "no contract to review"},
      {{3, kNotrump, false, false, kNorth}, "H2", "card 1 cannot be played"},     // West's card
      {{3, kNotrump, false, false, kNorth}, "HT D4", "card 2 cannot be played"},  // a revoke
  };
  for (const Case& c : cases) {
    const PlayAnalysis a = AnalysePlay(hands, c.contract, CardsFromText(c.cards), false);
    EXPECT_FALSE(a.ok) << c.cards;
    EXPECT_EQ(a.error, c.error) << c.cards;
  }
}

}  // namespace
}  // namespace vexor
