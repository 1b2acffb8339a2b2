#include <gtest/gtest.h>

#include "play/knowledge.hpp"
#include "play/relative.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;
using testing::PositionSpec;

// South plays 4S; East is void in hearts; West leads.
constexpr const char* kDeal =
    "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

// Lowest legal cards for everybody until the deal reaches `trick`.
PlayPosition PlayLowUntil(PlayPosition p, int trick) {
  while (p.play.trick < trick) {
    const CardSet& hand = p.remaining[p.play.seatToPlay];
    Card pick{};
    // Diamonds last, so the suit the tests watch stays untouched as long as possible.
    for (Suit s : {kSpades, kHearts, kClubs, kDiamonds}) {
      if (pick.isValid()) break;
      const Card c{s, LowestBit(hand.mask[s])};
      if (hand.count[s] > 0 && IsLegalPlay(p.play, hand, c)) pick = c;
    }
    RecordCard(p.play, p.remaining[p.play.seatToPlay], pick, p.contract.strain, p.contract.declarer,
               false);
    if (p.play.cardsInTrick == 4) {
      CreditTrick(p.play);
      AdvanceTrick(p.play);
    }
  }
  return p;
}

TEST(Knowledge, BeforeTheOpeningLeadNothingIsOnView) {
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, ""});
  const PlayKnowledge k = RebuildPlayKnowledge(p);
  const PlayView v = BuildPlayView(p, k);
  EXPECT_EQ(v.current, kWest);
  EXPECT_EQ(v.dummy, kNoSeat);
  EXPECT_FALSE(v.onDeclarerSide);
  EXPECT_EQ(v.tricksShort, -3);
  for (Suit s = 0; s < 4; ++s) {
    EXPECT_EQ(v.visible[s], 0);
    EXPECT_EQ(v.unseen[s], 0);
  }
  EXPECT_EQ(v.trumpsOutstanding, 13);
}

TEST(Knowledge, ReplayRecordsTricksShowingOutAndHonours) {
  // West leads the club queen to East's ace; South ruffs East's diamond; South leads a heart
  // and East, void, discards a diamond.
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ C2 CA C6 D2 S5 D3 D4 HJ HQ HA D6"});
  const PlayKnowledge k = RebuildPlayKnowledge(p);
  EXPECT_TRUE(k.shownOut[kSouth][kDiamonds]);
  EXPECT_TRUE(k.shownOut[kEast][kHearts]);
  EXPECT_EQ(k.honourPointsShown[kWest], 2 + 2);  // two queens
  EXPECT_EQ(k.honourPointsShown[kEast], 4);
  EXPECT_TRUE(k.suitLedBefore[kClubs]);
  EXPECT_TRUE(k.suitLedBefore[kDiamonds]);
  EXPECT_TRUE(k.suitLedBefore[kHearts]);
  EXPECT_FALSE(k.suitLedBefore[kSpades]);
  EXPECT_EQ(k.tricksShort, 4 - 7 + 1);
  EXPECT_EQ(k.signalCode[kWest][kClubs], kSignalQueenLead);
  EXPECT_EQ(k.discardCode[kEast][kDiamonds], kSignalCardRecorded);
  EXPECT_EQ(k.signalCard[kEast][kDiamonds], 0x10);  // the six
  EXPECT_TRUE(k.snapshots[2][kEast].stored);
  EXPECT_EQ(k.snapshots[2][kEast].cardsInTrick, 3);
  EXPECT_TRUE(k.snapshots[2][kEast].shownOut[kSouth] & (1 << kDiamonds));
}

TEST(Knowledge, FirstDiscardSignalsOnlyInItsTrickWindow) {
  const PlayPosition early =
      MakePosition({kDeal, "4S", kSouth, "CQ C2 CA C6 D2 S5 D3 D4 HJ HQ HA D6"});
  for (int trick : {3, 6, 7, 9}) {
    const PlayPosition p = PlayLowUntil(early, trick);
    const PlayKnowledge k = RebuildPlayKnowledge(p);
    const int expected = trick < 7 ? kSignalCardRecorded : kSignalNone;
    for (int t = 3; t < p.play.trick; ++t) {
      ASSERT_NE(p.play.played[t][0].suit, kDiamonds) << "the test's play led diamonds again";
    }
    EXPECT_EQ(k.discardCode[kEast][kDiamonds], expected) << "at trick " << trick;
  }
}

TEST(Knowledge, ViewAfterTheLeadShowsDummyAndTheUnseenCards) {
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ C2"});
  const PlayKnowledge k = RebuildPlayKnowledge(p);
  const PlayView v = BuildPlayView(p, k);
  EXPECT_EQ(v.current, kEast);
  EXPECT_EQ(v.dummy, kNorth);
  EXPECT_EQ(v.visibleCount[kClubs], 2);
  EXPECT_EQ(v.winningSeat, kWest);
  // Clubs: played the two, the queen is winning (relative: the ace, king, queen ... order).
  EXPECT_EQ(v.played[kClubs], 0x1);
  EXPECT_EQ(v.winningCard, ToRelative(0x400, 0x1));
  // Unseen clubs: South's six and West's jack, ten, nine (not the winning queen).
  EXPECT_EQ(v.unseenCount[kClubs], 4);
  EXPECT_EQ(v.mineCount[kClubs] + v.visibleCount[kClubs] + v.unseenCount[kClubs] + 1 + 1, 13);
}

TEST(Knowledge, PositionAfterReplaysTheEarlierPlay) {
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ C2 CA C6 D2 S5"});
  const PlayPosition earlier = PositionAfter(p, 4);
  EXPECT_EQ(earlier.play.trick, 1);
  EXPECT_EQ(earlier.play.cardsInTrick, 0);
  EXPECT_EQ(earlier.play.seatToPlay, kEast);
  EXPECT_EQ(earlier.play.ewTricks, 1);
  EXPECT_EQ(earlier.remaining[kEast].length(), 12);
}

TEST(Knowledge, RestoredSnapshotGivesTheStateOfThatTurn) {
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ C2 CA C6 D2 S5 D3 D4 HJ"});
  PlayKnowledge k = RebuildPlayKnowledge(p);
  PlayView v = BuildPlayView(p, k);
  RestoreSnapshot(k.snapshots[1][kSouth], v, k);
  EXPECT_EQ(v.suitLed, kDiamonds);
  EXPECT_EQ(v.winningSeat, kEast);
  EXPECT_EQ(v.cardsInTrick, 1);
  EXPECT_FALSE(k.shownOut[kSouth][kDiamonds]);  // not yet then
  EXPECT_TRUE(k.suitLedBefore[kClubs]);
}

}  // namespace
}  // namespace vexor
