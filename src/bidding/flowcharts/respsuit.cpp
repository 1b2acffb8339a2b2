// Responding to partner's natural suit opening: raises, new suits, notrump responses,
// splinters, Drury, negative and penalty doubles, answers to strong twos, weak twos and
// pre-empts. Hands it does not settle continue in CONSTR1; slam hands over a weak two in SLAM.

#include <algorithm>
#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

// Chooses a call opposite partner's suit opening and, in the other direction, reads such a call
// back into limits on length and points. PrepareResponse copies the hand, the opening and the call
// on the right into this chart's slot of s.work; the small accessors read them there, so it has to
// run first. In kNodes a test names its node for yes and then its node for no, until a call or a
// jump to another chart ends the path. InterpretSuitResponse works from the auction alone, so a
// range changed in a test needs a look at the Show function that reads the resulting call.
constexpr FlowchartId kChart = kRespSuitChart;

// Working values: the right-hand opponent's call just before the response, and the opening.
enum Slot : std::size_t { kInterveningSlot, kOpeningStrainSlot, kOpeningLevelSlot };

// The copy PrepareResponse stored, not s.input.hand itself; before that step has run for this seat
// the accessors below would read stale cards.
const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }
Call Intervening(const BiddingState& s) { return Call{s.work[kChart].value[kInterveningSlot]}; }
Strain OpeningStrain(const BiddingState& s) { return s.work[kChart].value[kOpeningStrainSlot]; }
int OpeningLevel(const BiddingState& s) { return s.work[kChart].value[kOpeningLevelSlot]; }
// One number for level and strain together. A level is worth 16 and the strain sits in the low
// four bits, so codes compare in bidding order and adding 16 gives the same strain one level
// higher.
int Opening(const BiddingState& s) { return BidCode(OpeningLevel(s), OpeningStrain(s)); }
bool MajorOpening(const BiddingState& s) { return IsMajor(OpeningStrain(s)); }
bool MinorOpening(const BiddingState& s) { return IsMinor(OpeningStrain(s)); }
// The strain may be notrump, which PrepareResponse stores when there is no opening bid. The IsSuit
// guard then gives zero and keeps that value from being used as an index into the four-suit
// arrays; the two functions below guard in the same way.
int Support(const BiddingState& s) {
  return IsSuit(OpeningStrain(s)) ? Len(s, OpeningStrain(s)) : 0;
}
int SupportMask(const BiddingState& s) {
  return IsSuit(OpeningStrain(s)) ? Mask(s, OpeningStrain(s)) : 0;
}
int SupportHcp(const BiddingState& s) {
  return IsSuit(OpeningStrain(s)) ? s.evaluation.hcp[OpeningStrain(s)] : 0;
}
// Partner opened in third or fourth seat, so the responder has passed already.
bool PassedHand(const BiddingState& s) { return CallsMade(s) > 3; }
// System 2 is treated as Acol throughout this chart. It mostly shifts ranges down a point and asks
// for four trumps where the other systems raise on three.
bool Acol(const BiddingState& s) { return Plays(s, kConvSystem2); }
// Under this system a new suit at the two level needs 12 HCP (TwoLevelNewSuit) and is read as game
// forcing (InterpretSuitResponse), so the two places belong together.
bool TwoOverOne(const BiddingState& s) { return Plays(s, kConvSystem1); }
bool AnyDrury(const BiddingState& s) { return Plays(s, kConvDrury) || Plays(s, kConvReverseDrury); }
// Gates the jumps in a new suit: with three cards in partner's major, or four in the minor, the
// hand is kept for a raise instead.
bool ShortSupport(const BiddingState& s) {
  return MajorOpening(s) ? Support(s) < 3 : Support(s) <= 3;
}
// The mask holds one bit a card with the ace highest, so comparing the whole mask with the queen's
// bit asks whether the top card is a queen, king or ace. Q-2 passes and J-10-9 does not, whatever
// the length.
bool QueenOrBetterInSupport(const BiddingState& s) { return SupportMask(s) >= 0x0400; }
// After an overcall, the notrump responses need a stopper of `rating` or better in its suit.
bool OvercallStopped(const BiddingState& s, int rating) {
  // A pass, a double or a notrump overcall names no suit to stop, so it counts as stopped; the
  // suit test comes first because strain() indexes the stopper array.
  const Call i = Intervening(s);
  return !IsSuitBid(i) || s.evaluation.stopper[i.strain()] >= rating;
}
bool SuitUnbid(const BiddingState& s, Suit suit) { return s.context.suitUnbid[suit] != 0; }
// The answer of the computed calls when their search finds no suit. For several of them the test
// in front already guarantees a suit, and the pass is just a fallback.
const int kPass = Call::Pass().value;

// --- tests ---

std::int16_t OneLevelOpening(BiddingState& s) { return NodeTest(OpeningLevel(s) == 1); }

// Four trumps, 13 to 16 points and a singleton or void. With four cards in the opened major the
// short suit must be one of the other three, which is what lets SplinterBid find it. An overcall
// switches the convention off, but a double does not.
std::int16_t Splinter(BiddingState& s) {
  const Call i = Intervening(s);
  const int tp = s.evaluation.totalPoints;
  return NodeTest(Plays(s, kConvSplinters) && MajorOpening(s) && (i.isPass() || i.isDouble()) &&
                  tp >= 13 && tp <= 16 && Support(s) >= 4 && s.evaluation.shortestLength <= 1);
}

// The first suit, from clubs, with seven or more cards; -1 when none.
int FirstSevenCardSuit(const BiddingState& s) {
  // Shared by the test and by PreemptiveJumpBid, so both speak of the same suit. With two
  // seven-card suits impossible in thirteen cards, the search order does not matter here.
  return FirstSuitFrom(Hand(s), kClubs, [](int n) { return n >= 7; });
}

std::int16_t PreemptiveJump(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  // With Splinters in use, a double jump over a major is a splinter unless the opponent has bid,
  // so the pre-empt is given up in just that case.
  const bool allowed = !Plays(s, kConvSplinters) || MinorOpening(s) || Intervening(s).isBid();
  if (!allowed || !ShortSupport(s) || ev.hcpTotal < 2 || ev.hcpTotal > 7) return NodeTest(false);
  const int suit = FirstSevenCardSuit(s);
  if (suit < 0 || CheapestLevel(s.context, suit) == 0) return NodeTest(false);
  // Playing tricks are stored in halves, hence the division. The jump goes two levels above the
  // cheapest bid, a contract of that level plus eight tricks, and the hand may fall four short.
  // With clubs over one heart the cheapest level is two, so 6 + 4 >= 2 + 8 just passes while five
  // tricks fail.
  return NodeTest(ev.playingTricksTotal / 2 + 4 >= CheapestLevel(s.context, suit) + 8);
}

// Needs six points to prefer a major at the one level; a weaker hand skips that check and may
// still jump. WeakJumpShiftBid repeats the same search for a six-card suit, so a change to the
// search here has to be made there too.
std::int16_t WeakJumpShift(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const BiddingContext& c = s.context;
  // A four- or five-card major that can still be shown at the one level is shown there.
  const bool heartsAtOne = Len(s, kHearts) >= 4 && Len(s, kHearts) <= 5 &&
                           CheapestBid(c, kHearts) == BidCode(1, kHearts);
  // Comparing the cheapest bid with one spade asks whether spades can be shown without going past
  // the one level; after an overcall of one spade or more the comparison fails.
  const bool spadesAtOne = Len(s, kSpades) >= 4 && Len(s, kSpades) <= 5 &&
                           CheapestBid(c, kSpades) == BidCode(1, kSpades);
  if (ev.totalPoints >= 6 && (heartsAtOne || spadesAtOne)) return NodeTest(false);
  if (!Plays(s, kConvWjs) || !ShortSupport(s)) return NodeTest(false);
  const int suit = FirstSuitFrom(Hand(s), kClubs, [](int n) { return n >= 6; });
  if (suit < 0 || CheapestLevel(c, suit) == 0) return NodeTest(false);
  // The level the jump would reach, which sets the price. At two, six cards and 2 to 5 HCP do; at
  // three, seven cards and up to 7 HCP; at four, six playing tricks as well. A jump to five or
  // higher is refused.
  const int e = CheapestLevel(c, suit) + 1;
  const int hcp = ev.hcpTotal;
  const int n = Len(s, suit);
  if (e == 2) return NodeTest(hcp >= 2 && hcp <= 5);
  if (e == 3) return NodeTest(hcp >= 2 && hcp <= 7 && n >= 7);
  if (e == 4) return NodeTest(hcp <= 7 && n >= 7 && ev.playingTricksTotal / 2 >= 6);
  return NodeTest(false);
}

// True when two-bids are strong. Under Acol two clubs is left out and goes on to TwoClubsOpening,
// while in the other systems it is answered like the remaining strong twos. With Weak Two in use
// the answer is no for all openings, and the next nodes sort them.
std::int16_t StrongTwoOpening(BiddingState& s) {
  const int o = Opening(s);
  const int lowest = Acol(s) ? BidCode(2, kDiamonds) : BidCode(2, kClubs);
  return NodeTest(!Plays(s, kConvWeakTwo) && o >= lowest && o <= BidCode(2, kSpades));
}

std::int16_t AcolSystem(BiddingState& s) { return NodeTest(Acol(s)); }

std::int16_t TwoClubsOpening(BiddingState& s) { return NodeTest(Opening(s) == BidCode(2, kClubs)); }

// The range alone says nothing of strength. It means a weak two because StrongTwoOpening, asked
// earlier on this path, has already taken these openings when Weak Two is not in use.
std::int16_t WeakTwoOpening(BiddingState& s) {
  const int o = Opening(s);
  return NodeTest(o >= BidCode(2, kDiamonds) && o <= BidCode(2, kSpades));
}

std::int16_t ThreeLevelOpening(BiddingState& s) {
  return NodeTest(OpeningLevel(s) == 3 && IsSuit(OpeningStrain(s)));
}

// Hands below six points go to FivePointResponse, so the tests after this node may take six points
// as given.
std::int16_t SixPoints(BiddingState& s) { return NodeTest(s.evaluation.totalPoints >= 6); }

std::int16_t InterveningDouble(BiddingState& s) { return NodeTest(Intervening(s).isDouble()); }

std::int16_t NegativeDoubles(BiddingState& s) { return NodeTest(Plays(s, kConvNegativeDouble)); }

// On the path from node 17 a yes leaves two outcomes, a penalty double or CONSTR1. The natural
// responses from node 20 on therefore meet overcalls below one notrump only.
std::int16_t InterveningNotrumpOrHigher(BiddingState& s) {
  return NodeTest(Intervening(s).value >= BidCode(1, kNotrump));
}

