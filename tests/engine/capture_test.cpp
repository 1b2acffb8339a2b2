/*
 * Checks how CaptureDeal turns a live engine state into a stored deal record. A record has room
 * for 32 calls, so a longer auction loses whole rounds from its front, and what is kept must still
 * read as a legal auction from the dealer's seat. A table that was turned for the user must be
 * stored as originally dealt. The records built here are also passed to CheckPplDeal, where an
 * empty string means no complaint.
 */
#include "engine/capture.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine_fixture.hpp"
#include "formats/ppl_file.hpp"

namespace vexor {
namespace {

using testing::FreshEngine;

// The parse result is dereferenced unchecked, so each word must be a valid call.
std::vector<Call> Calls(const std::string& text) {
  std::istringstream words(text);
  std::vector<Call> calls;
  for (std::string w; words >> w;) calls.push_back(*ParseCall(w));
  return calls;
}

// Gives the first count stored calls as text, or fewer if the record holds fewer.
std::string CallsText(const PplDeal& d, int count) {
  std::string text;
  for (int i = 0; i < count && i < d.callCount; ++i) {
    if (!text.empty()) text += ' ';
    text += CallText(Call{d.calls[static_cast<std::size_t>(i)]});
  }
  return text;
}

// An engine with the auction bid call by call from North.
EngineState Bid(const std::string& auction) {
  EngineState e = FreshEngine(5);
  SetDealer(e, kNorth);
  for (const Call c : Calls(auction)) EXPECT_TRUE(MakeCall(e, c)) << CallText(c);
  return e;
}

TEST(CaptureDeal, LongAuctionsKeepTheirLastRoundsFromTheDealersSeat) {
  struct Case {
    const char* name;
    std::string auction;
    int start;            // the first call kept
    const char* opening;  // the first kept calls as stored
  };
  const std::string doubledBidsByWest =
      "P P P 1C X XX P 1D X XX P 1H X XX P 1S X XX P 1N X XX P 2C "
      "X XX P 2D X XX P 2H X XX P 2S X XX P 2N P P P";
  const std::string roundsOfDoubles =
      "1C P P X P P XX P 1D P P X P P XX P 1H P P X P P XX P 1S P "
      "P X P P XX P 1N P P X P P XX P P P";
  // The doubled auction has 43 calls, so at least 11 must go, rounded up to 12 to keep whole
  // rounds. The auction of doubles has 42 and would also start at 12, but the round there is P P
  // XX P, so the start moves on to 16, where 1H is bid.
  const Case cases[] = {
      {"fits", "1C P P P", 0, "1C P P P"},
      {"thirty-two calls fit",
       "P P P 1C X XX P 1D X XX P 1H X XX P 1S X XX P 1N X XX P 2C X XX P "
       "2D X P P P",
       0, "P P P 1C"},
      {"doubles before the first kept bid turn to passes", doubledBidsByWest, 12, "P P P 1S X XX"},
      {"a round without a bid is passed over", roundsOfDoubles, 16, "1H P P X"},
  };
  for (const Case& c : cases) {
    EngineState e = Bid(c.auction);
    ASSERT_TRUE(IsAuctionComplete(e)) << c.name;
    EXPECT_EQ(StoredAuctionStart(e.auction), c.start) << c.name;
    FinishAuction(e);
    const PplDeal d = CaptureDeal(e);
    const int total = static_cast<int>(Calls(c.auction).size());
    EXPECT_EQ(d.callCount, total - c.start) << c.name;
    EXPECT_LE(d.callCount, kPplMaxCalls) << c.name;
    // Dropping a multiple of four calls leaves the dealer as the seat of the first stored call.
    EXPECT_EQ(c.start % 4, 0) << c.name;
    const int shown = static_cast<int>(Calls(c.opening).size());
    // The expected opening is bid in a new engine and captured too, so both sides of the
    // comparison come from stored calls.
    EXPECT_EQ(CallsText(d, shown), CallsText(CaptureDeal(Bid(c.opening)), shown)) << c.name;
    // The stored value 0 is a pass, which is how a finished auction must end.
    EXPECT_EQ(d.calls[d.callCount - 1u], 0) << c.name;
    EXPECT_EQ(CheckPplDeal(d), "") << c.name;
  }
}

TEST(CaptureDeal, AFortyCallAuctionKeepsItsLastThirtyTwoCalls) {
  // Every bid from 1C to 7NT, doubled and redoubled at the top: 40 calls.
  std::string auction;
  // A bid's value is its level times 16 plus its strain, so 16 is 1C and 116 is 7NT. The values
  // between one level's notrump and the next level's clubs are no calls and are skipped. That
  // leaves 35 bids, and the five calls added below make 40.
  for (int v = 16; v <= 116; ++v) {
    if (IsValidCallValue(v)) auction += CallText(Call{v}) + " ";
  }
  auction += "X XX P P P";
  EngineState e = Bid(auction);
  ASSERT_EQ(GetCallCount(e), 40);
  FinishAuction(e);
  const PplDeal d = CaptureDeal(e);
  EXPECT_EQ(d.callCount, 32);
  EXPECT_EQ(CallText(Call{d.calls[0]}), "2S");  // call 9 of the auction, dealer's seat again
  EXPECT_EQ(d.level, 7);
  EXPECT_EQ(d.redoubled, 1);
  EXPECT_EQ(CheckPplDeal(d), "");
}

TEST(CaptureDeal, ARotatedDealIsStoredAsDealt) {
  EngineState e = FreshEngine(21);
  const Hands dealt = e.dealt;
  SetContractWithoutAuction(e, Call::Bid(4, kHearts).value);
  SetDeclarer(e, kNorth);
  // The table turns the hands so that the user, South, declares for North.
  RotateHands(e, 2);
  SetDeclarer(e, kSouth);
  StartPlay(e);
  CloseTrick(e);
  // Six cards are one full trick and two cards of the next, so the capture meets a finished and an
  // unfinished trick.
  for (int i = 0; i < 6; ++i) {
    const Seat s = e.play.seatToPlay;
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      const int low = LowestBit(e.remaining[s].mask[suit]);
      const Card c{suit, low};
      // A low of 0 means the seat is void in the suit.
      if (low != 0 && IsLegalCard(e, c)) {
        PlayCard(e, c);
        break;
      }
    }
    if (IsTrickComplete(e)) {
      CountTrick(e);
      CloseTrick(e);
    }
  }
  // The argument repeats the shift given to RotateHands, so that the capture can undo it.
  const PplDeal d = CaptureDeal(e, 2);
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit)
      EXPECT_EQ(d.hands[s].mask[suit], dealt[s].mask[suit]);
  }
  EXPECT_EQ(d.declarer, kNorth);
  // At the turned table West leads against South. Two seats back, that is East leading against
  // North.
  EXPECT_EQ(d.leaders[0], kEast);
  EXPECT_EQ(d.cardsPlayed, 6);
  EXPECT_EQ(d.playedCard(0, 0), e.play.played[0][0]);
  EXPECT_EQ(CheckPplDeal(d), "");
  // The table itself is left as it is.
  EXPECT_EQ(e.auction.contract.declarer, kSouth);
}

}  // namespace
}  // namespace vexor
