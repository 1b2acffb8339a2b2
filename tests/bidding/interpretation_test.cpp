/*
 * Checks how an auction becomes two records inside one BiddingState: state.inference, which holds
 * what the callers have shown, and state.context, which holds the table as the seat to act sees
 * it. StateFor builds a state from a hand, a dealer and a call string; InterpretAuction then fills
 * the inference and PrepareBiddingContext the context. Where the context carries suits or minimum
 * points, the interpretation has to run first. Many readings use a small toy chart set, so their
 * expected values do not depend on the real bidding tables. MergeShownHand, the look-back
 * functions and the text functions are also tested directly.
 */
#include <gtest/gtest.h>

#include "bidding/interpretation.hpp"
#include "toy_system.hpp"

namespace vexor {
namespace {

using toy::StateFor;
using toy::With;

// Suits are written spades first, so this is 4-3-3-3 with 15 high-card points. It serves whichever
// seat is to act in tests that depend on the calls and not on the cards.
constexpr std::string_view kSomeHand = "AKQ2.KJ3.Q54.876";

TEST(BiddingContext, LastBidDoublesAndLegality) {
  // North 1H, East X, South XX: West to act faces a redoubled heart contract of North's.
  BiddingState state = StateFor(kSomeHand, kNorth, "1H X XX");
  PrepareBiddingContext(state);
  const BiddingContext& c = state.context;
  EXPECT_EQ(c.seat, kWest);
  EXPECT_EQ(c.partner, kEast);
  EXPECT_EQ(c.lho, kNorth);
  EXPECT_EQ(c.rho, kSouth);
  EXPECT_EQ(c.side, 1);
  EXPECT_EQ(c.lastBid, Call::Bid(1, kHearts).value);
  EXPECT_EQ(c.lastLevel, 1);
  EXPECT_EQ(c.lastStrain, kHearts);
  // The doubled flag stays set under a redouble, so code that tests for a doubled contract must
  // look at both flags.
  EXPECT_EQ(c.doubled, 1);
  EXPECT_EQ(c.redoubled, 1);
  EXPECT_EQ(c.declarerSoFar, kNorth);
  // West's opponents own the contract, which would allow a double, but it has been doubled
  // already. A redouble needs a doubled bid of West's own side.
  EXPECT_EQ(c.doubleLegal, 0);
  EXPECT_EQ(c.redoubleLegal, 0);
  EXPECT_EQ(c.openingBid, Call::Bid(1, kHearts).value);
  EXPECT_EQ(c.openerSeat, kNorth);
}

// A bid is coded as level times 16 plus strain, with clubs 0 up to notrump 4. After 2H (34) the
// lowest bid is 2S (35); spades and notrump stay at the two level, while clubs, diamonds and
// hearts need the three level: 48, 49 and 50. After 7N no bid is left, so the lowest is the
// sentinel and the entries per strain are 0.
TEST(BiddingContext, CheapestBidsPerStrain) {
  struct Case {
    std::string_view calls;
    int lowest;
    std::array<int, 5> cheapest;
  };
  const Case cases[] = {
      {"", 16, {16, 17, 18, 19, 20}},
      {"2H", 35, {48, 49, 50, 35, 36}},
      {"P 7N", kNoBidPossible, {0, 0, 0, 0, 0}},
      {"6S", 100, {112, 113, 114, 115, 100}},
  };
  for (const Case& k : cases) {
    BiddingState state = StateFor(kSomeHand, kNorth, k.calls);
    PrepareBiddingContext(state);
    EXPECT_EQ(state.context.lowestLegalBid, k.lowest) << k.calls;
    EXPECT_EQ(state.context.cheapestBid, k.cheapest) << k.calls;
  }
}

TEST(BiddingContext, DoubleLegalOnlyAgainstTheOpponentsUndoubledBid) {
  BiddingState overOpponents = StateFor(kSomeHand, kNorth, "1N");  // East to act
  PrepareBiddingContext(overOpponents);
  EXPECT_EQ(overOpponents.context.doubleLegal, 1);
  EXPECT_EQ(overOpponents.context.redoubleLegal, 0);
  // The double turns the rights round: South's side owns the doubled bid, so South may redouble
  // but has nothing of the opponents' to double.
  BiddingState doubled = StateFor(kSomeHand, kNorth, "1N X");  // South to act
  PrepareBiddingContext(doubled);
  EXPECT_EQ(doubled.context.doubleLegal, 0);
  EXPECT_EQ(doubled.context.redoubleLegal, 1);
}

TEST(BiddingContext, VulnerabilityIsSeenFromTheSeatToAct) {
  BiddingState state = StateFor(kSomeHand, kEast, "");  // East to act
  // Set before the context is prepared, because PrepareBiddingContext turns the absolute
  // North-South setting into we and they for East.
  state.input.vulnerability = kVulNS;
  PrepareBiddingContext(state);
  EXPECT_EQ(state.context.weVulnerable, 0);
  EXPECT_EQ(state.context.theyVulnerable, 1);
}

TEST(BiddingContext, SuitsAndPartnersMinimumComeFromTheReading) {
  // North opens 1H (toy: 12+, five hearts), East bids 1S (natural): South to act.
  BiddingState state = StateFor(kSomeHand, kNorth, "1H 1S");
  // Without this step the inference would be blank, and the context would have no suits or points
  // to take from it.
  InterpretAuction(state, With<toy::kPassing>());
  PrepareBiddingContext(state);
  const BiddingContext& c = state.context;
  // The arrays run clubs, diamonds, hearts, spades: North's hearts are partner's suit and East's
  // spades the opponents', which leaves the two minors unbid.
  EXPECT_EQ(c.suitUnbid, (std::array<std::uint8_t, 4>{1, 1, 0, 0}));
  EXPECT_EQ(c.partnerSuits, (std::array<std::uint8_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(c.opponentSuits, (std::array<std::uint8_t, 4>{0, 0, 0, 1}));
  EXPECT_EQ(c.partnerMinPoints, 12);
  // The opening states 12 total points; the merge allows two of them for distribution, so 10 are
  // left as the high-card minimum.
  EXPECT_EQ(c.partnerMinHcp, 10);
}

TEST(InterpretAuction, NoCallsShowNothing) {
  BiddingState state = StateFor(kSomeHand, kSouth, "");
  InterpretAuction(state, With<toy::kPassing>());
  EXPECT_EQ(state.inference, AuctionInference{});
}

TEST(InterpretAuction, PassOverAnOpeningIsCappedByTheEarlyPassRule) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1H P");
  InterpretAuction(state, With<toy::kPassing>());
  const InferredHand& east = state.inference.hands[kEast];
  EXPECT_EQ(east.tpMax, 14);
  EXPECT_EQ(east.hcpMax, 14);  // min(18 shown, 14)
  EXPECT_EQ(state.inference.hands[kNorth].suitMin[kHearts], 5);
  EXPECT_EQ(state.inference.calls[0].meaning, kMeaningNaturalOpening);
  EXPECT_EQ(state.inference.calls[0].suit, kHearts);
}

TEST(InterpretAuction, OneClubOpenerWhoShowsDiamondsHasFiveClubs) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1C P 1H P 2D");
  InterpretAuction(state, With<toy::kPassing>());
  EXPECT_EQ(state.inference.hands[kNorth].suitMin[kClubs], 5);
  EXPECT_EQ(state.inference.hands[kNorth].suitMin[kDiamonds], 4);
}

TEST(InterpretAuction, OneDiamondOpenerWhoShowsClubsHasFourDiamonds) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1D P 1S P 2C");
  InterpretAuction(state, With<toy::kPassing>());
  EXPECT_EQ(state.inference.hands[kNorth].suitMin[kDiamonds], 4);
}

TEST(InterpretAuction, NewSuitWithoutRaisingPartnersMajorDeniesAFit) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1H P 1S");
  InterpretAuction(state, With<toy::kPassing>());
  const InferredHand& south = state.inference.hands[kSouth];
  // Three hearts opposite five would make an eight-card fit, so passing over the raise limits
  // South to two.
  EXPECT_EQ(south.suitMax[kHearts], 2);  // 7 - partner's five
  EXPECT_EQ(south.suitMin[kSpades], 4);
}