// Estimates the defenders' tricks and asks for 9 minus the level, which beats the contract by two.
// Hands of 13 or more points are kept for constructive bidding.
std::int16_t PenaltyDoubleOfOvercall(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const Call i = Intervening(s);
  const int p = s.context.partnerMinPoints;
  if (ev.totalPoints >= 13 || !i.isBid()) return NodeTest(false);
  const int k = i.level();
  // Against notrump each three points held by the partnership count as one trick. Over one notrump
  // with 13 shown by partner, 11 HCP give 24 / 3 = 8 and double; 10 HCP give 23 / 3 = 7 and do
  // not.
  if (i.strain() == kNotrump) return NodeTest((p + ev.hcpTotal) / 3 >= 9 - k);
  // Up to two spades a double would be taken as negative when that convention is in use, so no
  // penalty double is available there. ShowResponderDouble draws the same line.
  if (i.value <= BidCode(2, kSpades) && Plays(s, kConvNegativeDouble)) return NodeTest(false);
  const int theirs = Len(s, i.strain());
  const int length = theirs >= 4 ? theirs - 3 : 0;
  // Own quick tricks, stored in halves, plus a quarter of partner's points, plus one for each card
  // in their suit beyond three. Over three diamonds with partner on 13, two quick tricks and four
  // diamonds make 2 + 3 + 1 = 6, exactly 9 - 3.
  return NodeTest(ev.quickTricksTotal / 2 + p / 4 + length >= 9 - k);
}

// Playing strength in one suit, or a strong balanced hand.
bool StrongUnpassedShape(const BiddingState& s) {
  // Ten is compared with the stored figure of a single suit as it stands, without the halving that
  // the tests on the total apply.
  const HandEvaluation& ev = s.evaluation;
  for (int pt : ev.playingTricks) {
    if (pt >= 10) return true;
  }
  return ev.hcpTotal >= 18 && EverySuitBetween(Hand(s), 2, 5);
}

// With Weak Jump Shifts in use the jump is taken, so strong hands go on to the later nodes. A
// passed hand cannot hold the 19 points asked of others, and shows 13 with five cards in a major
// partner did not open.
std::int16_t StrongJumpShift(BiddingState& s) {
  if (Plays(s, kConvWjs)) return NodeTest(false);
  const int tp = s.evaluation.totalPoints;
  const int support = Support(s);
  if (PassedHand(s)) {
    for (Suit t : {kHearts, kSpades}) {
      if (t != OpeningStrain(s) && Len(s, t) >= 5 && tp >= 13) return NodeTest(true);
    }
    return NodeTest(false);
  }
  if (tp < 19) return NodeTest(false);
  // The shape test covers hands without great support: up to three cards in a major or five in a
  // minor. With more support the last line accepts the hand on its 19 points alone.
  if ((MinorOpening(s) || support <= 3) && support <= 5 && StrongUnpassedShape(s))
    return NodeTest(true);
  return NodeTest((MajorOpening(s) && support >= 4) || support >= 6);
}

std::int16_t MajorSuitOpening(BiddingState& s) { return NodeTest(MajorOpening(s)); }

// Two clubs by a passed hand, on three trumps with 10 points or on six clubs with 9 HCP. The
// second group bids the same two clubs, so the reading in InterpretOverOneLevel promises the
// points but sets no trump length.
std::int16_t Drury(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const bool strength =
      (Support(s) >= 3 && ev.totalPoints >= 10) || (Len(s, kClubs) >= 6 && ev.hcpTotal >= 9);
  return NodeTest(AnyDrury(s) && PassedHand(s) && MajorOpening(s) && Intervening(s).isPass() &&
                  strength);
}

// Picks the longest unbid suit first and then asks whether that one fits at the one level. When
// the longest suit needs the two level the answer is no, even if a shorter one could be bid at
// one; FourCardSuitAtOneLevel picks that case up next.
std::int16_t OneLevelNewSuitAvailable(BiddingState& s) {
  int best = -1;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (!SuitUnbid(s, t) || Len(s, t) < 4) continue;
    if (best < 0 || Len(s, t) >= Len(s, best)) best = t;  // ties: the higher suit
  }
  return NodeTest(best >= 0 && CheapestBid(s.context, best) == BidCode(1, best));
}

// The lowest legal bid must be one of a suit. Its low four bits are the strain, so the search
// starts at the first suit that can still be bid at one: after one heart and a pass it looks at
// spades alone.
std::int16_t FourCardSuitAtOneLevel(BiddingState& s) {
  const int lowest = s.context.lowestLegalBid;
  if (lowest < BidCode(1, kClubs) || lowest > BidCode(1, kSpades)) return NodeTest(false);
  const Strain from = lowest & 15;
  return NodeTest(FirstSuitFrom(Hand(s), from, [](int n) { return n >= 4; }) >= 0);
}

// Ten points, or 12 HCP as well when a two-level response is game forcing. The test asks for an
// unbid five-card suit; which one is bid is settled in TwoLevelNewSuitBid.
std::int16_t TwoLevelNewSuit(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  if (ev.totalPoints < 10 || (TwoOverOne(s) && ev.hcpTotal < 12)) return NodeTest(false);
  // Two clubs by a passed hand over a major is Drury, not clubs.
  const bool clubsAreDrury = PassedHand(s) && MajorOpening(s) && AnyDrury(s);
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (t == kClubs && clubsAreDrury) continue;
    if (SuitUnbid(s, t) && Len(s, t) >= 5) return NodeTest(true);
  }
  return NodeTest(false);
}

// The range depends on the seat. Acol, a passed hand or a call on the right make this an
// invitation of 11 to 12; an unpassed hand after a pass needs 13 to 15. So a 12-count with no
// interference and no earlier pass is refused. ShowTwoNotrump reads the same split.
std::int16_t TwoNotrumpResponse(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int hcp = ev.hcpTotal;
  if (hcp < 11 || !OvercallStopped(s, 2)) return NodeTest(false);
  // A five-card minor is allowed when it is the suit partner opened at the one level.
  for (Suit t = kClubs; t <= kSpades; ++t) {
    const int n = Len(s, t);
    const bool openedMinor = t == OpeningStrain(s) && IsMinor(t) && OpeningLevel(s) == 1;
    if (n < 2 || n > (openedMinor ? 5 : 4)) return NodeTest(false);
  }
  if (Acol(s)) return NodeTest(hcp <= 12);
  const bool afterPass = Intervening(s).isPass();
  if (hcp <= 12) return NodeTest(PassedHand(s) || !afterPass);
  return NodeTest(hcp <= 15 && !PassedHand(s) && afterPass);
}

// Asked after a two-notrump hand is found: with Limit Raises, two notrump over a major means a
// forcing raise, so the balanced hand bids its longer minor instead.
std::int16_t LimitRaisesOverMajor(BiddingState& s) {
  return NodeTest(MajorOpening(s) && Plays(s, kConvLimitRaises));
}

// Acol bids it on 13 to 15 and a contested auction on 13 to 16, both with a stopper and no short
// suit. Without a bid on the right the range rises to 16 to 18, because 13 to 15 belongs to two
// notrump there.
std::int16_t ThreeNotrumpResponse(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int hcp = ev.hcpTotal;
  if (Acol(s))
    return NodeTest(hcp >= 13 && hcp <= 15 && OvercallStopped(s, 2) && !HasShortSuit(ev));
  if (Intervening(s).isBid())
    return NodeTest(hcp >= 13 && hcp <= 16 && OvercallStopped(s, 2) && !HasShortSuit(ev));
  if (hcp < 16 || hcp > 18 || !EverySuitBetween(Hand(s), 2, 4)) return NodeTest(false);
  for (Suit t = kClubs; t <= kSpades; ++t) {
    // A doubleton is accepted only in a suit where partner has shown five or more cards, which in
    // practice points at the opened suit.
    if (Len(s, t) == 2 && PartnerShownMin(s, t) < 5) return NodeTest(false);
  }
  return NodeTest(true);
}

// Three cards in partner's major rule this out in favour of a raise. The opened suit is skipped in
// the loop, so shortness there is no obstacle.
std::int16_t OneNotrumpResponse(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int hcp = ev.hcpTotal;
  if (hcp < 6 || hcp > (Acol(s) ? 9 : 10)) return NodeTest(false);
  if (MajorOpening(s) && Support(s) >= 3) return NodeTest(false);
  if (!OvercallStopped(s, 2)) return NodeTest(false);
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (t == OpeningStrain(s)) continue;
    if (Len(s, t) < 2) return NodeTest(false);
    // A doubleton outside partner's suit must be headed by the ace or king; 0x0800 is the bit just
    // above the queen's. K-4 passes, Q-J does not.
    if (Len(s, t) == 2 && Mask(s, t) < 0x0800) return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t WeakHand(BiddingState& s) {
  return NodeTest(s.evaluation.totalPoints < (Acol(s) ? 10 : 11));
}

// One card fewer than the normal major raise is enough with three or more HCP in the suit: K-5
// opposite a major counts as support outside Acol, Q-5 does not.
std::int16_t RaiseWithWeakHand(BiddingState& s) {
  const int support = Support(s);
  if (MinorOpening(s)) return NodeTest(support >= 4);
  const int full = Acol(s) ? 4 : 3;
  return NodeTest(support >= full || (support == full - 1 && SupportHcp(s) > 2));
}

// A minor raised to three is strong here: five cards and 13 points, or under Acol four cards and
// 10. The call itself is made by JumpRaiseOrAceAsk, which leaves three of the minor at 17 points.
std::int16_t MinorJumpRaise(BiddingState& s) {
  if (!MinorOpening(s)) return NodeTest(false);
  const int tp = s.evaluation.totalPoints;
  if (Acol(s)) return NodeTest(Support(s) >= 4 && tp >= 10);
  return NodeTest(Support(s) >= 5 && tp >= 13);
}

// The hands that arrive have at least 11 points (Acol 10), so a low HCP count means the rest is
// distribution. One notrump then describes them better, unless they hold five cards in the opened
// minor with 11 points or three in the opened major.
std::int16_t NotrumpRatherThanMinor(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int o = Opening(s);
  const bool fiveInOpenedMinor = (o == BidCode(1, kClubs) && Len(s, kClubs) >= 5) ||
                                 (o == BidCode(1, kDiamonds) && Len(s, kDiamonds) >= 5);
  const bool majorSupport = MajorOpening(s) && Support(s) >= 3;
  return NodeTest((ev.totalPoints <= 10 || !fiveInOpenedMinor) &&
                  ev.hcpTotal <= (Acol(s) ? 9 : 10) && !majorSupport);
}

// Outside Acol and without a bid on the right this is a shapely hand: 10 to 12 points of which
// fewer than 10 are in high cards. Ten points made of 10 HCP fail here and go on to
// InvitationalRaise.
std::int16_t PreemptiveGameRaise(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int tp = ev.totalPoints;
  const int support = Support(s);
  if (Acol(s)) return NodeTest(support >= 4 && tp >= 13 && tp <= 14);
  if (Intervening(s).isBid())
    return NodeTest((support >= 4 && tp >= 10) || (support >= 3 && tp >= 12));
  return NodeTest(support >= 4 && tp >= 10 && tp <= 12 && ev.hcpTotal < 10);
}

// Support for a constructive raise: four cards, or three with something in them.
bool RaiseSupport(const BiddingState& s) {
  if (Acol(s)) return Support(s) >= 4;
  return Support(s) >= 4 || (Support(s) == 3 && SupportHcp(s) >= 2);
}

std::int16_t InvitationalRaise(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  if (Acol(s)) return NodeTest(Support(s) >= 4 && tp >= 10 && tp <= 12);
  if (!RaiseSupport(s)) return NodeTest(false);
  // Decides what a raise to three means. A passed hand, interference or Limit Raises make it an
  // invitation of 10 to 12; otherwise it is the strong raise of 13 to 16. ShowRaise repeats this
  // condition and has to stay in step.
  const bool limit = PassedHand(s) || !Intervening(s).isPass() || Plays(s, kConvLimitRaises);
  return NodeTest(limit ? tp >= 10 && tp <= 12 : tp >= 13 && tp <= 16);
}

// With Limit Raises the three-level raise is an invitation, so 13 to 16 points need another call:
// a yes leads to two notrump, which ShowTwoNotrump reads as a game-forcing raise.
std::int16_t ForcingRaise(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  return NodeTest(Plays(s, kConvLimitRaises) && RaiseSupport(s) && tp >= 13 && tp <= 16);
}

// The last raise tried, after game, invitational and forcing raises have failed. A yes need not
// end in a raise, since SimpleRaiseOrSpades may show spades over one heart first.
std::int16_t SimpleRaise(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  if (Acol(s)) return NodeTest(Support(s) >= 4 && tp >= 6 && tp <= 9);
  return NodeTest(Support(s) >= 3 && tp >= 6 && tp <= 10);
}

// Two ranges with different rules. A no is not final: the hand goes on to the new-suit nodes and
// may still reach a plain one notrump through OneNotrumpResponse.
std::int16_t ForcingNotrump(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  if (!Plays(s, kConvForceNT) || !MajorOpening(s)) return NodeTest(false);
  const int tp = ev.totalPoints;
  const int support = Support(s);
  // From 6 to 9 points the hand needs something to fall back on: two cards in partner's major, six
  // clubs, or five cards in a red suit. Over one spade, a doubleton spade with 8 points says yes;
  // a singleton spade with no such long suit says no.
  if (tp >= 6 && tp <= 9) {
    const bool nothingToShow =
        Len(s, kClubs) < 6 && support < 2 && Len(s, kHearts) < 5 && Len(s, kDiamonds) < 5;
    return NodeTest(!(nothingToShow || Len(s, kSpades) >= 4 || support >= 3));
  }
  if (Opening(s) == BidCode(1, kHearts) && Len(s, kSpades) >= 4) return NodeTest(false);
  // From here the hand has ten points or more, since lower ones were sent away or settled above.
  // Three trumps with 10 to 12 points are enough; under system 1 any such hand qualifies, because
  // a two-level suit would force to game.
  if (tp >= 10 && tp <= 12 && (TwoOverOne(s) || support == 3)) return NodeTest(true);
  if (ev.hcpTotal < 10 || ev.hcpTotal > 11 || support != 2) return NodeTest(false);
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (t != OpeningStrain(s) && (Len(s, t) < 2 || Len(s, t) > 4)) return NodeTest(false);
  }
  return NodeTest(SuitsWithStopperRating(ev, 0) <= 1);
}

