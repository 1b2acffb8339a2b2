#include <gtest/gtest.h>

#include "bidding/driver.hpp"
#include "toy_system.hpp"

namespace vexor {
namespace {

using toy::Prepared;
using toy::StateFor;
using toy::With;

// Four hearts and 8 points: with North's 1H (five hearts) a nine-card heart fit.
constexpr std::string_view kFourHearts = "K2.Q432.K432.432";

CallDecision Decide(std::string_view hand, Seat dealer, std::string_view calls,
                    const FlowchartSet& set) {
  BiddingState state = StateFor(hand, dealer, calls);
  return DecideCall(state, set);
}

TEST(ChooseCall, FirstSeatWithNothingToBidPasses) {
  BiddingInput input;
  input.hand = toy::Hand("5432.432.432.432");
  input.auction.reset(kNorth);
  EXPECT_EQ(ChooseCall(input), Call::Pass());
  const CallDecision toy = Decide("AKQ2.KJ3.Q54.876", kNorth, "", With<toy::kPassing>());
  EXPECT_EQ(toy.call, Call::Pass());
  EXPECT_EQ(toy.source, CallSource::kNothing);
  EXPECT_EQ(toy.governing, &toy::kOpening);
}

TEST(ChooseCall, CompetesOnANineCardFitAtTheThreeLevelAtMost) {
  // North 1H, East overcalls 1S; South passes in every toy chart, so the fallback decides.
  const CallDecision natural = Decide(kFourHearts, kNorth, "1H 1S", With<toy::kPassing>());
  EXPECT_EQ(natural.call, Call::Bid(2, kHearts)) << "the cheapest heart bid read as natural";
  EXPECT_EQ(natural.source, CallSource::kCompete);
  EXPECT_EQ(natural.governing, &toy::kPassing);

  const CallDecision fromThree =
      Decide(kFourHearts, kNorth, "1H 1S", With<toy::kPassingNaturalFromThree>());
  EXPECT_EQ(fromThree.call, Call::Bid(3, kHearts)) << "two hearts would be read as a cue bid";

  EXPECT_EQ(Decide(kFourHearts, kNorth, "1H 1S", With<toy::kPassingSilent>()).call, Call::Pass())
      << "no heart bid up to three hearts is read as natural";
  EXPECT_EQ(Decide(kFourHearts, kNorth, "1H 3S", With<toy::kPassing>()).call, Call::Pass())
      << "three hearts is below the lowest legal bid";
}

TEST(ChooseCall, CompetesWhenTheOpponentsBidWouldEndTheAuction) {
  // East 1S, South P, West P: in the pass-out seat North's eight hearts alone are the fit,
  // since South's pass showed no hearts.
  const CallDecision balance = Decide("2.AKJ97532.K2.32", kEast, "1S P P", With<toy::kPassing>());
  EXPECT_EQ(balance.call, Call::Bid(2, kHearts));
  EXPECT_EQ(balance.source, CallSource::kCompete);
}

TEST(FindBestFit, MajorWinsATieButNotALongerMinor) {
  struct Case {
    std::string_view hand;
    std::optional<TrumpFit> fit;
  };
  // Partner (North) opened 1H, five hearts; South's own lengths do the rest.
  const Case cases[] = {
      {"K2.Q43.AJ32.8765", TrumpFit{kHearts, 8}},
      {"K2.43.AJ432.8765", std::nullopt},          // seven hearts at most
      {"2.Q43.2.AKQ76543", TrumpFit{kHearts, 8}},  // eight clubs tie: the major
      {"2.Q4.2.AKQJ76543", TrumpFit{kClubs, 9}},   // nine clubs beat seven hearts
      {"AKQJ5432.Q43.2.2", TrumpFit{kHearts, 8}},  // two majors tie: the first stays
  };
  for (const Case& c : cases) {
    BiddingState state = Prepared(StateFor(c.hand, kNorth, "1H P"), With<toy::kPassing>());
    const auto fit = FindBestFit(state, kNotrump);
    ASSERT_EQ(fit.has_value(), c.fit.has_value()) << c.hand;
    if (!fit) continue;
    EXPECT_EQ(fit->suit, c.fit->suit) << c.hand;
    EXPECT_EQ(fit->combined, c.fit->combined) << c.hand;
  }
}

TEST(FindBestFit, LengthAboveThirteenCountsAsThirteen) {
  BiddingState state =
      Prepared(StateFor("2.AKQJT98765.2.2", kNorth, "1H P"), With<toy::kPassing>());
  const auto fit = FindBestFit(state, kNotrump);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->suit, kHearts);
  EXPECT_EQ(fit->combined, 13);  // 10 + 5
  EXPECT_FALSE(FindBestFit(state, kHearts)) << "escaping from hearts leaves no fit";
}

TEST(ChooseCall, EscapesFromAContractDoubledForPenalty) {
  // N 1H, S 1S (four spades), N 2H, S 3D (natural), W doubles the three-level bid: penalty.
  // North holds five spades: nine spades with South, so three spades out of three diamonds.
  const auto calls = "1H P 1S P 2H P 3D X";
  BiddingState state = StateFor("AK432.AKJ32.2.32", kNorth, calls);
  const CallDecision escape = DecideCall(state, With<toy::kPassing>());
  EXPECT_EQ(state.inference.calls[7].meaning, kMeaningPenaltyDouble);
  EXPECT_EQ(escape.call, Call::Bid(3, kSpades));
  EXPECT_EQ(escape.source, CallSource::kEscape);
}

// A state for the strength test of the penalty double: the contract by its last bid, the
// hand, and partner's shown minimum.
BiddingState PenaltyState(std::string_view hand, Call lastBid, int partnerMin, int hcpTotal) {
  BiddingState state = StateFor(hand, kNorth, "");
  state.evaluation = EvaluateStandaloneHand(state.input.hand);
  state.evaluation.hcpTotal = hcpTotal;
  state.context.lastBid = lastBid.value;
  state.context.lastLevel = lastBid.level();
  state.context.lastStrain = lastBid.strain();
  state.context.partnerMinPoints = static_cast<std::uint8_t>(partnerMin);
  return state;
}

TEST(PenaltyDoubleByStrength, ThresholdsByLevel) {
  struct Case {
    const char* name;
    std::string_view hand;
    Call bid;
    int partnerMin;
    int hcp;
    bool doubles;
  };
  const Case cases[] = {
      {"four spades: 6 + 1 for four trumps + 15 = 22", "Q932.K32.J32.Q32", Call::Bid(4, kSpades),
       15, 6, true},
      {"one short of 22", "Q932.K32.J32.Q32", Call::Bid(4, kSpades), 14, 6, false},
      {"four clubs needs 24", "Q93.K32.J32.Q932", Call::Bid(4, kClubs), 17, 5, false},
      {"four clubs at 24", "Q93.K32.J32.Q932", Call::Bid(4, kClubs), 17, 6, true},
      {"two level never", "AKQ9.AK2.AK2.AK2", Call::Bid(2, kSpades), 20, 28, false},
      {"three level needs 26 and 8 of our own", "Q932.K32.J32.Q32", Call::Bid(3, kSpades), 19, 6,
       false},
      {"three level with 26", "Q932.KJ2.Q32.Q32", Call::Bid(3, kSpades), 18, 7, true},
      {"five level, no trump trick and short trumps", "32.KQJ2.AQJ2.Q32", Call::Bid(5, kSpades), 12,
       14, false},
      {"five level, a trump trick", "A2.KQJ2.QJ32.Q32", Call::Bid(5, kSpades), 12, 14, true},
      {"void in trumps costs three", ".KQJ2.QJ432.Q432", Call::Bid(4, kSpades), 15, 10, true},
      {"void in trumps, not enough", ".KQJ2.QJ432.Q432", Call::Bid(4, kSpades), 15, 8, false},
      {"five trumps add eight", "Q9432.32.J32.432", Call::Bid(4, kSpades), 12, 3, true},
      {"six level, A K in trumps", "AK2.32.5432.5432", Call::Bid(6, kSpades), 0, 7, true},
      {"six level, K Q J and more", "KQJ2.432.543.432", Call::Bid(6, kSpades), 0, 6, true},
      {"six level, K Q J alone", "KQJ.432.5432.432", Call::Bid(6, kSpades), 0, 6, false},
      {"six level, Q J 10 9 and more", "QJT92.432.432.32", Call::Bid(6, kSpades), 0, 3, true},
      {"six level, A J 10 x", "AJT2.432.432.432", Call::Bid(6, kSpades), 0, 5, true},
      {"six level, nothing in trumps", "32.K432.Q432.432", Call::Bid(6, kSpades), 0, 5, false},
      {"six level by strength with a trump trick", "A2.K432.Q432.432", Call::Bid(6, kSpades), 14, 9,
       true},
      {"six notrump, two aces with company", "A2.A32.5432.5432", Call::Bid(6, kNotrump), 0, 8,
       true},
      {"six notrump, bare aces", "A.A.65432.765432", Call::Bid(6, kNotrump), 0, 8, false},
      {"seven level, K Q x", "KQ2.432.5432.432", Call::Bid(7, kSpades), 0, 5, true},
      {"seven level, the trump ace", "A.5432.65432.432", Call::Bid(7, kSpades), 0, 4, true},
      {"seven level, Q J", "QJ.5432.5432.432", Call::Bid(7, kSpades), 0, 3, false},
      {"seven level, ace and another", "A2.5432.5432.432", Call::Bid(7, kSpades), 0, 4, true},
      {"seven notrump, an ace with company", "A2.5432.5432.432", Call::Bid(7, kNotrump), 0, 4,
       true},
  };
  for (const Case& c : cases) {
    const BiddingState state = PenaltyState(c.hand, c.bid, c.partnerMin, c.hcp);
    EXPECT_EQ(PenaltyDoubleByStrength(state), c.doubles) << c.name;
  }
}

TEST(ChooseCall, DoublesTheOpponentsFourSpadesForPenalty) {
  // North 1N (toy: 15-17), East 4S: South with 6 points and four trumps doubles (7 + 15 = 22).
  const CallDecision d = Decide("Q932.K32.J32.432", kNorth, "1N 4S", With<toy::kPassing>());
  EXPECT_EQ(d.call, Call::Double());
  EXPECT_EQ(d.source, CallSource::kPenaltyDouble);
}

// A prepared state for the gate: South to act after `calls`, with partner's and the
// opponents' shown lengths from the toy reading.
bool Gate(std::string_view hand, std::string_view calls, bool rkc = false) {
  BiddingState state = StateFor(hand, kNorth, calls);
  state.input.settings.side[0].flags.set(kConvRkc, rkc);
  return ConsiderPenaltyDouble(Prepared(state, With<toy::kPassing>()));
}

TEST(ConsiderPenaltyDouble, OnlyAFitAtTheTotalTricksLevelNeedsTrumpDefence) {
  // N 1H (5), E 2S (4), S P, W 3S (raise, 4), N P, E P: the opponents have eight spades.
  // South with three hearts has eight hearts with North: B = 8, total-tricks level 2.
  EXPECT_TRUE(Gate("2.Q32.AK432.K432", "1H 2S P 3S P P")) << "level 3 is not the fit's level 2";
  EXPECT_TRUE(Gate("2.Q32.AK432.K432", "1N 3N")) << "notrump";
  EXPECT_TRUE(Gate("2.32.AK432.K5432", "1H 2S P 3S P P")) << "no fit of ours";
  EXPECT_TRUE(Gate("2.Q32.AK432.K432", "1H 2S")) << "the opponents have shown no fit";
  // Nine hearts (B = 9, level 3) against eight spades at the three level: trump defence.
  struct Case {
    std::string_view hand;
    bool doubles;
  };
  const Case cases[] = {
      {".Q432.AK432.K432", false},  // void
      {"A.Q432.K5432.K32", true},   // singleton ace
      {"K.Q432.A5432.K32", false},  // singleton king
      {"K2.Q432.A543.K32", true},   // doubleton king
      {"Q2.Q432.A543.K32", false},  // doubleton queen
      {"Q32.Q432.A54.K32", true},   // three to the queen
      {"J32.Q432.A54.K32", false},  // three to the jack
      {"J432.Q432.A54.K2", true},   // four to the jack
      {"T432.Q432.A54.K2", false},  // four to the ten
      {"65432.Q432.A54.2", true},   // five
  };
  for (const Case& c : cases) EXPECT_EQ(Gate(c.hand, "1H 2S P 3S P P"), c.doubles) << c.hand;
}

TEST(ConsiderPenaltyDouble, NeverOverPartnersKeyCardAsk) {
  // North's 4N (toy: an ace ask) over East's 4S: South plays Roman Key Card.
  EXPECT_FALSE(Gate("Q932.K32.J32.Q32", "1H 4S P P 4N 5S", true));
  EXPECT_TRUE(Gate("Q932.K32.J32.Q32", "1H 4S P P 4N 5S", false));
}

TEST(GuardContractStrain, NoMoreOfAStrainDoubledForPenalty) {
  const auto set = With<toy::kPassing>();
  // West doubles South's three-heart raise for penalty: North must not bid four hearts.
  BiddingState doubled = Prepared(StateFor(kFourHearts, kNorth, "1H P 3H X"), set);
  EXPECT_EQ(GuardContractStrain(doubled, Call::Bid(4, kHearts)), Call::Pass());
  EXPECT_EQ(GuardContractStrain(doubled, Call::Bid(4, kClubs)), Call::Bid(4, kClubs));
  // The same double passed round to South.
  BiddingState passed = Prepared(StateFor(kFourHearts, kNorth, "1H P 3H X P P"), set);
  EXPECT_EQ(GuardContractStrain(passed, Call::Bid(4, kHearts)), Call::Pass());
  // Partner redoubled and the opponent passed.
  BiddingState redoubled = Prepared(StateFor(kFourHearts, kNorth, "1H X XX P"), set);
  EXPECT_EQ(GuardContractStrain(redoubled, Call::Bid(2, kHearts)), Call::Pass());
  // A take-out double is no reason to stop.
  BiddingState takeout = Prepared(StateFor(kFourHearts, kNorth, "1H P 2H X"), set);
  EXPECT_EQ(GuardContractStrain(takeout, Call::Bid(3, kHearts)), Call::Bid(3, kHearts));
}

struct LimitCase {
  const char* name;
  std::string_view calls;  // North deals; South (North-South) to act
  int gameType;
  int playMode;
  int partScore;
  Call chosen;
  Call expected;
};

TEST(LimitToGame, StopsAtTheLevelThatCompletesTheGame) {
  const LimitCase cases[] = {
      {"60 below: three spades becomes two", "1H 1S", kBiddingRubberGame, 1, 60,
       Call::Bid(3, kSpades), Call::Bid(2, kSpades)},
      {"two spades already bid: pass", "1H 2S", kBiddingRubberGame, 1, 60, Call::Bid(3, kSpades),
       Call::Pass()},
      {"70 below and one spade bid: two spades", "1S P", kBiddingRubberGame, 1, 70,
       Call::Bid(4, kSpades), Call::Bid(2, kSpades)},
      {"cheapest spade above the game level", "2H 3C", kBiddingChicagoGame, 5, 60,
       Call::Bid(4, kSpades), Call::Bid(3, kSpades)},
      {"a minor from 40 needs the three level", "1H P", kBiddingRubberGame, 1, 40,
       Call::Bid(5, kDiamonds), Call::Bid(3, kDiamonds)},
      {"notrump from 20 needs three", "1H P", kBiddingRubberGame, 1, 20, Call::Bid(3, kNotrump),
       Call::Bid(3, kNotrump)},
      {"notrump from 60 needs one", "1H P", kBiddingRubberGame, 1, 60, Call::Bid(3, kNotrump),
       Call::Bid(1, kNotrump)},
      {"four notrump is never limited", "1H P", kBiddingRubberGame, 1, 60, Call::Bid(4, kNotrump),
       Call::Bid(4, kNotrump)},
      {"slams are never limited", "1H P", kBiddingRubberGame, 1, 60, Call::Bid(6, kSpades),
       Call::Bid(6, kSpades)},
      {"duplicate: four spades stays", "1H P", 2, 1, 60, Call::Bid(4, kSpades),
       Call::Bid(4, kSpades)},
      {"a match: no limit", "1H P", kBiddingRubberGame, 2, 60, Call::Bid(4, kSpades),
       Call::Bid(4, kSpades)},
      {"no part score: four spades is game", "1H P", kBiddingRubberGame, 1, 0,
       Call::Bid(4, kSpades), Call::Bid(4, kSpades)},
      {"more than game below the line: level one", "1H P", kBiddingRubberGame, 1, 130,
       Call::Bid(3, kSpades), Call::Bid(1, kSpades)},
  };
  for (const LimitCase& c : cases) {
    BiddingState state = StateFor(kFourHearts, kNorth, c.calls);
    state.input.gameType = c.gameType;
    state.input.playMode = c.playMode;
    state.input.partScore = {c.partScore, 0};
    PrepareBiddingContext(state);
    EXPECT_EQ(LimitToGame(state, c.chosen), c.expected) << c.name;
  }
}

TEST(LimitToGame, UsesTheSeatsOwnSidesPartScore) {
  BiddingState state = StateFor(kFourHearts, kEast, "");  // East to act
  state.input.gameType = kBiddingRubberGame;
  state.input.partScore = {60, 0};
  PrepareBiddingContext(state);
  EXPECT_EQ(LimitToGame(state, Call::Bid(4, kSpades)), Call::Bid(4, kSpades));
}

TEST(LegalOrPass, OnlyLegalCallsLeaveTheDriver) {
  BiddingState state = StateFor(kFourHearts, kNorth, "1H X");  // South to act
  PrepareBiddingContext(state);
  EXPECT_EQ(LegalOrPass(state, Call::Double()), Call::Pass());
  EXPECT_EQ(LegalOrPass(state, Call::Redouble()), Call::Redouble());
  EXPECT_EQ(LegalOrPass(state, Call::Bid(1, kDiamonds)), Call::Pass());
  EXPECT_EQ(LegalOrPass(state, Call::Bid(1, kSpades)), Call::Bid(1, kSpades));
  EXPECT_EQ(LegalOrPass(state, Call{117}), Call::Pass());
  EXPECT_EQ(LegalOrPass(state, Call{7}), Call::Pass());
}

TEST(ChooseCall, AFlowchartsDoubleOfADoubledContractBecomesPass) {
  const CallDecision d = Decide(kFourHearts, kNorth, "1H X P", With<toy::kDoubling>());
  EXPECT_EQ(d.candidate, Call::Double());
  EXPECT_EQ(d.call, Call::Pass());
  EXPECT_EQ(Decide(kFourHearts, kNorth, "1H", With<toy::kDoubling>()).call, Call::Double());
}

TEST(ChooseCall, AceAskerContinuesWithSlam) {
  const CallDecision d = Decide(kFourHearts, kNorth, "1H P 4N P 5H P", With<toy::kPassing>());
  EXPECT_EQ(d.source, CallSource::kSlam);
  EXPECT_EQ(d.call, Call::Bid(6, kHearts));
}

TEST(ChooseCall, FreakHandWalksFreak) {
  const CallDecision d = Decide("AKQJT98.AKQJ.A.2", kNorth, "", With<toy::kPassing>());
  EXPECT_EQ(d.source, CallSource::kFreak);
  EXPECT_EQ(d.call, Call::Bid(2, kClubs));
  const CallDecision ordinary = Decide("AKQJT9.AKQ2.A.K2", kNorth, "", With<toy::kPassing>());
  EXPECT_EQ(ordinary.source, CallSource::kNothing) << "21 halves are not a freak";
}

TEST(ChooseCall, CompleteAuctionGetsPass) {
  const CallDecision d = Decide(kFourHearts, kNorth, "1H P P P", With<toy::kDoubling>());
  EXPECT_EQ(d.call, Call::Pass());
}

TEST(ChooseCall, TheHandsOwnStateIsLeftForTheCaller) {
  // After a decision the state holds what it read: the evaluation of this hand.
  BiddingState state = StateFor("AKQ2.KJ3.Q54.876", kNorth, "");
  DecideCall(state, With<toy::kPassing>());
  EXPECT_EQ(state.evaluation.hcpTotal, 15);
  EXPECT_EQ(state.context.seat, kNorth);
}

}  // namespace
}  // namespace vexor