TEST(InterpretAuction, RaisingPartnersMajorDeniesNothing) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1H P 2H");
  InterpretAuction(state, With<toy::kPassing>());
  const InferredHand& south = state.inference.hands[kSouth];
  EXPECT_EQ(south.suitMin[kHearts], 4);
  // 99 is the maximum of a blank hand, so this checks that the raise set no upper limit.
  EXPECT_EQ(south.suitMax[kHearts], 99);
  EXPECT_EQ(state.inference.calls[2].meaning, kMeaningRaise);
}

// The meaning depends on what was doubled and how high. An opening 3H doubled is for takeout, a
// raise to 3H doubled is for penalty, and a raise to only 2H doubled is for takeout again.
TEST(InterpretAuction, DoubleOfAPreemptIsTakeOutOfARaiseIsPenalty) {
  BiddingState preempt = StateFor(kSomeHand, kNorth, "3H X");
  InterpretAuction(preempt, With<toy::kPassing>());
  EXPECT_EQ(preempt.inference.calls[1].meaning, kMeaningTakeoutDouble);

  BiddingState raise = StateFor(kSomeHand, kNorth, "1H P 3H X");
  InterpretAuction(raise, With<toy::kPassing>());
  EXPECT_EQ(raise.inference.calls[3].meaning, kMeaningPenaltyDouble);

  // The doubled bid two calls back (partner passed in between): West doubles South's raise.
  BiddingState delayed = StateFor(kSomeHand, kNorth, "1H P 3H P P X");
  // The double is call 5 and the raise it doubles is call 2, so the reading has to look past the
  // two passes between them.
  InterpretAuction(delayed, With<toy::kPassing>());
  EXPECT_EQ(delayed.inference.calls[5].meaning, kMeaningPenaltyDouble);

  BiddingState low = StateFor(kSomeHand, kNorth, "1H P 2H X");
  InterpretAuction(low, With<toy::kPassing>());
  EXPECT_EQ(low.inference.calls[3].meaning, kMeaningTakeoutDouble);
}