std::int16_t OvercallUpToTwoSpades(BiddingState& s) {
  const int i = Intervening(s).value;
  return NodeTest(i >= BidCode(1, kClubs) && i <= BidCode(2, kSpades));
}

std::int16_t OvercallInSpades(BiddingState& s) {
  return NodeTest(Intervening(s).isBid() && Intervening(s).strain() == kSpades);
}

// Length and points are added: four hearts need six points, and a longer suit needs
// correspondingly fewer. Hearts must still be unbid, since the double promises them.
std::int16_t NegativeDoubleOfSpades(BiddingState& s) {
  const int hearts = Len(s, kHearts);
  const int tp = s.evaluation.totalPoints;
  if (!SuitUnbid(s, kHearts) || hearts < 4 || hearts + tp < 10) return NodeTest(false);
  // Six hearts that can still be bid at the two level are bid, not doubled.
  const bool bidHearts =
      hearts >= 6 && tp >= 10 && CheapestIsBelow(s.context, kHearts, BidCode(3, kHearts));
  return NodeTest(!bidHearts);
}

// The double asks partner to choose, so each unbid major must hold exactly four cards and each
// unbid minor at least three. A major that already makes eight cards with partner's shown length
// stops it: three hearts opposite a five-card heart opening should raise instead.
std::int16_t NegativeDoubleShape(BiddingState& s) {
  for (Suit t : {kHearts, kSpades}) {
    if (SuitUnbid(s, t) && Len(s, t) != 4) return NodeTest(false);
    if (Len(s, t) + PartnerShownMin(s, t) >= 8) return NodeTest(false);
  }
  for (Suit t : {kClubs, kDiamonds}) {
    if (SuitUnbid(s, t) && Len(s, t) < 3) return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t NegativeDoubleStrength(BiddingState& s) {
  // Opening plus 16 is partner's suit one level up, so low means partner can still return there at
  // the next level. One heart overcalled by two diamonds lies below two hearts and needs 8 points;
  // one diamond overcalled by two hearts lies above two diamonds and needs 11. Shape without the
  // strength passes.
  const bool low = Intervening(s).value < Opening(s) + 16;
  return NodeTest(s.evaluation.totalPoints >= (low ? 8 : 11));
}

std::int16_t TenHcp(BiddingState& s) { return NodeTest(s.evaluation.hcpTotal >= 10); }

// Comes after TenHcp has sent the strong hands to a redouble, so the raise that follows is made on
// at most 9 HCP, however many points shape adds.
std::int16_t MajorSupportOverDouble(BiddingState& s) {
  return NodeTest(MajorOpening(s) && Support(s) >= 3);
}

std::int16_t MinorSuitOpening(BiddingState& s) { return NodeTest(MinorOpening(s)); }

// The first of three minor raises over a double, at nodes 59 to 61: six cards for four, five for
// three, four for two. The longest is asked first, because a six-card holding with fewer points
// may still satisfy the next test.
std::int16_t SixCardSupportGame(BiddingState& s) {
  return NodeTest(Support(s) >= 6 && s.evaluation.totalPoints >= 13);
}

std::int16_t FiveCardSupportInvite(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  return NodeTest(Support(s) >= 5 && tp >= 10 && tp <= 13);
}

std::int16_t FourCardSupportSimple(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  return NodeTest(Support(s) >= 4 && tp >= 6 && tp <= 10);
}

std::int16_t SixCardSuit(BiddingState& s) { return NodeTest(s.evaluation.longestLength >= 6); }

// The first suit from `from` upward, above the opening suit, with `wanted` cards.
int FirstSuitAboveOpening(const BiddingState& s, bool skipDiamondsOverClubs, int atLeast) {
  Suit from = OpeningStrain(s) + 1;
  // Used for the test at node 64, so that four diamonds alone over one club do not count as a suit
  // to show. The computed calls pass false and may bid diamonds.
  if (skipDiamondsOverClubs && OpeningStrain(s) == kClubs) from = kHearts;
  return FirstSuitFrom(Hand(s), from, [atLeast](int n) { return n >= atLeast; });
}

std::int16_t FourCardSuitAboveOpening(BiddingState& s) {
  return NodeTest(FirstSuitAboveOpening(s, true, 4) >= 0);
}

std::int16_t SevenHcpNoShortSuit(BiddingState& s) {
  return NodeTest(s.evaluation.hcpTotal >= 7 && !HasShortSuit(s.evaluation));
}

// Compares ranks, not lengths: the longest suit can be shown at the one level over a double when
// it ranks above the opened suit. Over one club this brings back diamonds, which the test before
// had skipped.
std::int16_t LongestAboveOpening(BiddingState& s) {
  return NodeTest(s.evaluation.longestSuit > OpeningStrain(s));
}

// Exactly five cards with at least five HCP in them. The longest suit ranks no higher than the
// opening by now, so a yes means going to the two level.
std::int16_t GoodFiveCardSuit(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  return NodeTest(ev.longestLength == 5 && ev.hcp[ev.longestSuit] > 4);
}

// Quick tricks are stored in halves: one and a half are enough alone, and exactly one needs 8 HCP
// beside it. The test serves nodes 71 and 76, whose negative answers differ: two notrump over a
// strong two, two diamonds over two clubs.
std::int16_t PositiveResponse(BiddingState& s) {
  const int qt = s.evaluation.quickTricksTotal;
  return NodeTest(qt >= 3 || (qt == 2 && s.evaluation.hcpTotal >= 8));
}

std::int16_t ThreeCardSupport(BiddingState& s) { return NodeTest(Support(s) >= 3); }

std::int16_t FiveCardSuit(BiddingState& s) { return NodeTest(s.evaluation.longestLength >= 5); }

std::int16_t FiveCardMajor(BiddingState& s) {
  return NodeTest(Len(s, kHearts) >= 5 || Len(s, kSpades) >= 5);
}

std::int16_t SixCardMinor(BiddingState& s) {
  return NodeTest(Len(s, kClubs) >= 6 || Len(s, kDiamonds) >= 6);
}

// Two notrump over two clubs stops at 11 points. A stronger balanced hand bids two diamonds
// although it passed PositiveResponse, and InterpretOverTwoClubs caps the notrump answer at the
// same 11.
std::int16_t BalancedMinimum(BiddingState& s) {
  return NodeTest(s.evaluation.totalPoints <= 11 && !HasShortSuit(s.evaluation));
}

std::int16_t SlamTryOverWeakTwo(BiddingState& s) {
  const bool support = Support(s) >= 4 || (Support(s) == 3 && QueenOrBetterInSupport(s));
  return NodeTest(s.evaluation.totalPoints >= 24 && support);
}

// The more points, the less support: three trumps, or two with the queen or better, on 17 to 18;
// two on 19 to 20; one on 21 to 22; none from 23. Two diamonds is left out, four of a minor being
// no game.
std::int16_t GameRaiseOverWeakTwo(BiddingState& s) {
  if (Opening(s) == BidCode(2, kDiamonds)) return NodeTest(false);
  const int tp = s.evaluation.totalPoints;
  const int support = Support(s);
  if (tp >= 23) return NodeTest(true);
  if (tp >= 17 && tp <= 18)
    return NodeTest(support >= 3 || (support == 2 && QueenOrBetterInSupport(s)));
  if (tp >= 19 && tp <= 20) return NodeTest(support >= 2);
  return NodeTest(tp >= 21 && tp <= 22 && support >= 1);
}

// Adds trump length to points, and one more for an honour in at least two trumps. Thirteen points
// with Q-8-4 give 13 + 3 + 1 = 17 and pass; J-8-4 gives 16 and does not.
std::int16_t StrengthWithSupport(BiddingState& s) {
  const int bonus = Support(s) >= 2 && QueenOrBetterInSupport(s) ? 1 : 0;
  return NodeTest(s.evaluation.totalPoints + Support(s) + bonus >= 17);
}

std::int16_t InterveningThreeSpadesOrHigher(BiddingState& s) {
  return NodeTest(Intervening(s).value >= BidCode(3, kSpades));
}

// Reached below the threshold of StrengthWithSupport, so this covers the moderate hands. Four
// trumps need 10 points; three, or two with an honour, need 11.
std::int16_t ThreeLevelRaiseOfWeakTwo(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  const int support = Support(s);
  return NodeTest((tp >= 10 && support >= 4) ||
                  (tp >= 11 && (support >= 3 || (support == 2 && QueenOrBetterInSupport(s)))));
}

// Below three of the same suit means the major still fits at the two level.
// FiveCardMajorOverWeakTwo relies on this: when spades do not qualify there, it bids hearts
// without testing them again.
std::int16_t FiveCardMajorAtTwo(BiddingState& s) {
  const BiddingContext& c = s.context;
  const bool spades = Len(s, kSpades) >= 5 && CheapestIsBelow(c, kSpades, BidCode(3, kSpades));
  const bool hearts = Len(s, kHearts) >= 5 && CheapestIsBelow(c, kHearts, BidCode(3, kHearts));
  return NodeTest(s.evaluation.totalPoints >= 13 && (spades || hearts));
}

// With four trumps and 10 points the three-level raise has already been chosen, so a yes here is a
// weak hand raising to four while only the opponents are vulnerable. A no passes.
std::int16_t FavourableWithFourTrumps(BiddingState& s) {
  return NodeTest(OnlyTheyVulnerable(s) && Support(s) >= 4);
}

// Tricks of the responder's own long suit, rounded up.
int OwnSuitTricks(const BiddingState& s) { return (s.evaluation.playingTricksTotal + 1) / 2; }

// An eight-card suit replaces partner's when there is at most one card in support. The trick
// counts are those of the game to be bid, eleven for five clubs and ten for four of a major;
// diamonds have no such condition.
std::int16_t OwnLongSuitOverPreempt(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  if (ev.longestLength < 8 || Support(s) >= 2) return NodeTest(false);
  const int t = OwnSuitTricks(s);
  if (ev.longestSuit == kClubs) return NodeTest(t >= 11);
  if (IsMajor(ev.longestSuit)) return NodeTest(t >= 10);
  return NodeTest(true);
}

// --- computed calls ---

std::int16_t SplinterBid(BiddingState& s) {
  // Strains run from clubs upward, so the remainder by four wraps from spades to clubs. Over one
  // heart the order is spades, clubs, diamonds: a short spade gives one spade plus two levels,
  // three spades, and a short club gives four clubs.
  const Strain o = OpeningStrain(s);
  for (int step = 1; step <= 3; ++step) {
    const Suit t = (o + step) % 4;  // above the opening suit, then from clubs
    if (Len(s, t) <= 1) return NodeCall(CheapestPlusLevels(s.context, t, 2));
  }
  return NodeCall(kPass);
}

std::int16_t PreemptiveJumpBid(BiddingState& s) {
  const int suit = FirstSevenCardSuit(s);
  if (suit < 0) return NodeCall(kPass);
  // Below six playing tricks the bid is two levels above the cheapest, as with five tricks and
  // spades over one heart: three spades. With six or more it goes straight to four of the suit.
  if (s.evaluation.playingTricksTotal / 2 < 6)
    return NodeCall(CheapestPlusLevels(s.context, suit, 2));
  return NodeCall(BidCode(4, suit));
}

std::int16_t WeakJumpShiftBid(BiddingState& s) {
  const int suit = FirstSuitFrom(Hand(s), kClubs, [](int n) { return n >= 6; });
  return NodeCall(suit < 0 ? kPass : CheapestPlusLevels(s.context, suit, 1));
}

std::int16_t AcolStrongTwoResponse(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const BiddingContext& c = s.context;
  const Strain o = OpeningStrain(s);
  const bool support = Support(s) >= 3;
  bool singletonAce = false;
  for (Suit t = kClubs; t <= kSpades; ++t) singletonAce |= Len(s, t) == 1 && (Mask(s, t) & 0x1000);
  const bool voidSuit = ev.shortestLength == 0;
  if (!support) {
    for (Suit t = kClubs; t <= kSpades; ++t) {
      // The mask reaches 0x1C00 only with ace, king and queen together. Such a six-card suit is
      // worth the jump, and InterpretOverAcolStrongTwo reads the jump back as six cards and 9 HCP,
      // the value of those three honours.
      if (Len(s, t) >= 6 && Mask(s, t) >= 0x1C00) return NodeCall(CheapestPlusLevels(c, t, 1));
    }
  } else if (voidSuit || singletonAce) {
    return NodeCall(BidCode(3, o));
  }
  if (ev.quickTricksTotal >= 2) {
    for (Suit t = kClubs; t <= kSpades; ++t) {
      // The search stops at the first five-card suit from clubs other than partner's. It is bid at
      // two when that is possible, at three with more than one quick trick; otherwise the break
      // drops to the notrump answers without trying a higher suit.
      if (t == o || Len(s, t) < 5) continue;
      if (CheapestIsBelow(c, t, BidCode(3, t))) return NodeCall(BidCode(2, t));
      if (ev.quickTricksTotal > 2) return NodeCall(BidCode(3, t));
      break;
    }
  }
  if (!support && !voidSuit && ev.hcpTotal >= 10 && ev.hcpTotal <= 12 && !singletonAce)
    return NodeCall(BidCode(3, kNotrump));
  return NodeCall(BidCode(2, kNotrump));
}

std::int16_t FivePointResponse(BiddingState& s) {
  const Strain o = OpeningStrain(s);
  // Speaks on exactly five points after a pass on the right. Fewer points, or any other call on
  // the right, lead to a pass.
  if (s.evaluation.totalPoints != 5 || !Intervening(s).isPass()) return NodeCall(kPass);
  if (Len(s, kSpades) >= 5 && Opening(s) != BidCode(1, kHearts))
    return NodeCall(BidCode(1, kSpades));
  if (Len(s, kHearts) >= 5) return NodeCall(BidCode(1, kHearts));
  if (MajorOpening(s) && Support(s) >= 4) return NodeCall(BidCode(2, o));
  return NodeCall(kPass);
}

// Prefers the longest suit when it is unbid, then the first unbid four-card suit from clubs, then
// an unbid minor of any length. When the longest suit is unbid, a suit of equal length above the
// opening goes first.
std::int16_t JumpShiftSuit(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const Strain o = OpeningStrain(s);
  int suit = -1;
  if (SuitUnbid(s, ev.longestSuit)) {
    suit = FirstSuitFrom(Hand(s), o + 1, [&](int n) { return n >= ev.longestLength; });
    if (suit < 0) suit = ev.longestSuit;
  } else {
    for (Suit t = kClubs; t <= kSpades && suit < 0; ++t) {
      if (SuitUnbid(s, t) && Len(s, t) >= 4) suit = t;
    }
  }
  if (suit < 0) {
    const bool clubs = SuitUnbid(s, kClubs);
    const bool diamonds = SuitUnbid(s, kDiamonds);
    if (!clubs && !diamonds) return NodeCall(BidCode(2, kDiamonds));
    if (clubs && diamonds) {
      const int c = Len(s, kClubs), d = Len(s, kDiamonds);
      suit = d > c || (d == c && ev.hcp[kDiamonds] > ev.hcp[kClubs]) ? kDiamonds : kClubs;
    } else {
      suit = clubs ? kClubs : kDiamonds;
    }
  }
  // The jump itself needs five cards. A four-card or shorter suit is bid at the cheapest level,
  // and the strength waits for a later round.
  return NodeCall(CheapestPlusLevels(s.context, suit, Len(s, suit) >= 5 ? 1 : 0));
}

// The first suit from the lowest legal strain upward with `length` (or at least `length`
// when `orMore`), bid at the one level. Diamonds are never searched: one diamond is the answer
// when no suit qualifies.
int OneLevelSuitFromLowest(const BiddingState& s, int length, bool orMore) {
  // The low bits are the strain of the lowest legal bid. The one-level answer is legal because the
  // tests in front of the two callers have found a suit that still fits at the one level.
  Strain from = s.context.lowestLegalBid & 15;
  if (from <= kDiamonds) from = kHearts;
  for (Suit t = from; t <= kSpades; ++t) {
    const int n = Len(s, t);
    if (orMore ? n >= length : n == length) return BidCode(1, t);
  }
  return BidCode(1, kDiamonds);
}

std::int16_t OneLevelNewSuit(BiddingState& s) {
  if (Len(s, kHearts) >= 5 && Len(s, kSpades) >= 5) return NodeCall(BidCode(1, kSpades));
  // The greatest length among unbid suits of four or more, then matched exactly. Over one club,
  // five diamonds and four hearts give 5; neither major matches, so the answer is one diamond.
  // With four of each the value is 4 and hearts are bid.
  int a = 0;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (SuitUnbid(s, t) && Len(s, t) >= 4) a = std::max(a, Len(s, t));
  }
  if (a == 0) return NodeCall(BidCode(1, kDiamonds));
  return NodeCall(OneLevelSuitFromLowest(s, a, false));
}

// From spades down, the higher of two equally long suits wins. The second loop serves hands whose
// longest suit is already bid: six cards in partner's suit and five diamonds give two diamonds.
std::int16_t TwoLevelNewSuitBid(BiddingState& s) {
  const int longest = s.evaluation.longestLength;
  for (Suit t = kSpades; t >= kClubs; --t) {
    if (SuitUnbid(s, t) && Len(s, t) == longest) return NodeCall(BidCode(2, t));
  }
  for (Suit t = kSpades; t >= kClubs; --t) {
    if (SuitUnbid(s, t) && Len(s, t) >= 5) return NodeCall(BidCode(2, t));
  }
  return NodeCall(kPass);
}

std::int16_t FourCardSuitAtOne(BiddingState& s) {
  return NodeCall(OneLevelSuitFromLowest(s, 4, true));
}

std::int16_t NotrumpOrPass(BiddingState& s) {
  const bool stopped = OvercallStopped(s, 2);
  return NodeCall(s.evaluation.hcpTotal >= 6 && stopped ? BidCode(1, kNotrump) : kPass);
}

// Diamonds are chosen over one club, when longer than clubs over a major, and by a passed hand
// over a major where two clubs would be Drury.
std::int16_t MinorSuitResponse(BiddingState& s) {
  const Strain o = OpeningStrain(s);
  const bool diamonds = o == kClubs || (MajorOpening(s) && Len(s, kClubs) < Len(s, kDiamonds)) ||
                        (PassedHand(s) && MajorOpening(s) && AnyDrury(s));
  Suit suit = diamonds ? kDiamonds : kClubs;
  const Call i = Intervening(s);
  // If the opponent has bid the chosen minor, bidding it would be a cue-bid, read as 13 points and
  // game forcing. A weaker hand therefore switches to the other minor; a hand of 13 or more keeps
  // it.
  if (i.isBid() && i.strain() == suit && s.evaluation.totalPoints < 13)
    suit = suit == kDiamonds ? kClubs : kDiamonds;
  return NodeCall(CheapestBid(s.context, suit));
}

// Equal length is decided by the high cards in the suit, and clubs win when those are equal too.
std::int16_t CheapestInLongerMinor(BiddingState& s) {
  const int c = Len(s, kClubs), d = Len(s, kDiamonds);
  const bool diamonds = d > c || (d == c && s.evaluation.hcp[kDiamonds] > s.evaluation.hcp[kClubs]);
  return NodeCall(CheapestBid(s.context, diamonds ? kDiamonds : kClubs));
}

// Over one heart, four spades are shown before a raise on fewer than four hearts; a fourth heart
// makes the raise come first.
std::int16_t SimpleRaiseOrSpades(BiddingState& s) {
  if (Opening(s) == BidCode(1, kHearts) && Len(s, kSpades) >= 4 && Len(s, kHearts) < 4)
    return NodeCall(BidCode(1, kSpades));
  return NodeCall(BidCode(2, OpeningStrain(s)));
}

// Seventeen points are too many for a raise to three, whose reading stops at 16 or lower where it
// has an upper limit. Four notrump is read as Blackwood in InterpretSuitResponse.
std::int16_t JumpRaiseOrAceAsk(BiddingState& s) {
  if (s.evaluation.totalPoints >= 17) return NodeCall(BidCode(4, kNotrump));
  return NodeCall(BidCode(3, OpeningStrain(s)));
}

std::int16_t GameRaise(BiddingState& s) { return NodeCall(BidCode(4, OpeningStrain(s))); }

std::int16_t TwoNotrump(BiddingState&) { return NodeCall(BidCode(2, kNotrump)); }

// Under 10 points raises to two, 10 to 12 to three, 13 and more to four. InterpretAfterDouble
// reads the three levels of a major with the same limits.
std::int16_t RaiseOverDouble(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  const int level = tp >= 13 ? 4 : tp < 10 ? 2 : 3;
  return NodeCall(BidCode(level, OpeningStrain(s)));
}

std::int16_t LongSuitOverDouble(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  // Starts from one, adds a jump for exactly six cards and a level for a suit ranking below the
  // opening. Over one heart, six spades give two spades and six clubs give three clubs.
  const int level =
      1 + (ev.longestLength == 6 ? 1 : 0) + (ev.longestSuit < OpeningStrain(s) ? 1 : 0);
  return NodeCall(BidCode(level, ev.longestSuit));
}

// Five spades come first, then the longest suit if it ranks above the opening, then any four-card
// suit there. One of these exists when the hand comes from FourCardSuitAboveOpening or
// LongestAboveOpening with four cards or more.
std::int16_t SuitAboveOpeningOverDouble(BiddingState& s) {
  if (Len(s, kSpades) >= 5) return NodeCall(BidCode(1, kSpades));
  int suit = FirstSuitAboveOpening(s, false, s.evaluation.longestLength);
  if (suit < 0) suit = FirstSuitAboveOpening(s, false, 4);
  return NodeCall(suit < 0 ? kPass : BidCode(1, suit));
}

std::int16_t TwoOfLongestFromClubs(BiddingState& s) {
  const int longest = s.evaluation.longestLength;
  const int suit = FirstSuitFrom(Hand(s), kClubs, [longest](int n) { return n == longest; });
  return NodeCall(suit < 0 ? kPass : BidCode(2, suit));
}

std::int16_t FourCardSuitAboveOverDouble(BiddingState& s) {
  const int suit = FirstSuitAboveOpening(s, false, 4);
  return NodeCall(suit < 0 ? kPass : BidCode(1, suit));
}

std::int16_t ThreeOfOpeningSuit(BiddingState& s) { return NodeCall(BidCode(3, OpeningStrain(s))); }

// A suit below partner's needs the three level, one above it fits at two. Three-card support was
// ruled out before, so a suit of five or more cannot be partner's own.
std::int16_t LongSuitOverStrongTwo(BiddingState& s) {
  const Suit suit = s.evaluation.longestSuit;
  return NodeCall(BidCode(suit < OpeningStrain(s) ? 3 : 2, suit));
}

std::int16_t PositiveMajor(BiddingState& s) {
  return NodeCall(BidCode(2, Len(s, kSpades) >= Len(s, kHearts) ? kSpades : kHearts));
}

std::int16_t PositiveMinor(BiddingState& s) {
  return NodeCall(BidCode(3, Len(s, kDiamonds) >= Len(s, kClubs) ? kDiamonds : kClubs));
}

std::int16_t CheapestInOpeningOrLongSuit(BiddingState& s) {
  int suit = OpeningStrain(s);
  // Another suit replaces partner's only when it is more than five cards longer than the support:
  // with a doubleton it takes eight. The bar then rises to the new length, so a later suit must be
  // longer still.
  int best = Support(s) + 5;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (t != OpeningStrain(s) && Len(s, t) > best) {
      best = Len(s, t);
      suit = t;
    }
  }
  return NodeCall(CheapestBid(s.context, suit));
}

