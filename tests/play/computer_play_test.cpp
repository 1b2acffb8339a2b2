#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/engine.hpp"
#include "play/card_play.hpp"

namespace vexor {
namespace {

constexpr const char* kDeal =
    "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

// The search runs under a clock that moves a millisecond a reading and a short budget, so the
// same cards come every time, and soon.
void ThinkBriefly(EngineState& e) {
  auto now = std::make_shared<std::uint32_t>(0);
  e.clock = [now] { return (*now)++; };
  e.thinkMs = 50;
}

EngineState FourSpadesBySouth(int level = 1) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventSameSingleDeal, DefaultEngineOptions());
  const auto parsed = ParsePbnDeal(kDeal);
  EXPECT_TRUE(SetUserDeal(e, parsed.hands));
  SetDealer(e, kSouth);
  EXPECT_TRUE(SetContractWithoutAuction(e, Call::Bid(4, kSpades).value));
  SetDeclarer(e, kSouth);
  e.playingLevel = level;
  ThinkBriefly(e);
  StartPlay(e);
  CloseTrick(e);
  return e;
}

TEST(ComputerCard, TheHintIsTheCardThenPlayed) {
  EngineState e = FourSpadesBySouth();
  const auto hint = ChooseComputerCard(e);
  ASSERT_TRUE(hint.has_value());
  EXPECT_TRUE(IsLegalCard(e, *hint));
  // Asked again, by the computer's own turn, the same card; also once the cache is gone.
  EXPECT_EQ(ChooseComputerCard(e), hint);
  // Dropping the remembered card forces a new calculation, which must agree with the hint already
  // given.
  e.cachedCard.reset();
  EXPECT_EQ(ChooseComputerCard(e), hint);
  PlayCard(e, *hint);
  EXPECT_EQ(GetPlayedCard(e, 0, 0), *hint);
  // The card belonged to the position before the play, so keeping it would offer the next seat a
  // card from another hand.
  EXPECT_FALSE(e.cachedCard.has_value());
}

TEST(ComputerCard, DeclarersSideGetsItsCardCached) {
  EngineState e = FourSpadesBySouth();
  PlayCard(e, *ChooseComputerCard(e));  // West's lead; North (dummy) is next
  const std::optional<Card> card = ChooseComputerCard(e);
  ASSERT_TRUE(card.has_value());
  EXPECT_TRUE(IsLegalCard(e, *card));
  EXPECT_EQ(e.cachedCard, card);
}

TEST(ComputerCard, EveryDefendersCardIsLegalThroughADeal) {
  // Declarer's side plays its lowest legal cards; the defenders' cards come from the engine.
  for (int level : {1, 4}) {
    EngineState e = FourSpadesBySouth(level);
    while (!IsPlayComplete(e)) {
      // The fallback below tries the suits in order and takes the lowest card of the first suit
      // that may be played.
      std::optional<Card> card = ChooseComputerCard(e);
      if (!card) {
        const CardSet& hand = e.remaining[e.play.seatToPlay];
        for (Suit s = 0; s < 4 && !card; ++s) {
          const Card c{s, LowestBit(hand.mask[s])};
          if (hand.count[s] > 0 && IsLegalCard(e, c)) card = c;
        }
      }
      ASSERT_TRUE(card && IsLegalCard(e, *card));
      PlayCard(e, *card);
      if (IsTrickComplete(e)) {
        CountTrick(e);
        // After the thirteenth trick there is no next one to open, so the trick is counted but not
        // closed.
        if (!IsPlayComplete(e)) CloseTrick(e);
      }
    }
    EXPECT_EQ(GetNorthSouthTricks(e) + GetEastWestTricks(e), 13);
  }
}

}  // namespace
}  // namespace vexor