TEST(InterpretAuction, NoFlowchartMeansNoMeaning) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1H 1S");
  // With no charts to choose from, even an ordinary opening leaves a default CallInfo and a blank
  // hand instead of a guess.
  const std::array<const Flowchart*, 0> none{};
  InterpretAuction(state, FlowchartSet{none, nullptr, nullptr});
  EXPECT_EQ(state.inference.calls[0], CallInfo{});
  EXPECT_EQ(state.inference.hands[kNorth], InferredHand{});
}

TEST(InterpretAuction, AfterAnAceAskTheAskersCallsAreReadBySlam) {
  const FlowchartSet toys = With<toy::kPassing>();
  BiddingState state = StateFor(kSomeHand, kNorth, "1H P 4N P 5H P 6H");
  const auto steps = InterpretAuctionSteps(state, toys);
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[2].info.meaning, kMeaningBlackwood);
  EXPECT_EQ(steps[4].flowchart, &toy::kPassing) << "the answer is read as usual";
  // South asked with call 2, so South's call 6 goes to the slam chart although the passing chart
  // applies as well. North's answer in between is not redirected.
  EXPECT_EQ(steps[6].flowchart, &toy::kSlam) << "the asker's next call";

  BiddingState asker = StateFor(kSomeHand, kNorth, "1H P 4N P 5H P");
  InterpretAuction(asker, toys);
  EXPECT_TRUE(HasAskedForAces(asker));
  // The two lookups differ on purpose here: the first takes the ace ask into account, the second
  // just takes the first chart that applies.
  EXPECT_EQ(ReadingFlowchart(asker, toys), &toy::kSlam);
  EXPECT_EQ(FirstApplyingFlowchart(asker, toys), &toy::kPassing);
}

// A reader that reports what it can see: the hand bound by prepare, the hand in the input, the
// evaluation, and how much of the auction it is shown.
void Peek(BiddingState& s, Call, InferredHand& shown, CallInfo&) {
  const Auction& a = s.input.auction;
  // The two counts are added so that cards visible in either place give a nonzero suit length;
  // zero means that both hands were blank.
  for (std::size_t suit = 0; suit < 4; ++suit)
    shown.suitMin[suit] = s.work[0].hand.count[suit] + s.input.hand.count[suit];
  shown.hcpMin = s.evaluation.hcpTotal;
  shown.aces = a.count;
  shown.kings = a.seatToAct;
  // The slot at index count is where the call being read was stored. The clamp keeps the index
  // inside the array when the auction is full.
  shown.keycards = a.calls[static_cast<std::size_t>(std::min(a.count, kMaxCalls - 1))].value;
}
// Applies to every position, so Peek reads each call of the auction.
constexpr Flowchart kPeek = toy::Chart("PEEK", &toy::Always, &Peek, toy::kPassNodes);