// Over two hearts, five spades with three hearts looks for the heart game through two notrump.
bool SpadesHideHeartFit(const BiddingState& s) {
  return Opening(s) == BidCode(2, kHearts) && Len(s, kHearts) == 3;
}

// Five cards are enough in a major but six are asked in a minor, which costs the three level.
// Spades are looked at before hearts, and a hand with nothing to show asks with two notrump.
std::int16_t NewSuitOrTwoNotrump(BiddingState& s) {
  const BiddingContext& c = s.context;
  const Strain o = OpeningStrain(s);
  for (Suit t : {kSpades, kHearts}) {
    if (t == o || Len(s, t) < 5) continue;
    if (t == kSpades && SpadesHideHeartFit(s)) return NodeCall(BidCode(2, kNotrump));
    return NodeCall(CheapestBid(c, t));
  }
  for (Suit t : {kClubs, kDiamonds}) {
    if (t != o && Len(s, t) >= 6) return NodeCall(CheapestBid(c, t));
  }
  return NodeCall(BidCode(2, kNotrump));
}

std::int16_t FiveCardMajorOverWeakTwo(BiddingState& s) {
  const BiddingContext& c = s.context;
  if (Len(s, kSpades) >= 5 && CheapestIsBelow(c, kSpades, BidCode(3, kSpades))) {
    if (SpadesHideHeartFit(s)) return NodeCall(BidCode(2, kNotrump));
    return NodeCall(CheapestBid(c, kSpades));
  }
  return NodeCall(CheapestBid(c, kHearts));
}