namespace vexor {
namespace {

// Ranks are the outer loop, so a two in the last suit comes before a three in the first; equal
// ranks go by suit order. With nothing legal it returns an empty card, which the caller's legality
// check has to catch.
Card LowestLegal(const EngineState& e) {
  const CardSet& hand = e.remaining[e.play.seatToPlay];
  for (int r = 0; r < 13; ++r) {
    for (Suit s = 0; s < 4; ++s) {
      const Card c = MakeCard(s, r);
      if (hand.holds(c) && IsLegalCard(e, c)) return c;
    }
  }
  return Card{};
}

TEST(ComputerCard, DefendersPlayLegalCardsOnManyDeals) {
  // Numbered deals, each played in notrump and in a suit, at the lowest and the highest level,
  // with and without Double Dummy; every defender's card comes straight from the card choice
  // and must be legal.
  for (std::int32_t number = 1; number <= 24; ++number) {
    for (const auto& [bid, level, doubleDummy] :
         {std::tuple{Call::Bid(3, kNotrump), 1, 0}, std::tuple{Call::Bid(4, kHearts), 4, 0},
          std::tuple{Call::Bid(2, kSpades), 7, 1}, std::tuple{Call::Bid(6, kNotrump), 2, 1}}) {
      EngineState e;
      ResetEngineState(e);
      ApplyGameEvent(e, kEventSameSingleDeal, DefaultEngineOptions());
      MakeNumberedDeal(e, number);
      ASSERT_TRUE(SetContractWithoutAuction(e, bid.value));
      SetDeclarer(e, static_cast<Seat>(number % 4));
      e.playingLevel = level;
      e.doubleDummy = doubleDummy;
      ThinkBriefly(e);
      StartPlay(e);
      CloseTrick(e);
      while (!IsPlayComplete(e)) {
        const PlayPosition position = MakePlayPosition(e);
        Card card;
        if (IsDeclarerSideToPlay(position)) {
          card = LowestLegal(e);
        } else {
          const CardChoice choice = ChooseCard(position);
          ASSERT_EQ(choice.status, ChoiceStatus::kChosen) << "deal " << number;
          card = choice.card;
        }
        ASSERT_TRUE(IsLegalCard(e, card))
            << "deal " << number << " trick " << e.play.trick << ": " << CardText(card);
        PlayCard(e, card);
        if (IsTrickComplete(e)) {
          CountTrick(e);
          if (!IsPlayComplete(e)) CloseTrick(e);
        }
      }
    }
  }
}

}  // namespace
}  // namespace vexor

namespace vexor {
namespace {

TEST(ClaimPlayout, RestoringLeavesThePositionAndSettlingKeepsTheLevel) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventSameSingleDeal, DefaultEngineOptions());
  ASSERT_TRUE(SetUserDeal(
      e,
      ParsePbnDeal("N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9").hands));
  ASSERT_TRUE(SetContractWithoutAuction(e, Call::Bid(4, kSpades).value));
  SetDeclarer(e, kSouth);
  e.playingLevel = 4;
  e.thinkMs = 0;  // the claim is judged at level 1 whatever the level: no search is needed
  StartPlay(e);
  CloseTrick(e);
  for (int i = 0; i < 5; ++i) {
    PlayCard(e, *ChooseComputerCard(e));
    if (IsTrickComplete(e)) {
      CountTrick(e);
      CloseTrick(e);
    }
  }
  const auto hint = ChooseComputerCard(e);  // cached before the claim
  const PlayRecord before = e.play;
  const Hands remaining = e.remaining;
  const int claimed = CountTricksByPlayout(e, true);
  EXPECT_GE(claimed, 0);
  EXPECT_LE(claimed, 13 - before.trick);
  EXPECT_EQ(e.play.cardsPlayed(), before.cardsPlayed());
  EXPECT_EQ(e.remaining, remaining);
  EXPECT_EQ(e.playingLevel, 4);
  EXPECT_EQ(e.cachedCard, hint);
  // Settling plays the same cards, ends the deal and gives the level back.
  const Seat claimer = e.play.seatToPlay;
  const int tricksBefore = SideOf(claimer) == 0 ? e.play.nsTricks : e.play.ewTricks;
  EXPECT_EQ(CountTricksByPlayout(e, false), claimed);
  EXPECT_TRUE(IsPlayComplete(e));
  EXPECT_EQ(e.playingLevel, 4);
  EXPECT_EQ((SideOf(claimer) == 0 ? e.play.nsTricks : e.play.ewTricks) - tricksBefore, claimed);
}

}  // namespace
}  // namespace vexor