TEST(InterpretAuction, ReadsEachCallFromTheAuctionAloneNeverFromCards) {
  BiddingState state = StateFor("AKQJT98.AKQJ.A.2", kEast, "1S 2H P 4S");
  // The evaluation is filled from a strong hand on purpose: if it reached the reader, hcpMin would
  // not be 0.
  state.evaluation = EvaluateStandaloneHand(state.input.hand);
  const std::array<const Flowchart*, 1> peek{&kPeek};
  const auto steps = InterpretAuctionSteps(state, FlowchartSet{peek, nullptr, nullptr});
  ASSERT_EQ(steps.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const InterpretedCall& step = steps[static_cast<std::size_t>(i)];
    // Seats follow each other round the table, and the mask wraps the number after the last seat
    // back to the first.
    EXPECT_EQ(step.seat, (kEast + i) & 3);
    EXPECT_EQ(step.shown.suitMin, (std::array<std::int32_t, 4>{0, 0, 0, 0})) << i;
    EXPECT_EQ(step.shown.hcpMin, 0) << i;
    EXPECT_EQ(step.shown.aces, i) << "cut to the calls before it";
    EXPECT_EQ(step.shown.kings, step.seat) << "the caller is the seat to act";
    EXPECT_EQ(step.shown.keycards, 0) << "no later call is visible";
    EXPECT_EQ(step.flowchart, &kPeek);
  }
}

TEST(InterpretAuction, LeavesTheAuctionAndItsStoredContinuationUntouched) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1H P 2H P");
  state.input.auction.count = 2;  // two calls taken back, still stored for Forward
  state.input.auction.seatToAct = kSouth;
  // The count and the seat were changed by hand, so the values the auction derives from them have
  // to be refreshed before it is read.
  state.input.auction.update();
  const Auction before = state.input.auction;
  const HandEvaluation evaluation = state.evaluation;
  InterpretAuction(state, With<toy::kPassing>());
  EXPECT_EQ(state.input.auction.count, 2);
  EXPECT_EQ(state.input.auction.calls, before.calls);
  EXPECT_EQ(state.input.auction.seatToAct, kSouth);
  EXPECT_EQ(state.evaluation, evaluation);
  EXPECT_EQ(state.inference.calls[2], CallInfo{}) << "calls beyond the count are not read";
  EXPECT_EQ(state.inference.hands[kSouth], InferredHand{});
}

TEST(InterpretAuction, RegistryReadingRunsOnRealAuctions) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1H P 2H P 4H P P P");
  // Uses the real registered charts, so only the order of minimum and maximum is checked, not
  // particular values.
  InterpretAuction(state);  // whatever the tables state, it must be a consistent record
  for (const InferredHand& h : state.inference.hands) {
    EXPECT_LE(h.tpMin, h.tpMax);
    EXPECT_LE(h.hcpMin, h.hcpMax);
  }
}

TEST(CallLookBack, AnswersNoCallBeforeTheFirstCall) {
  BiddingState state = StateFor(kSomeHand, kNorth, "1H");
  InterpretAuction(state, With<toy::kPassing>());
  EXPECT_EQ(CallBack(state, 0), Call::Bid(1, kHearts));
  EXPECT_FALSE(CallBack(state, 1));
  EXPECT_FALSE(CallBack(state, 2));
  // A negative distance is treated like one that is too long: it gives no call and reads no memory
  // outside the auction.
  EXPECT_FALSE(CallBack(state, -1));
  EXPECT_EQ(MeaningBack(state, 0), kMeaningNaturalOpening);
  EXPECT_FALSE(CallInfoBack(state, 2));
  EXPECT_EQ(MeaningBack(state, 2), kMeaningNone);
  BiddingState empty = StateFor(kSomeHand, kNorth, "");
  EXPECT_FALSE(CallInfoBack(empty, 0));
}