// Twelve tricks are a small slam, whatever the suit. Below that clubs go to five and the other
// suits to four.
std::int16_t OwnLongSuitGame(BiddingState& s) {
  const Suit suit = s.evaluation.longestSuit;
  if (OwnSuitTricks(s) >= 12) return NodeCall(BidCode(6, suit));
  return NodeCall(BidCode(suit == kClubs ? 5 : 4, suit));
}

// Adds partner's shown playing tricks to the responder's quick tricks, both stored in halves, and
// subtracts the six tricks of the book, so the result is a level. The responder's half trick is
// rounded up.
std::int16_t RaiseOfPreempt(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const Seat partner = PartnerOf(s.seatToAct());
  const int partnerTricks = s.inference.hands[static_cast<std::size_t>(partner)].ptMin / 2;
  int e = partnerTricks + (ev.quickTricksTotal + 1) / 2 - 6;
  // Two trumps with an honour add a trick; fewer than two without one cost a trick. With 7 tricks
  // from partner, 3 quick tricks and J-5-2 the level is 7 + 3 - 6 = 4: game in a major, a pass in
  // a minor. With Q-5-2 it is 5.
  if (Support(s) >= 2 && QueenOrBetterInSupport(s)) ++e;
  if (Support(s) < 2 && !QueenOrBetterInSupport(s)) --e;
  const Strain o = OpeningStrain(s);
  if (e >= 6) return NodeCall(BidCode(6, o));
  if (IsMajor(o) && e >= 4) return NodeCall(BidCode(4, o));
  if (IsMinor(o) && e >= 5) return NodeCall(BidCode(5, o));
  return NodeCall(kPass);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 106> kNodes = NumberNodeTexts<106>({{
    /*   0 */ TestNode(&OneLevelOpening, 1, 7),                   // one-level opening
    /*   1 */ TestNode(&Splinter, 2, 3),                          // splinter hand
    /*   2 */ ComputedCallNode(&SplinterBid),                     // double jump in the short suit
    /*   3 */ TestNode(&PreemptiveJump, 4, 5),                    // pre-emptive jump
    /*   4 */ ComputedCallNode(&PreemptiveJumpBid),               // in the seven-card suit
    /*   5 */ TestNode(&WeakJumpShift, 6, 13),                    // weak jump shift
    /*   6 */ ComputedCallNode(&WeakJumpShiftBid),                // one level above the cheapest
    /*   7 */ TestNode(&StrongTwoOpening, 8, 10),                 // strong two opened
    /*   8 */ TestNode(&AcolSystem, 9, 71),                       // Acol
    /*   9 */ ComputedCallNode(&AcolStrongTwoResponse),           // Acol answer to a strong two
    /*  10 */ TestNode(&TwoClubsOpening, 76, 11),                 // two clubs opened
    /*  11 */ TestNode(&WeakTwoOpening, 82, 12),                  // weak two opened
    /*  12 */ TestNode(&ThreeLevelOpening, 95, 19),               // three of a suit opened
    /*  13 */ TestNode(&SixPoints, 15, 14),                       // TP 6 or more
    /*  14 */ ComputedCallNode(&FivePointResponse),               // a five-point response or pass
    /*  15 */ TestNode(&InterveningDouble, 55, 16),               // doubled on the right
    /*  16 */ TestNode(&NegativeDoubles, 50, 17),                 // Negative Doubles
    /*  17 */ TestNode(&InterveningNotrumpOrHigher, 18, 20),      // overcall of 1NT or higher
    /*  18 */ TestNode(&PenaltyDoubleOfOvercall, 98, 19),         // penalty double
    /*  19 */ JumpNode(&kConstr1Flowchart),                       // continue in CONSTR1
    /*  20 */ TestNode(&StrongJumpShift, 21, 22),                 // strong jump shift
    /*  21 */ ComputedCallNode(&JumpShiftSuit),                   // the jump-shift suit
    /*  22 */ TestNode(&MajorSuitOpening, 23, 24),                // major opened
    /*  23 */ TestNode(&Drury, 99, 40),                           // Drury
    /*  24 */ TestNode(&OneLevelNewSuitAvailable, 27, 25),        // new suit at the one level
    /*  25 */ TestNode(&FourCardSuitAtOneLevel, 29, 26),          // a four-card suit still at one
    /*  26 */ TestNode(&TwoLevelNewSuit, 28, 30),                 // new suit at the two level
    /*  27 */ ComputedCallNode(&OneLevelNewSuit),                 // one-level new suit
    /*  28 */ ComputedCallNode(&TwoLevelNewSuitBid),              // two-level new suit
    /*  29 */ ComputedCallNode(&FourCardSuitAtOne),               // a four-card suit at one
    /*  30 */ TestNode(&TwoNotrumpResponse, 31, 32),              // two-notrump hand
    /*  31 */ TestNode(&LimitRaisesOverMajor, 43, 100),           // major with Limit Raises
    /*  32 */ TestNode(&ThreeNotrumpResponse, 101, 33),           // three-notrump hand
    /*  33 */ TestNode(&OneNotrumpResponse, 102, 34),             // one-notrump hand
    /*  34 */ TestNode(&WeakHand, 35, 37),                        // TP under 11 (Acol 10)
    /*  35 */ TestNode(&RaiseWithWeakHand, 46, 36),               // support for a raise
    /*  36 */ ComputedCallNode(&NotrumpOrPass),                   // one notrump or pass
    /*  37 */ TestNode(&MinorJumpRaise, 47, 38),                  // jump raise of a minor
    /*  38 */ TestNode(&NotrumpRatherThanMinor, 102, 39),         // one notrump, not a minor
    /*  39 */ ComputedCallNode(&MinorSuitResponse),               // minor-suit response
    /*  40 */ TestNode(&PreemptiveGameRaise, 48, 41),             // pre-emptive game raise
    /*  41 */ TestNode(&InvitationalRaise, 47, 42),               // invitational raise
    /*  42 */ TestNode(&ForcingRaise, 49, 44),                    // forcing raise
    /*  43 */ ComputedCallNode(&CheapestInLongerMinor),           // the longer minor
    /*  44 */ TestNode(&SimpleRaise, 46, 45),                     // simple raise
    /*  45 */ TestNode(&ForcingNotrump, 102, 24),                 // forcing one notrump
    /*  46 */ ComputedCallNode(&SimpleRaiseOrSpades),             // two of the suit or 1S
    /*  47 */ ComputedCallNode(&JumpRaiseOrAceAsk),               // three of the suit or 4NT
    /*  48 */ ComputedCallNode(&GameRaise),                       // four of the suit
    /*  49 */ ComputedCallNode(&TwoNotrump),                      // two notrump
    /*  50 */ TestNode(&OvercallUpToTwoSpades, 51, 17),           // overcall 1C to 2S
    /*  51 */ TestNode(&OvercallInSpades, 52, 53),                // overcall in spades
    /*  52 */ TestNode(&NegativeDoubleOfSpades, 98, 17),          // hearts for a double
    /*  53 */ TestNode(&NegativeDoubleShape, 54, 17),             // shape for a double
    /*  54 */ TestNode(&NegativeDoubleStrength, 98, 103),         // strength for a double
    /*  55 */ TestNode(&TenHcp, 104, 56),                         // HCP 10 or more
    /*  56 */ TestNode(&MajorSupportOverDouble, 57, 58),          // major with three trumps
    /*  57 */ ComputedCallNode(&RaiseOverDouble),                 // raise over the double
    /*  58 */ TestNode(&MinorSuitOpening, 59, 62),                // minor opened
    /*  59 */ TestNode(&SixCardSupportGame, 48, 60),              // six trumps, TP 13
    /*  60 */ TestNode(&FiveCardSupportInvite, 47, 61),           // five trumps, TP 10-13
    /*  61 */ TestNode(&FourCardSupportSimple, 46, 62),           // four trumps, TP 6-10
    /*  62 */ TestNode(&SixCardSuit, 63, 64),                     // six-card suit
    /*  63 */ ComputedCallNode(&LongSuitOverDouble),              // the long suit
    /*  64 */ TestNode(&FourCardSuitAboveOpening, 67, 65),        // four cards above the opening
    /*  65 */ TestNode(&SevenHcpNoShortSuit, 102, 66),            // HCP 7, no short suit
    /*  66 */ TestNode(&LongestAboveOpening, 67, 68),             // longest ranks above
    /*  67 */ ComputedCallNode(&SuitAboveOpeningOverDouble),      // a suit above at one
    /*  68 */ TestNode(&GoodFiveCardSuit, 69, 70),                // a good five-card suit
    /*  69 */ ComputedCallNode(&TwoOfLongestFromClubs),           // two of the long suit
    /*  70 */ ComputedCallNode(&FourCardSuitAboveOverDouble),     // a four-card suit at one
    /*  71 */ TestNode(&PositiveResponse, 72, 100),               // positive values
    /*  72 */ TestNode(&ThreeCardSupport, 73, 74),                // three trumps
    /*  73 */ ComputedCallNode(&ThreeOfOpeningSuit),              // three of the suit
    /*  74 */ TestNode(&FiveCardSuit, 75, 101),                   // a five-card suit
    /*  75 */ ComputedCallNode(&LongSuitOverStrongTwo),           // the long suit
    /*  76 */ TestNode(&PositiveResponse, 77, 105),               // positive values
    /*  77 */ TestNode(&FiveCardMajor, 78, 79),                   // a five-card major
    /*  78 */ ComputedCallNode(&PositiveMajor),                   // two of the major
    /*  79 */ TestNode(&SixCardMinor, 80, 81),                    // a six-card minor
    /*  80 */ ComputedCallNode(&PositiveMinor),                   // three of the minor
    /*  81 */ TestNode(&BalancedMinimum, 100, 105),               // balanced, TP up to 11
    /*  82 */ TestNode(&SlamTryOverWeakTwo, 83, 84),              // slam values
    /*  83 */ JumpNode(&kSlamFlowchart),                          // continue in SLAM
    /*  84 */ TestNode(&GameRaiseOverWeakTwo, 85, 87),            // game raise
    /*  85 */ ComputedCallNode(&GameRaise),                       // four of the suit
    /*  86 */ ComputedCallNode(&ThreeOfOpeningSuit),              // three of the suit
    /*  87 */ TestNode(&StrengthWithSupport, 88, 91),             // strength with support
    /*  88 */ TestNode(&InterveningThreeSpadesOrHigher, 89, 90),  // overcall 3S or higher
    /*  89 */ ComputedCallNode(&CheapestInOpeningOrLongSuit),     // the cheapest bid
    /*  90 */ ComputedCallNode(&NewSuitOrTwoNotrump),             // new suit or 2NT
    /*  91 */ TestNode(&ThreeLevelRaiseOfWeakTwo, 86, 92),        // three-level raise
    /*  92 */ TestNode(&FiveCardMajorAtTwo, 93, 94),              // a five-card major at two
    /*  93 */ ComputedCallNode(&FiveCardMajorOverWeakTwo),        // the major, or 2NT
    /*  94 */ TestNode(&FavourableWithFourTrumps, 85, 103),       // favourable, four trumps
    /*  95 */ TestNode(&OwnLongSuitOverPreempt, 96, 97),          // own long suit
    /*  96 */ ComputedCallNode(&OwnLongSuitGame),                 // game or slam in it
    /*  97 */ ComputedCallNode(&RaiseOfPreempt),                  // raise of the pre-empt
    /*  98 */ FixedCallNode(Call::Double().value),
    /*  99 */ FixedCallNode(BidCode(2, kClubs)),
    /* 100 */ FixedCallNode(BidCode(2, kNotrump)),
    /* 101 */ FixedCallNode(BidCode(3, kNotrump)),
    /* 102 */ FixedCallNode(BidCode(1, kNotrump)),
    /* 103 */ FixedCallNode(Call::Pass().value),
    /* 104 */ FixedCallNode(Call::Redouble().value),
    /* 105 */ FixedCallNode(BidCode(2, kDiamonds)),
}});

// --- the flowchart's operations ---

void PrepareResponse(BiddingState& s) {
  // Fills this chart's own slot. The accessors, the tests and SituationOf depend on it, so the
  // values must belong to the seat and the auction in hand.
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  const Call opening{s.context.openingBid};
  // Index 0 is the latest call, the right-hand opponent's; partner's opening is index 1, as
  // PartnerOpenedASuit uses it.
  work.value[kInterveningSlot] = CallBefore(s, 0).value;
  // Without an opening bid the strain becomes notrump and the level 0. That gives zero support and
  // makes the tests for a level fail, instead of reading a level or strain out of a call that has
  // none.
  work.value[kOpeningStrainSlot] = opening.isBid() ? opening.strain() : kNotrump;
  work.value[kOpeningLevelSlot] = opening.isBid() ? opening.level() : 0;
}

bool PartnerOpenedASuit(const BiddingState& s) {
  const Call opening{s.context.openingBid};
  // The count comes first, so that the call before last exists when its meaning is looked up.
  // Notrump openings are turned away here, although their meaning may be natural too.
  return CallsMade(s) >= 2 && MeaningBefore(s, 1) == kMeaningNaturalOpening && opening.isBid() &&
         IsSuit(opening.strain());
}

// --- what the responses show ---

// What the response reads: the opening, the call on the right, the lowest legal bid then.
struct ResponseSituation {
  Call opening;
  Strain o;
  int openingLevel;
  Call intervening;
  // The yardstick for jumps: the distance from here to the call, divided by 16, is the number of
  // levels skipped.
  int lowest;
  bool passed;
};

// Takes only facts of the auction, nothing from the hand. The readers below must work for a call
// whose cards they do not know.
ResponseSituation SituationOf(const BiddingState& s) {
  return {Call{Opening(s)}, OpeningStrain(s),         OpeningLevel(s),
          Intervening(s),   s.context.lowestLegalBid, PassedHand(s)};
}

// A jump of two levels or more: a pre-empt.
void ShowPreemptiveJump(Call call, InferredHand& shown) {
  shown.suitMin[call.strain()] = 7;
  shown.hcpMin = 2;
  shown.hcpMax = 7;
  shown.tpMin = 5;
  // In half tricks, twice the level plus four. A jump to three shows 10, five tricks, and a jump
  // to four shows 12, six tricks, which are the steps PreemptiveJumpBid uses.
  shown.ptMin = 2 * call.level() + 4;
}

// Mirrors WeakJumpShift level by level: six cards and 2 to 5 HCP at two, seven cards and up to 7
// HCP above that. The 12 at the four level stands for six playing tricks.
void ShowWeakJumpShift(Call call, InferredHand& shown) {
  const Suit suit = call.strain();
  if (call.level() == 2) {
    shown.suitMin[suit] = 6;
    shown.hcpMin = 2;
    shown.hcpMax = 5;
    shown.tpMin = 4;
    return;
  }
  shown.suitMin[suit] = 7;
  shown.hcpMin = 2;
  shown.hcpMax = 7;
  shown.tpMin = 5;
  if (call.level() >= 4) shown.ptMin = 12;
}

// Lists the calls SplinterBid can make over a major. Excluding the opened strain keeps three
// spades over one spade and four hearts over one heart as raises.
bool IsSplinterCall(const BiddingState& s, const ResponseSituation& r, Call call) {
  const bool shape = call == Call::Bid(3, kSpades) || call == Call::Bid(4, kClubs) ||
                     call == Call::Bid(4, kDiamonds) || call == Call::Bid(4, kHearts);
  return Plays(s, kConvSplinters) && IsMajor(r.o) &&
         (r.intervening.isPass() || r.intervening.isDouble()) && shape && call.strain() != r.o;
}

void ShowSplinter(const ResponseSituation& r, Call call, InferredHand& shown, CallInfo& info) {
  info.meaning = kMeaningSplinter;
  shown.suitMin[r.o] = 4;
  shown.tpMin = 13;
  shown.tpMax = 16;
  shown.suitMax[call.strain()] = 1;
}

// Begins by separating the redouble from the rest: TenHcp sends every hand of 10 HCP to the
// redouble, so any other call, a pass included, is capped at 9.
void InterpretAfterDouble(const BiddingState& s, const ResponseSituation& r, Call call,
                          InferredHand& shown, CallInfo& info) {
  if (call.isRedouble()) {
    info.meaning = kMeaningRedouble;
    shown.hcpMin = 10;
    return;
  }
  shown.hcpMax = 9;
  if (!call.isBid()) return;
  if (IsSplinterCall(s, r, call)) {
    ShowSplinter(r, call, shown, info);
    return;
  }
  if (call.strain() == r.o) {
    info.meaning = kMeaningRaise;
    info.suit = r.o;
    // Levels above the opening, one for a simple raise. For a minor the length follows directly, d
    // + 3: four cards at two, five at three, six at four, the same ladder the tests over a double
    // climb.
    const int d = call.level() - r.openingLevel;
    if (Acol(s) || IsMajor(r.o)) {
      shown.suitMin[r.o] = Acol(s) ? 4 : 3;
      if (d == 1) shown.tpMax = 9;
      if (d == 2) {
        shown.tpMin = 10;
        shown.tpMax = 12;
      }
      if (d == 3) shown.tpMin = 13;
    } else {
      shown.suitMin[r.o] = d + 3;
      if (d == 1) shown.tpMax = 10;
      if (d == 2) {
        shown.tpMin = 10;
        shown.tpMax = 13;
      }
      if (d == 3) shown.tpMin = 13;
    }
    return;
  }
  // There is no return in this branch on purpose of the next line: the limit on partner's suit,
  // three in a minor or two in a major, applies to one notrump as well, and the suit check after
  // it then ends the reading.
  if (call == Call::Bid(1, kNotrump)) {
    info.meaning = kMeaningNotrump;
    info.suit = kNotrump;
    shown.hcpMin = 7;
    ShowEverySuit(shown, 2, 5);
  }
  if (IsSuit(r.o)) shown.suitMax[r.o] = IsMinor(r.o) ? 3 : 2;
  if (!IsSuit(call.strain())) return;
  const Suit suit = call.strain();
  info.meaning = kMeaningNatural;
  info.suit = suit;
  // Counts skipped levels from the lowest legal bid. Over one heart doubled that is one spade: two
  // clubs lies 13 above, 13 / 16 = 0, no jump; three clubs lies 29 above and gives 1; four clubs
  // lies 45 above and gives 2.
  const int j = (call.value - r.lowest) / 16;
  if (j >= 2) {
    ShowPreemptiveJump(call, shown);
  } else if (j == 1 && Plays(s, kConvWjs)) {
    ShowWeakJumpShift(call, shown);
  } else if (j == 1) {
    shown.suitMin[suit] = 6;
  } else {
    // One diamond over one club and two clubs over one diamond promise no length; other suits show
    // four cards at the one level and five higher up.
    const bool quiet = (call == Call::Bid(1, kDiamonds) && r.opening == Call::Bid(1, kClubs)) ||
                       (call == Call::Bid(2, kClubs) && r.opening == Call::Bid(1, kDiamonds));
    if (!quiet) shown.suitMin[suit] = call.level() == 1 ? 4 : 5;
  }
}

// A double is negative when the convention is in use and the overcall is at most two spades, the
// same limits as OvercallUpToTwoSpades. Over a spade overcall it promises hearts; over one notrump
// it gets its meaning but no shape.
void ShowResponderDouble(const BiddingState& s, const ResponseSituation& r, InferredHand& shown,
                         CallInfo& info) {
  const Call i = r.intervening;
  if (!Plays(s, kConvNegativeDouble) || !i.isBid() || i.value > BidCode(2, kSpades)) {
    info.meaning = kMeaningPenaltyDouble;
    shown.hcpMin = 8;
    return;
  }
  info.meaning = kMeaningNegativeDouble;
  info.forcing = 1;
  if (i.strain() == kSpades) {
    info.suit = kHearts;
    shown.suitMin[kHearts] = 4;
    shown.tpMin = 4;
    return;
  }
  if (!IsSuit(i.strain())) return;
  for (Suit t : {kClubs, kDiamonds}) {
    if (s.context.suitUnbid[t]) shown.suitMin[t] = 3;
  }
  for (Suit t : {kHearts, kSpades}) {
    if (s.context.suitUnbid[t]) shown.suitMin[t] = shown.suitMax[t] = 4;
  }
  // The same boundary as NegativeDoubleStrength: 8 points while the overcall is below partner's
  // suit one level up, 11 from there on.
  shown.tpMin = i.value < r.opening.value + 16 ? 8 : 11;
}

void ShowOneNotrump(const BiddingState& s, const ResponseSituation& r, InferredHand& shown,
                    CallInfo& info) {
  // Forcing over a major under either convention. The 6 to 12 points span both ranges of
  // ForcingNotrump, and over one heart four spades are denied because that test turns them away.
  const bool forcing = (Plays(s, kConvForceNT) && (r.opening == Call::Bid(1, kHearts) ||
                                                   r.opening == Call::Bid(1, kSpades))) ||
                       (TwoOverOne(s) && IsMajor(r.o));
  if (forcing) {
    info.meaning = kMeaningForcingNotrump;
    info.forcing = 1;
    shown.tpMin = 6;
    shown.tpMax = 12;
    shown.suitMax[r.o] = 3;
    if (r.opening == Call::Bid(1, kHearts)) shown.suitMax[kSpades] = 3;
    return;
  }
  info.meaning = kMeaningNotrump;
  shown.hcpMin = 6;
  shown.hcpMax = Acol(s) ? 9 : 10;
  // Suits that could still have been bid at one are limited to three cards. After one club and a
  // pass the lowest bid is one diamond, so diamonds, hearts and spades are limited and clubs stay
  // open.
  for (Suit t = r.lowest & 15; t <= kSpades; ++t) shown.suitMax[t] = 3;
}

// The raise is checked first because with Limit Raises the same call over a major is no longer
// balanced: it is the 13 to 16 of ForcingRaise, and LimitRaisesOverMajor keeps balanced hands away
// from it.
void ShowTwoNotrump(const BiddingState& s, const ResponseSituation& r, InferredHand& shown,
                    CallInfo& info) {
  if (Plays(s, kConvLimitRaises) && IsMajor(r.o)) {
    info.meaning = kMeaningRaise;
    MarkGameForcing(info);
    shown.tpMin = 13;
    shown.tpMax = 16;
    shown.suitMin[r.o] = 3;
    return;
  }
  info.meaning = kMeaningNotrump;
  ShowEverySuit(shown, 2, 4);
  if (Acol(s) || r.passed || !r.intervening.isPass()) {
    shown.hcpMin = 11;
    shown.hcpMax = 12;
    return;
  }
  shown.hcpMin = 13;
  shown.hcpMax = 15;
  MarkGameForcing(info);
}

// The three ranges follow ThreeNotrumpResponse: Acol 13 to 15, after interference 13 to 16,
// otherwise 16 to 18 with three or four cards in each suit.
void ShowThreeNotrump(const BiddingState& s, const ResponseSituation& r, InferredHand& shown,
                      CallInfo& info) {
  info.meaning = kMeaningNotrump;
  if (Acol(s)) {
    // The Acol three notrump is bid with 13 to 15 (see the three-notrump test above).
    shown.hcpMin = 13;
    shown.hcpMax = 15;
    return;
  }
  if (!r.intervening.isPass()) {
    shown.hcpMin = 13;
    shown.hcpMax = 16;
    ShowEverySuit(shown, 2, kShownNoMaximum);
    if (IsMajor(r.o)) shown.suitMax[r.o] = 2;
    return;
  }
  shown.hcpMin = 16;
  shown.hcpMax = 18;
  ShowEverySuit(shown, 3, 4);
  // A doubleton is allowed in partner's major.
  if (IsMajor(r.o)) shown.suitMin[r.o] = 2;
}

// Levels above the opening, or above the overcall (rounded up) when there was one.
int RaiseLevels(const ResponseSituation& r, Call call) {
  // Adding 15 rounds a started level up. One heart, two clubs, then two hearts: 2 + 15 = 17, 17 /
  // 16 = 1. Three hearts in the same place: 18 + 15 = 33, which gives 2.
  if (r.intervening.isBid()) return (call.value - r.intervening.value + 15) / 16;
  return call.level() - r.openingLevel;
}

// Acol jump raises are limit raises on four trumps, and the raise to game of a major is
// 13 to 14: read them as the Acol responses bid them. False for the other raises.
bool ShowAcolJumpRaise(int b, Strain o, InferredHand& shown) {
  // The minor raise gets no upper limit because MinorJumpRaise sets none, while the major one
  // stops at 12 as in InvitationalRaise.
  if (b == 2 && IsMinor(o)) {
    shown.suitMin[o] = 4;
    shown.tpMin = 10;
    return true;
  }
  if (b == 2) {
    shown.suitMin[o] = 4;
    shown.tpMin = 10;
    shown.tpMax = 12;
    return true;
  }
  if (b == 3 && IsMajor(o)) {
    shown.suitMin[o] = 4;
    shown.tpMin = 13;
    shown.tpMax = 14;
    return true;
  }
  return false;
}

// Acol jump raises are taken out first; Acol simple raises fall through to the common limits. The
// count of levels, not the level of the call, selects the meaning, so an overcall shifts the
// reading with it.
void ShowRaise(const BiddingState& s, const ResponseSituation& r, Call call, InferredHand& shown,
               CallInfo& info) {
  info.meaning = kMeaningRaise;
  const int b = RaiseLevels(r, call);
  const Strain o = r.o;
  if (Acol(s) && ShowAcolJumpRaise(b, o, shown)) return;
  if (IsMinor(o)) {
    // One level up shows four cards in a minor, more than one shows five. The 16 at the top of the
    // jump raise fits JumpRaiseOrAceAsk, which leaves the suit at 17.
    shown.suitMin[o] = b == 1 ? 4 : 5;
    if (b == 1) {
      shown.tpMax = 10;
    } else if (b == 2) {
      shown.tpMin = 13;
      shown.tpMax = 16;
    } else {
      shown.tpMin = call.value < r.lowest + 16 ? 8 : 18;
    }
    return;
  }
  if (b == 1) {
    shown.suitMin[o] = 3;
    shown.tpMax = 10;
  } else if (b == 2) {
    shown.suitMin[o] = 3;
    if (BidCode(2, o) < r.intervening.value) {
      shown.tpMin = 8;
      // The same choice as in InvitationalRaise: with Limit Raises, a passed hand or interference
      // the jump invites on 10 to 12; otherwise it is strong and forces to game.
      shown.tpMax = 10;
    } else if (Plays(s, kConvLimitRaises) || r.passed || !r.intervening.isPass()) {
      shown.tpMin = 10;
      shown.tpMax = 12;
    } else {
      shown.tpMin = 13;
      shown.tpMax = 15;
      MarkGameForcing(info);
    }
  } else if (b == 3) {
    shown.suitMin[o] = 4;
    shown.tpMin = 10;
    shown.tpMax = 12;
    shown.hcpMax = 9;
  }
}

// Sorted by the number of levels skipped, and the order matters: pre-empts and weak jump shifts
// return before the forcing mark is set, so it reaches just the constructive bids.
void ShowNewSuit(const BiddingState& s, const ResponseSituation& r, Call call, InferredHand& shown,
                 CallInfo& info) {
  info.meaning = kMeaningNatural;
  const Strain suit = call.strain();
  const int j = (call.value - r.lowest) / 16;
  if (j >= 2) {
    if (IsSuit(suit)) ShowPreemptiveJump(call, shown);
    return;
  }
  if (j == 1 && Plays(s, kConvWjs)) {
    if (IsSuit(suit)) ShowWeakJumpShift(call, shown);
    return;
  }
  // Calls below four hearts force, three notrump excepted, since it is already a game contract
  // partner may pass.
  if (call.value < BidCode(4, kHearts) && call != Call::Bid(3, kNotrump)) info.forcing = 1;
  if (j == 1) {
    MarkGameForcing(info);
    // The two strengths of StrongJumpShift: 13 points for a passed hand, 19 for one that has not
    // passed. The length differs as well, because an unpassed hand may show a four-card suit.
    if (r.passed) {
      shown.tpMin = 13;
      if (IsSuit(suit)) shown.suitMin[suit] = IsMinor(suit) ? 6 : 5;
    } else {
      shown.tpMin = 19;
      if (IsSuit(suit)) shown.suitMin[suit] = 4;
    }
    return;
  }
  if (IsSuit(suit)) {
    const bool overClubs = call == Call::Bid(1, kDiamonds) && r.opening == Call::Bid(1, kClubs);
    // One diamond over one club may be short, being the answer when no other suit qualifies. Below
    // two hearts four cards are promised, from two hearts upward five.
    shown.suitMin[suit] = overClubs ? 2 : call.value < BidCode(2, kHearts) ? 4 : 5;
  }
  if (call.level() >= 2) shown.tpMin = r.intervening.isPass() ? 10 : 8;
}

// The checks run from special to general, and the first match returns. Drury and splinters have to
// come before the suit readings, which would take the same bids as natural.
void InterpretOverOneLevel(const BiddingState& s, const ResponseSituation& r, Call call,
                           InferredHand& shown, CallInfo& info) {
  const Call i = r.intervening;
  if (call.isPass()) {
    // A pass over a pass shows at most 6 HCP, over a double at most 9. After an overcall nothing
    // is concluded, since a fair hand may have had no suitable call.
    if (i.isPass()) shown.hcpMax = 6;
    if (i.isDouble()) shown.hcpMax = 9;
    return;
  }
  // A floor for all calls other than a pass; the readers that follow raise it where their call
  // shows more.
  shown.tpMin = 6;
  if (i.isDouble()) {
    InterpretAfterDouble(s, r, call, shown, info);
    return;
  }
  if (call.isDouble()) {
    ShowResponderDouble(s, r, shown, info);
    return;
  }
  if (!call.isBid()) return;
  if (call == Call::Bid(2, kClubs) && r.passed && IsMajor(r.o) && i.isPass() && AnyDrury(s)) {
    info.meaning = Plays(s, kConvReverseDrury) ? kMeaningReverseDrury : kMeaningDrury;
    shown.tpMin = 10;
    return;
  }
  if (IsSplinterCall(s, r, call)) {
    ShowSplinter(r, call, shown, info);
    return;
  }
  info.suit = call.strain();
  if (call == Call::Bid(1, kNotrump)) {
    ShowOneNotrump(s, r, shown, info);
  } else if (call == Call::Bid(2, kNotrump)) {
    ShowTwoNotrump(s, r, shown, info);
  } else if (call == Call::Bid(3, kNotrump)) {
    ShowThreeNotrump(s, r, shown, info);
  } else if (call.strain() == r.o) {
    // Partner's strain is compared before the opponent's, and a bid of the opponent's suit is a
    // cue-bid. Its suit is set to none so that nobody takes the named suit as length; the strength
    // is 13 points and forcing to game.
    ShowRaise(s, r, call, shown, info);
  } else if (IsSuitBid(i) && call.strain() == i.strain()) {
    info.meaning = kMeaningCueBid;
    info.suit = kInfoNoSuit;
    MarkGameForcing(info);
    shown.tpMin = 13;
  } else {
    ShowNewSuit(s, r, call, shown, info);
  }
}

// Over two clubs the answers are step by step: the negative two diamonds, or a positive.
// The 8 points belong to the positive answers: the negative two diamonds is read before this,
// and a pass over an intervening call is no positive.
void InterpretOverTwoClubs(Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  shown.tpMin = 8;
  // The shape is what the earlier nodes leave over: FiveCardMajor and SixCardMinor take the longer
  // suits first, so at most four cards in a major and five in a minor remain.
  if (call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningNotrump;
    info.suit = kNotrump;
    shown.tpMax = 11;
    for (Suit t = kClubs; t <= kSpades; ++t) {
      shown.suitMin[t] = 2;
      shown.suitMax[t] = IsMinor(t) ? 5 : 4;
    }
  } else if (IsSuitBid(call)) {
    info.meaning = kMeaningNatural;
    info.suit = call.strain();
    shown.suitMin[call.strain()] = IsMinor(call.strain()) ? 6 : 5;
  }
}

// The order separates raises, then jumps, then quiet new suits. A pass and the raise to four both
// cap the hand at 15 points, while two notrump shows 16 and asks partner to go on.
void InterpretOverWeakTwo(const ResponseSituation& r, Call call, InferredHand& shown,
                          CallInfo& info) {
  const int o = r.opening.value;
  if (call.isPass()) {
    shown.tpMax = 15;
    return;
  }
  if (call.isDouble()) {
    info.meaning = kMeaningPenaltyDouble;
    return;
  }
  if (!call.isBid()) return;
  info.suit = call.strain();
  if (call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningNotrump;
    info.forcing = 1;
    shown.tpMin = 16;
    return;
  }
  // Adding 16 or 32 gives three or four of partner's suit. The first is the 10 to 12 raise; the
  // second may be made on a weak hand with four trumps, so it gets a ceiling and no floor.
  if (call.value == o + 16 || call.value == o + 32) {
    info.meaning = kMeaningRaise;
    shown.suitMin[r.o] = 3;
    if (call.value == o + 16) {
      shown.tpMin = 10;
      shown.tpMax = 12;
    } else {
      shown.tpMax = 15;
    }
    return;
  }
  // Higher than three of partner's suit counts as a jump. Over two hearts, three spades qualifies,
  // while two spades and three clubs do not.
  const bool jump = call.value > o + 16;
  if (jump && !r.intervening.isBid() && call.strain() != kNotrump) {
    info.meaning = kMeaningJumpShift;
    shown.tpMin = 9;
    shown.tpMax = 12;
    shown.suitMin[call.strain()] = call.value > BidCode(3, kSpades) ? 8 : 7;
    return;
  }
  info.meaning = kMeaningNatural;
  if (IsSuit(call.strain())) shown.suitMin[call.strain()] = 5;
  shown.tpMin = 13;
  if (!jump) info.forcing = 1;
}

// Reads back nodes 71 to 75: two notrump is the negative, a raise shows three trumps, and all
// later calls deny three. A pass or a double leaves everything open.
void InterpretOverStrongTwo(const ResponseSituation& r, Call call, InferredHand& shown,
                            CallInfo& info) {
  if (!call.isBid()) return;
  if (call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningTwoBidNegative;
    shown.tpMax = 6;
    return;
  }
  if (call.value == r.opening.value + 16) {
    info.meaning = kMeaningRaise;
    info.suit = r.o;
    shown.suitMin[r.o] = 3;
    shown.tpMin = 7;
    return;
  }
  shown.suitMax[r.o] = 2;
  shown.tpMin = 7;
  // Three notrump comes from a positive hand without three trumps and without a five-card suit,
  // hence the limit of four in each of the other suits.
  if (call == Call::Bid(3, kNotrump)) {
    info.meaning = kMeaningNotrump;
    info.suit = kNotrump;
    for (Suit t = kClubs; t <= kSpades; ++t) {
      if (t != r.o) shown.suitMax[t] = 4;
    }
  } else if (IsSuitBid(call)) {
    info.meaning = kMeaningNatural;
    info.suit = call.strain();
    shown.suitMin[call.strain()] = 5;
  }
}

// Answers to an Acol strong two in diamonds, hearts or spades; false when the call is read as
// over any strong two.
bool InterpretOverAcolStrongTwo(const ResponseSituation& r, Call call, InferredHand& shown,
                                CallInfo& info) {
  if (call == Call::Bid(3, r.o)) {
    info.meaning = kMeaningRaise;
    info.suit = r.o;
    ShowEverySuit(shown, 1, kShownNoMaximum);
    shown.suitMin[r.o] = 3;
    return true;
  }
  if (IsSuitBid(call)) {
    info.meaning = kMeaningNatural;
    info.suit = call.strain();
    // Higher than three of partner's suit is a jump, so over two hearts three spades shows six
    // cards and 9 HCP; two spades or three clubs shows five cards and 7 HCP.
    const bool jump = call.value > r.opening.value + 16;
    shown.suitMin[call.strain()] = jump ? 6 : 5;
    shown.hcpMin = jump ? 9 : 7;
    return true;
  }
  if (call == Call::Bid(3, kNotrump) || call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningNotrump;
    info.suit = kNotrump;
    shown.suitMax[r.o] = 2;
    // The 10 to 12 HCP are those AcolStrongTwoResponse asks for three notrump. Both notrump
    // answers deny three cards in partner's suit.
    if (call.level() == 3) {
      shown.hcpMin = 10;
      shown.hcpMax = 12;
    } else {
      shown.hcpMax = 5;
    }
    return true;
  }
  return false;
}

// The order decides. Acol two-bids other than two clubs are tried first; what that reader refuses,
// such as a pass, falls through to the strong-two reading. The two-diamond negative must be caught
// before InterpretOverTwoClubs, which gives every bid 8 points.
void InterpretOverTwoLevel(const BiddingState& s, const ResponseSituation& r, Call call,
                           InferredHand& shown, CallInfo& info) {
  const bool twoClubs = r.opening == Call::Bid(2, kClubs);
  if (Acol(s) && !twoClubs && InterpretOverAcolStrongTwo(r, call, shown, info)) return;
  // The negative sets no point limit, because BalancedMinimum also sends hands above 11 points
  // without a long suit to two diamonds.
  if (twoClubs && call == Call::Bid(2, kDiamonds) && (Acol(s) || Plays(s, kConvWeakTwo))) {
    info.meaning = kMeaningTwoBidNegative;
    info.suit = kDiamonds;
    return;
  }
  // The Acol two clubs is answered as the strong two clubs beside weak twos is.
  if (twoClubs && (Acol(s) || Plays(s, kConvWeakTwo))) {
    InterpretOverTwoClubs(call, shown, info);
  } else if (Plays(s, kConvWeakTwo) && !Acol(s)) {
    InterpretOverWeakTwo(r, call, shown, info);
  } else {
    InterpretOverStrongTwo(r, call, shown, info);
  }
}

// Handles what does not depend on the level of the opening, then branches on that level. A
// response to a three-level opening, other than four notrump, adds no limits here.
void InterpretSuitResponse(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const ResponseSituation r = SituationOf(s);
  // A two-level suit below partner's, as two diamonds over one heart, forces to game under system
  // 1. The mark is set before the readers run, and they add their own meaning to the same
  // CallInfo.
  if (TwoOverOne(s) && r.openingLevel == 1 && call.isBid() && call.level() == 2 &&
      call.strain() <= kHearts && call.strain() < r.o)
    MarkGameForcing(info);
  if (call == Call::Bid(4, kNotrump)) {
    info.meaning = kMeaningBlackwood;
    return;
  }
  if (r.openingLevel == 1) {
    InterpretOverOneLevel(s, r, call, shown, info);
  } else if (r.openingLevel == 2) {
    InterpretOverTwoLevel(s, r, call, shown, info);
  } else if (r.openingLevel >= 4) {
    // High openings leave constructive bidding to the general flowchart.
    const Flowchart& general = kConstr1Flowchart;
    // The general chart keeps working values in its own slot, so its prepare step has to run
    // before its reader; the values of this chart would not serve it.
    if (general.prepare) general.prepare(s);
    if (general.interpretCall) general.interpretCall(s, call, shown, info);
  }
}

}  // namespace

// The initialisers are positional, so their order has to follow the members of Flowchart.
// Preparation, the test for whether the chart applies, the reader and the node table meet here,
// and other charts reach them through this one object.
constexpr Flowchart kRespSuitFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareResponse,
    &PartnerOpenedASuit,
    &InterpretSuitResponse,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