// One merge step: what was known of a hand, what the new call shows, and the result. The early
// pass flag adds the cap of 14 points.
struct MergeCase {
  const char* name;
  InferredHand before;
  InferredHand shown;
  bool earlyPass;
  InferredHand expected;
};

InferredHand Shown(int tpMin, int tpMax, int hcpMin, int hcpMax) {
  InferredHand h;
  h.tpMin = tpMin;
  h.tpMax = tpMax;
  h.hcpMin = hcpMin;
  h.hcpMax = hcpMax;
  return h;
}

// Points and high cards are kept within two of each other: 12 points give at least 10 high-card
// points, and at most 14 high-card points give at most 16 points. When a new call contradicts the
// old range, the range shrinks to its nearest end: 6-10 followed by 13 or more becomes exactly 10,
// never a reversed range.
TEST(MergeShownHand, RangesNarrowAndStayConsistent) {
  const MergeCase cases[] = {
      {"points alone give the high cards two less",
       {},
       Shown(12, 99, 0, 99),
       false,
       Shown(12, 99, 10, 99)},
      {"high cards alone give the points two more",
       {},
       Shown(0, 99, 0, 14),
       false,
       Shown(0, 16, 0, 14)},
      {"an early pass caps the points at 14", {}, Shown(0, 99, 0, 18), true, Shown(0, 14, 0, 14)},
      {"a new minimum never passes the old maximum", Shown(6, 10, 6, 10), Shown(13, 99, 13, 99),
       false, Shown(10, 10, 10, 10)},
      {"a new maximum never drops below the old minimum", Shown(12, 14, 12, 14), Shown(0, 9, 0, 9),
       false, Shown(12, 12, 12, 12)},
      {"high cards raise the points minimum",
       {},
       Shown(0, 99, 11, 13),
       false,
       Shown(11, 15, 11, 13)},
  };
  for (const MergeCase& c : cases) {
    InferredHand hand = c.before;
    MergeShownHand(hand, c.shown, c.earlyPass);
    EXPECT_EQ(hand, c.expected) << c.name;
  }
}

TEST(MergeShownHand, CountersAreSetOnlyOnce) {
  InferredHand hand;
  InferredHand shown;
  shown.aces = 2;
  MergeShownHand(hand, shown, false);
  // The second reading contradicts the aces and adds the kings. The first ace count stays, while
  // kings, still unknown, takes the new value.
  shown.aces = 3;
  shown.kings = 1;
  MergeShownHand(hand, shown, false);
  EXPECT_EQ(hand.aces, 2);
  EXPECT_EQ(hand.kings, 1);
  EXPECT_EQ(hand.keycards, kShownUnknownCount);
}

TEST(ShownRangeLines, DialogLines) {
  InferredHand hand;
  EXPECT_EQ(ShownRangeLines(hand),
            (std::vector<std::string>{"No interpretation available", "for this seat"}));
  EXPECT_TRUE(ShownRangeLinesOrNone(hand).empty());
  hand.tpMin = 12;
  hand.hcpMin = 10;
  hand.hcpMax = 10;
  // Playing tricks are held in half tricks, so 7 prints as 3 1/2 and 10 as 5.
  hand.ptMin = 7;
  hand.ptMax = 10;
  hand.suitMax[kClubs] = 2;
  hand.suitMin[kHearts] = 5;
  hand.suitMin[kSpades] = 4;
  EXPECT_EQ(
      ShownRangeLines(hand),
      (std::vector<std::string>{"12+ Total Points", "10 High-Card Points", "3 1/2-5 Playing Tricks",
                                "0-2 Clubs", "5+ Hearts", "4+ Spades"}));
  // Suit lines run from clubs to spades, so the new diamond line goes in at index 4 and the spade
  // line is the one dropped.
  hand.suitMin[kDiamonds] = 1;  // a seventh line does not fit
  EXPECT_EQ(ShownRangeLines(hand).size(), 6u);
  EXPECT_EQ(ShownRangeLines(hand)[4], "1+ Diamonds");
}

TEST(MeaningName, KnownAndUnknownCodes) {
  EXPECT_EQ(MeaningName(kMeaningPenaltyDouble), "penalty double");
  EXPECT_EQ(MeaningName(kMeaningNone), "no meaning stated");
  EXPECT_EQ(MeaningName(19), "meaning 19");
}

}  // namespace
}  // namespace vexor
