/*
 * Chooses a call in a constructive auction by walking two tables of small node functions, where a
 * test sends the walk to one of two rows and a call node ends it with a bid or a pass. The first
 * table looks for a slam, a major fit, new suits, long-suit rebids, notrump and a minor fit, in
 * that order; what is left jumps to the second table for four-card suits, the fourth suit, penalty
 * doubles and preference. Both tables share one set of working values: prepare must fill it first,
 * and tests store the trump suit or a picked suit there for later nodes.
 */
#pragma once
// The two node graphs of the constructive auction. "Bidding when partner has bid" and
// "responder's rebid" make the same decisions, each on its own working values, and so do their
// second parts: each graph is written once here and built for the flowchart that owns it.

#include <array>
#include <span>

#include "bidding/driver.hpp"
#include "bidding/flowcharts/constructive.hpp"
#include "bidding/registry.hpp"

namespace vexor::constructive {

using WorkNodeFn = std::int16_t (*)(BiddingState&, FlowchartWork&);

// A node function of the flowchart `owner`: it reads and writes that flowchart's working values.
template <FlowchartId owner, WorkNodeFn function>
std::int16_t OnWork(BiddingState& s) {
  return function(s, s.work[owner]);
}

// Zero also stands for "no bid found": BidIn returns it for a missing suit, and a Cheapest result
// of 0, tested for throughout as no available bid, becomes a pass when handed straight to
// NodeCall.
inline constexpr int kPass = 0;

// The highest unbid suit with `length` cards from spades down to `lowest`, else the first from
// `lowest` upward (both the same set: the search order is the preference); kNoSuit when none.
inline int HighestUnbidFrom(const BiddingState& s, const FlowchartWork& w, int lowest, int length) {
  // The lowest strain can be notrump, or none at all, when the level has no suit left; the search
  // must stop before using it as a suit.
  if (!IsSuit(lowest)) return kNoSuit;
  for (Suit x = kSpades; x >= lowest; --x) {
    if (Unbid(s, x) && Len(w, x) >= length) return x;
  }
  return kNoSuit;
}
// With diamonds as the lowest strain and five cards in both unbid majors, the upward search gives
// hearts where HighestUnbidFrom gives spades. Callers pick between the two for that preference, so
// they are not interchangeable.
inline int FirstUnbidFrom(const BiddingState& s, const FlowchartWork& w, int lowest, int length) {
  if (!IsSuit(lowest)) return kNoSuit;
  for (Suit x = lowest; x <= kSpades; ++x) {
    if (Unbid(s, x) && Len(w, x) >= length) return x;
  }
  return kNoSuit;
}
inline int BidIn(int level, int suit) { return IsSuit(suit) ? BidCode(level, suit) : kPass; }
// A bid code keeps its strain in the low four bits and its level above them. The result may be
// notrump, which the suit searches reject through their IsSuit guard.
inline int LowestLegalStrain(const BiddingState& s) {
  return Lowest(s) <= BidCode(7, kNotrump) ? Lowest(s) & 15 : kNoSuit;
}
// An unbid suit worth showing now: any suit, or only a major once the seat has shown a balanced
// hand.
inline bool ShowableSuit(const BiddingState& s, const FlowchartWork& w, Suit x, int length) {
  return Unbid(s, x) && Len(w, x) >= length && (!ShownBalanced(s) || IsMajor(x));
}
inline bool AnyShowableSuit(const BiddingState& s, const FlowchartWork& w, int length) {
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (ShowableSuit(s, w, x, length)) return true;
  }
  return false;
}
// No unbid suit of `length` cards lies between the lowest strain at the two level and the
// strain of the side's first one-level suit: a new suit needs no extra strength.
inline bool NoReverse(const BiddingState& s, const FlowchartWork& w, int length) {
  // With hearts as the first suit and clubs the lowest strain, five unbid clubs make this false.
  // The answer selects the strength test that follows: in part (I) true asks for TP + PM of 21,
  // false for 19 together with TP of 9.
  const int low = LowestStrainAt(s, 2);
  const int first = SideFirstOneLevelSuit(s);
  if (!IsSuit(low) || !IsSuit(first)) return true;
  // The range stops short of the first suit itself, so only cheaper suits count. When the lowest
  // strain is already at or above that suit, the loop is empty and the answer is true.
  for (Suit x = low; x < first; ++x) {
    if (Unbid(s, x) && Len(w, x) >= length) return false;
  }
  return true;
}
// The lowest legal bid is at most `level` clubs, or at most `level` spades with an unbid suit
// of `length` cards from its strain upward.
inline bool RoomAtLevel(const BiddingState& s, const FlowchartWork& w, int level, int length) {
  // The whole level is open here, so length is not checked again: the walk gets this far only
  // after an earlier test found an unbid five-card suit.
  if (Lowest(s) <= BidCode(level, kClubs)) return true;
  // Past the first check the lowest bid lies on this very level, so its strain marks the suits
  // still biddable there. If it is two hearts, a five-card diamond suit no longer counts, but
  // hearts or spades would.
  return Lowest(s) <= BidCode(level, kSpades) &&
         FirstUnbidFrom(s, w, LowestLegalStrain(s), length) != kNoSuit;
}
// Notrump is stopped for the choice between a minor game and three notrump: every unbid suit
// held (rating 1) and every suit of theirs well held (rating 2), with two suits or more to stop.
inline bool StoppedForMinorNotrump(const BiddingState& s) {
  // Only a count of exactly one is turned away; a count of zero goes on to the loop.
  if (SuitsToStop(s) == 1) return false;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (Unbid(s, x) && s.evaluation.stopper[x] < 1) return false;
    if (TheirSuit(s, x) && s.evaluation.stopper[x] < 2) return false;
  }
  return true;
}
// Notrump is out: the one suit to stop is not well held, or some unbid suit is wide open, or a
// suit of theirs is not well held.
inline bool NotrumpImpossible(const BiddingState& s) {
  // This is not the opposite of StoppedForMinorNotrump. With a single suit to stop, rated 2, both
  // functions return false: notrump is not ruled out, but it is not preferred to the minor either.
  const auto& stopper = s.evaluation.stopper;
  if (SuitsToStop(s) == 1) {
    for (Suit x = kClubs; x <= kSpades; ++x) {
      // The count is one, so the first suit that matches is the suit in question and its rating
      // settles the answer.
      if (Unbid(s, x) || TheirSuit(s, x)) return stopper[x] < 2;
    }
  }
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if ((Unbid(s, x) && stopper[x] == 0) || (TheirSuit(s, x) && stopper[x] < 2)) return true;
  }
  return false;
}

// ============================== part (I) ==============================

inline std::int16_t SlamAuction(BiddingState& s, FlowchartWork&) {
  // A true answer goes to the fixed pass. A partner who has reached the six level, or has asked
  // for aces, is left to place the contract.
  const Call partnerLast = PartnerLastCall(s);
  if (partnerLast.isBid() && partnerLast.level() >= 6) return NodeTest(true);
  const Seat partner = PartnerOf(s.seatToAct());
  bool askedAces = false;
  bool usedStayman = false;
  // The whole auction is scanned, not only the last round, so an ace-asking call by partner keeps
  // its effect for the rest of the auction.
  for (int i = 0; i < CallsMade(s); ++i) {
    if (s.input.auction.seatOfPosition(i) != partner) continue;
    const CallMeaning m = s.inference.calls[static_cast<std::size_t>(i)].meaning;
    askedAces = askedAces || m == kMeaningBlackwood || m == kMeaningGerber;
    usedStayman = usedStayman || m == kMeaningStayman;
  }
  if (askedAces) return NodeTest(true);
  // The three-club case needs all its parts together: the standing bid is three clubs, partner's
  // side of it makes him declarer so far, PH is 0, and partner used Stayman at some earlier turn.
  const bool threeClubsByPartner =
      s.context.lastBid == BidCode(3, kClubs) && s.context.declarerSoFar == partner;
  return NodeTest(threeClubsByPartner && PH(s) == 0 && usedStayman);
}

// Besides answering, this test may replace the trump suit chosen during preparation. The later
// nodes that read Trump(w) see the new suit, so it has to run before them.
inline std::int16_t MajorTrump(BiddingState& s, FlowchartWork& w) {
  const Call own = OwnCall(w);
  // Calls are counted back from 0, the latest, so index 3 is this seat's own previous call.
  // Partner asked for a major, heard one and went back to notrump, which points to the other
  // major: after a two-heart answer, four spades here make spades trumps.
  if (MeaningBefore(s, 3) == kMeaningStaymanAnswer && PartnerCall(w).isBid() &&
      PartnerCall(w).strain() == kNotrump) {
    const bool heartAnswer = own == Call::Bid(2, kHearts) || own == Call::Bid(3, kHearts);
    const bool spadeAnswer = own == Call::Bid(2, kSpades) || own == Call::Bid(3, kSpades);
    if (heartAnswer && Len(w, kSpades) >= 4) SetTrump(w, kSpades);
    if (spadeAnswer && Len(w, kHearts) >= 4) SetTrump(w, kHearts);
  }
  for (Suit m : {kHearts, kSpades}) {
    // Playing tricks are held in half tricks, so 12 means six tricks. A major of seven cards that
    // strong can be trumps without any support from partner.
    if (Len(w, m) < 7 || s.evaluation.playingTricks[m] < 12 || TheirSuit(s, m)) continue;
    const int t = Trump(w);
    // An agreed major survives only if its combined length beats the long suit by two. Against
    // seven hearts, four spades opposite four shown make 8, short of 9, and hearts take over; five
    // shown make 9, and spades stay.
    const bool keep = IsMajor(t) && PartnerMin(s, t) + Len(w, t) >= Len(w, m) + 2;
    if (!keep) SetTrump(w, m);
  }
  return NodeTest(IsMajor(Trump(w)));
}

inline std::int16_t MajorGameValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(PT(s) >= 19 || TP(s) + PM(s) >= 26);
}

// When Ours is false the test passes at any strength; the nodes after it decide whether to compete
// or to pass.
inline std::int16_t MajorInviteOrCompete(BiddingState& s, FlowchartWork&) {
  return NodeTest(!Ours(s) || PT(s) >= 17 || TP(s) + PX(s) >= 26);
}

inline std::int16_t SlamValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 32);
}

// Four of the major is the default, but a lower bid replaces it after partner's natural opening if
// the major is new to partner and can be bid at least two levels below game.
inline std::int16_t MajorGame(BiddingState& s, FlowchartWork& w) {
  const int t = Trump(w);
  const bool partnerOpened = MeaningBefore(s, 1) == kMeaningNaturalOpening;
  int b = BidCode(4, t);
  if (partnerOpened) {
    const int cheapestLevel = CheapestLevel(s.context, t);
    // With the cheapest bid at the one level, this gives two of the major, a jump that shows the
    // strength. Under weak jump shifts the jump would show a weak hand, so the cheapest bid is
    // used instead.
    if (cheapestLevel != 0 && 4 - cheapestLevel >= 2 && s.context.partnerSuits[t] == 0)
      b = Plays(s, kConvWjs) ? Cheapest(s, t) : BidCode(cheapestLevel + 1, t);
  }
  const Strain last = s.context.lastStrain;
  // Redouble is legal only when our side's bid has been doubled. If that contract is at the three
  // level or higher and its suit fits better than the trump suit, the hand stays there.
  if (IsSuit(last) && s.context.lastBid != 0 && ActualCombined(w, last) > ActualCombined(w, t) &&
      s.context.lastLevel >= 3 && s.context.redoubleLegal != 0)
    return NodeCall(kPass);
  return NodeCall(Legal(s, b) ? b : kPass);
}

// Strictly below, so a standing bid of exactly two of trumps answers false and leads to the
// invitation test rather than to the competitive raise.
inline std::int16_t TwoOfTrumpBelowLastBid(BiddingState& s, FlowchartWork& w) {
  return NodeTest(BidCode(2, Trump(w)) < s.context.lastBid);
}

inline std::int16_t CompetitiveMajorRaise(BiddingState& s, FlowchartWork& w) {
  const int t = Trump(w);
  const int fourHearts = BidCode(4, kHearts);
  // Partner has already bid game in hearts and spades fit no better, so correcting to spades would
  // gain nothing.
  if (PartnerCall(w).value == fourHearts && s.context.lastBid == fourHearts &&
      ActualCombined(w, kHearts) >= ActualCombined(w, kSpades))
    return NodeCall(kPass);
  const int three = BidCode(3, t);
  // With partner no higher than three of trumps and Ours false, TP + PM of 19 passes, 22 bids
  // three, and 24 leaves this branch for four.
  if (three >= PartnerCall(w).value && TP(s) + PM(s) < 24) {
    if (!Ours(s)) return NodeCall(TP(s) + PM(s) < 20 ? kPass : three);
    if (BidCode(2, t) >= s.context.lastBid || !Legal(s, three)) return NodeCall(kPass);
    return NodeCall(three);
  }
  return NodeCall(BidCode(4, t));
}

inline std::int16_t InviteValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 22);
}

inline std::int16_t ThreeOfTrump(BiddingState& s, FlowchartWork& w) {
  const int three = BidCode(3, Trump(w));
  return NodeCall(Legal(s, three) ? three : kPass);
}

// Ends the major branch for hands without game or invitational values: compete or return to trumps
// cheaply, and otherwise pass.
inline std::int16_t PartScoreInTrump(BiddingState& s, FlowchartWork& w) {
  const int t = Trump(w);
  // Two spades is corrected to three hearts when hearts are longer and partner cannot hold four
  // spades. The mask is compared as a number, so its high bits decide: bits 11 and 10 together
  // reach 0x0C00, and so does any single higher bit.
  if (s.context.lastBid == BidCode(2, kSpades) && Len(w, kSpades) < Len(w, kHearts) &&
      PartnerShown(s).suitMax[kSpades] <= 3 && TP(s) >= 15 && Mask(w, kHearts) >= 0x0C00 && Ours(s))
    return NodeCall(BidCode(3, kHearts));
  const bool inLastStrain = s.context.lastBid != 0 && t == s.context.lastStrain;
  // Extra strength is asked for only when the bid would raise the trump suit further or compete
  // against the other side. Returning to trumps from our own contract in another strain corrects
  // it, and skips this check.
  if (inLastStrain || !Ours(s)) {
    if (TP(s) + PM(s) < 14 || (TP(s) < 4 && Len(w, t) < 4)) return NodeCall(kPass);
  }
  const int cheapest = Cheapest(s, t);
  if (cheapest != 0 && cheapest <= BidCode(2, kSpades)) return NodeCall(cheapest);
  // Above two spades only a correction is worth making. With hearts as trumps and our two hearts
  // standing, the cheapest bid is three hearts, so the hand passes.
  return NodeCall(!inLastStrain && Ours(s) ? cheapest : kPass);
}

inline std::int16_t SlamValuesWithSuit(BiddingState& s, FlowchartWork& w) {
  if (TP(s) + PM(s) < 32) return NodeTest(false);
  if (Trump(w) != kNoTrumpSuit) return NodeTest(true);
  // Only minors are tried. A major of seven cards with six playing tricks, not bid by the
  // opponents, would have made MajorTrump answer true, and the walk would not have come here.
  const auto strong = [&](Suit x) {
    return s.evaluation.playingTricks[x] >= 12 && !TheirSuit(s, x);
  };
  return NodeTest((Len(w, kClubs) >= 7 && strong(kClubs)) ||
                  (Len(w, kDiamonds) == 7 && strong(kDiamonds)));
}

inline std::int16_t NewSuitAvailable(BiddingState& s, FlowchartWork& w) {
  return NodeTest(AnyShowableSuit(s, w, 5));
}

// A lowest bid of one notrump or higher leaves no one-level suit, so the range is checked before
// the strain is taken from the code.
inline std::int16_t OneLevelNewSuit(BiddingState& s, FlowchartWork& w) {
  const int low = Lowest(s);
  if (low < BidCode(1, kClubs) || low > BidCode(1, kSpades)) return NodeTest(false);
  return NodeTest(FirstUnbidFrom(s, w, low & 15, 5) != kNoSuit);
}

inline std::int16_t OneLevelNewSuitCall(BiddingState& s, FlowchartWork& w) {
  // The pass is final: a weak hand with a biddable one-level suit does not go on to the later
  // nodes.
  if (TP(s) <= 5) return NodeCall(kPass);
  const int low = LowestStrainAt(s, 1);
  int suit = HighestUnbidFrom(s, w, low, 5);
  if (suit == kNoSuit) suit = FirstUnbidFrom(s, w, low, 5);
  return NodeCall(BidIn(1, suit));
}

inline std::int16_t TwoLevelRoom(BiddingState& s, FlowchartWork& w) {
  return NodeTest(RoomAtLevel(s, w, 2, 5));
}

inline std::int16_t NoReverseNeeded(BiddingState& s, FlowchartWork& w) {
  return NodeTest(NoReverse(s, w, 5));
}

inline std::int16_t ReverseValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) >= 9 && TP(s) + PM(s) >= 19);
}

// The best unbid five-card suit for a bid at `level`.
inline int BestFiveCardSuit(const BiddingState& s, const FlowchartWork& w, int level) {
  const int low = LowestStrainAt(s, level);
  const int suit = HighestUnbidFrom(s, w, low, 5);
  return suit != kNoSuit ? suit : FirstUnbidFrom(s, w, low, 5);
}

// TP + PM of 26 normally jumps to the three level. After partner's natural opening with weak jump
// shifts in use, a jump would promise a weak hand, so even the strong hand bids at the two level.
inline std::int16_t ReverseCall(BiddingState& s, FlowchartWork& w) {
  const bool weakJumps = MeaningBefore(s, 1) == kMeaningNaturalOpening && Plays(s, kConvWjs);
  const int level = weakJumps || TP(s) + PM(s) < 26 ? 2 : 3;
  // The level must be settled first, because the suit search starts from the lowest strain
  // available at that level.
  return NodeCall(BidIn(level, BestFiveCardSuit(s, w, level)));
}

inline std::int16_t TwoLevelValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 21);
}

inline std::int16_t TwoLevelNewSuitCall(BiddingState& s, FlowchartWork& w) {
  const int low = LowestStrainAt(s, 2);
  const int high = HighestUnbidFrom(s, w, low, 5);
  if (high != kNoSuit) {
    // The jump needs both own strength and a pass on the right. The suit was found biddable at the
    // two level, so the same suit at the three level is legal as well.
    const bool jump = TP(s) >= 12 && RhoCall(w).isPass();
    return NodeCall(BidIn(jump ? 3 : 2, high));
  }
  return NodeCall(BidIn(2, FirstUnbidFrom(s, w, low, 5)));
}

inline std::int16_t ThreeLevelRoom(BiddingState& s, FlowchartWork& w) {
  return NodeTest(RoomAtLevel(s, w, 3, 5));
}

inline std::int16_t ThreeLevelNewSuitValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 25);
}

inline std::int16_t ThreeLevelNewSuitCall(BiddingState& s, FlowchartWork& w) {
  return NodeCall(BidIn(3, HighestUnbidFrom(s, w, LowestStrainAt(s, 3), 5)));
}

// Seven cards, or six with more than four playing tricks in them.
inline bool GameLength(const BiddingState& s, const FlowchartWork& w, Suit m) {
  return Len(w, m) >= 7 || (Len(w, m) == 6 && s.evaluation.playingTricks[m] > 8);
}

// Looks for a major this seat has shown with at least four cards and holds with five or more,
// hearts before spades. It also stores the suit that LongSuitPlacement will bid, so the two sets
// of thresholds must be changed together.
inline std::int16_t LongMajor(BiddingState& s, FlowchartWork& w) {
  if (TP(s) < 6) return NodeTest(false);
  int m = kNoSuit;
  for (Suit x : {kHearts, kSpades}) {
    if (m == kNoSuit && OwnMin(s, x) >= 4 && Len(w, x) >= 5) m = x;
  }
  if (m == kNoSuit) return NodeTest(false);
  Pick(w, m);
  const int cheapest = Cheapest(s, m);
  // The ceiling is four hearts for both majors: spades are dropped once four spades is the
  // cheapest spade bid.
  if (cheapest == 0 || cheapest > BidCode(4, kHearts)) return NodeTest(false);
  const int b = TP(s) + PM(s);
  const int n = Len(w, m);
  const bool twoLegal = Legal(s, BidCode(2, m));
  if (b >= 26 && (n >= 7 || (n == 6 && s.evaluation.playingTricks[m] > 8))) return NodeTest(true);
  if (!Legal(s, BidCode(3, m))) return NodeTest(false);
  if (n >= 6 && b >= 24 && (b <= 26 || twoLegal)) return NodeTest(true);
  // Each card beyond six adds two points. Seven cards with TP + PM of 22 give 22 + 14 - 12 = 24
  // and qualify, while six cards add nothing.
  if (n >= 6 && b + 2 * n - 12 >= 24 && (b <= 26 || twoLegal)) return NodeTest(true);
  // What remains is a plain rebid at the two level, which needs that bid to be legal and a hand
  // below 25; six cards are still required.
  if (!twoLegal || b >= 25) return NodeTest(false);
  if (OwnCall(w).isDouble() && !PartnerCall(w).isPass()) return NodeTest(false);
  return NodeTest(n >= 6);
}

// Shared by LongMajor and MinorGame, which both store a suit before answering true, so the suit
// may be a major or a minor. The checks run from the highest contract down, and the first match
// wins.
inline std::int16_t LongSuitPlacement(BiddingState& s, FlowchartWork& w) {
  const int m = Picked(w);
  if (!IsSuit(m)) return NodeCall(kPass);
  const int e = TP(s) + PM(s);
  const int n = Len(w, m);
  const bool twoLegal = Legal(s, BidCode(2, m));
  if (e >= 36 && GameLength(s, w, m)) return NodeCall(BidCode(6, m));
  if (e >= 26 && GameLength(s, w, m)) return NodeCall(BidCode(4, m));
  if (TP(s) + PartnerMiddle(s) >= 29 && PartnerMin(s, m) + n >= 8) return NodeCall(BidCode(4, m));
  if (e >= 24 && e <= 26 && n >= 6) return NodeCall(BidCode(3, m));
  const int fourth = FourthSuit(s);
  // Too strong for an invitation, yet with neither the length nor the fit for the bids above: the
  // fourth suit at the three level keeps the auction going.
  if (e > 26 && fourth != kNoSuit && Legal(s, BidCode(3, fourth)))
    return NodeCall(BidCode(3, fourth));
  if (e < 24 || !twoLegal || n < 6) {
    // The same two points per extra card apply here. With two of the suit legal, seven cards and e
    // of 22 reach 24 and bid three; e of 21 gives 23 and bids two.
    if (e + 2 * n - 12 < 24 || ((e > 26 || n < 6) && (n < 6 || !twoLegal)))
      return NodeCall(BidCode(2, m));
  }
  return NodeCall(BidCode(3, m));
}

inline std::int16_t DelayedSupportTest(BiddingState& s, FlowchartWork& w) {
  return NodeTest(DelayedSupport(s, w));
}

inline std::int16_t DelayedSupportBid(BiddingState& s, FlowchartWork& w) {
  return NodeCall(DelayedSupportCall(s, w));
}

inline std::int16_t PartnerInNotrumpGame(BiddingState& s, FlowchartWork& w) {
  // Unusual notrump shows two long suits, as PreferenceChoice treats it, so partner's bid is not
  // an offer to play there.
  if (MeaningBefore(s, 1) == kMeaningUnusualNotrump) return NodeTest(false);
  const Call p = PartnerCall(w);
  return NodeTest(p == Call::Bid(3, kNotrump) ||
                  (p == Call::Bid(2, kNotrump) && RhoCall(w).isDouble()));
}

// The lower unbid suit of four cards or more, not yet shown, still biddable at three spades or
// below, that a second suit would show beside a five-card major.
inline int SecondSuitFor(const BiddingState& s, const FlowchartWork& w, Suit major) {
  // Only suits below the major are searched, so beside hearts the second suit is a minor, while
  // beside spades it may also be hearts. The lowest candidate wins.
  for (Suit x = kClubs; x < major; ++x) {
    const int cheapest = Cheapest(s, x);
    if (Unbid(s, x) && Len(w, x) >= 4 && OwnMin(s, x) <= 3 && cheapest != 0 &&
        cheapest <= BidCode(3, kSpades))
      return x;
  }
  return kNoSuit;
}

inline std::int16_t SecondSuit(BiddingState& s, FlowchartWork& w) {
  // The hand must hold at least two points more than it has promised: with 12 shown as the
  // minimum, TP of 14 is needed.
  if (TP(s) < OwnShown(s).tpMin + 2 || SuitsToStop(s) < 2) return NodeTest(false);
  for (Suit m : {kHearts, kSpades}) {
    // A shown length of exactly four means the fifth card is still news to partner. Suits already
    // shown as longer, or not shown at all, are passed over.
    if (Len(w, m) < 5 || OwnMin(s, m) != 4) continue;
    const int second = SecondSuitFor(s, w, m);
    if (second != kNoSuit) {
      Pick(w, second);
      return NodeTest(true);
    }
  }
  return NodeTest(false);
}

inline std::int16_t PartnerBidNotrumpTest(BiddingState& s, FlowchartWork&) {
  return NodeTest(PartnerBidNotrump(s));
}

// Asked only when partner has not bid notrump. If he has, the walk goes straight to the notrump
// level, and this hand's stoppers are not examined here.
inline std::int16_t StoppersTest(BiddingState& s, FlowchartWork& w) {
  return NodeTest(StoppersForNotrump(s, NotrumpLevelCall(s, w)));
}

inline std::int16_t NotrumpSlamValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(HCP(s) + PM(s) >= 32);
}

inline std::int16_t SixNotrump(BiddingState&, FlowchartWork&) {
  return NodeCall(BidCode(6, kNotrump));
}

inline std::int16_t SecondSuitCall(BiddingState& s, FlowchartWork& w) {
  const int suit = Picked(w);
  if (!IsSuit(suit)) return NodeCall(kPass);
  // Partner opened, this seat bid a suit and partner rebid one notrump. After one diamond, one
  // spade, one notrump, a heart suit is cheapest at two hearts; 12 high-card points make it three.
  const bool jump = MeaningBefore(s, 5) == kMeaningNaturalOpening &&
                    PartnerCall(w) == Call::Bid(1, kNotrump) && HCP(s) >= 12;
  const int cheapest = Cheapest(s, suit);
  return NodeCall(jump ? CheapestPlusLevels(s.context, suit, 1) : cheapest);
}

// Takes partner out of notrump into four of a six-card major, or passes to accept the notrump
// contract.
inline std::int16_t LongMajorOverNotrumpGame(BiddingState& s, FlowchartWork& w) {
  for (Suit m : {kHearts, kSpades}) {
    // The mask is compared as a number: a value of 0x1C00 or more, such as bits 12, 11 and 10 all
    // set, skips the suit.
    if (Len(w, m) < 6 || Mask(w, m) > 0x1BFF) continue;
    // Partner already knows of six cards, so fewer than four playing tricks give no new reason to
    // remove notrump.
    if (OwnMin(s, m) >= 6 && s.evaluation.playingTricks[m] < 8) continue;
    return NodeCall(BidCode(4, m));
  }
  return NodeCall(kPass);
}

inline std::int16_t NotrumpLevelGivesBid(BiddingState& s, FlowchartWork& w) {
  const int bid = NotrumpLevelCall(s, w);
  if (bid == kPass) return NodeTest(false);
  // A void in a suit partner has shown with four cards rules out one notrump only; higher notrump
  // bids are not subject to this check.
  if (bid == BidCode(1, kNotrump)) {
    for (Suit x = kClubs; x <= kSpades; ++x) {
      if (PartnerMin(s, x) >= 4 && Len(w, x) == 0) return NodeTest(false);
    }
  }
  return NodeTest(true);
}

inline std::int16_t NotrumpLevelBid(BiddingState& s, FlowchartWork& w) {
  return NodeCall(NotrumpLevelCall(s, w));
}

// Finds a cheap return to partner's minor for a hand below 10 high-card points. An unbid four-card
// major stops it at once, since that suit is worth more attention than a minor part score.
inline std::int16_t MinorPreference(BiddingState& s, FlowchartWork& w) {
  if (HCP(s) >= 10) return NodeTest(false);
  for (Suit m : {kHearts, kSpades}) {
    if (Unbid(s, m) && Len(w, m) >= 4) return NodeTest(false);
  }
  bool partnerMinorUnshown = false;
  bool shownSome = false;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (IsMinor(x) && s.context.partnerSuits[x] != 0 && OwnMin(s, x) < 3)
      partnerMinorUnshown = true;
    shownSome = shownSome || OwnMin(s, x) >= 3;
  }
  if (!partnerMinorUnshown || !shownSome || s.context.lastStrain == kNotrump)
    return NodeTest(false);
  if (TP(s) + PX(s) < 23) return NodeTest(false);
  for (Suit x : {kClubs, kDiamonds}) {
    const int cheapest = Cheapest(s, x);
    if (cheapest == 0 || cheapest > BidCode(2, kDiamonds)) continue;
    // Seven cards between the hands are enough: three here opposite four shown. The suit must not
    // have been shown by this seat before, and the bid may go no higher than two diamonds.
    if (Len(w, x) >= 1 && Len(w, x) + PartnerMin(s, x) >= 7 && OwnMin(s, x) == 0) {
      Pick(w, x);
      return NodeTest(true);
    }
  }
  return NodeTest(false);
}

inline std::int16_t PickedSuitCheapest(BiddingState& s, FlowchartWork& w) {
  return NodeCall(IsSuit(Picked(w)) ? Cheapest(s, Picked(w)) : kPass);
}

inline std::int16_t MinorGame(BiddingState& s, FlowchartWork& w) {
  int m = kNoSuit;
  for (Suit x : {kClubs, kDiamonds}) {
    if (m == kNoSuit && OwnMin(s, x) >= 3 && Len(w, x) >= 5) m = x;
  }
  if (m == kNoSuit) return NodeTest(false);
  // Stored before the remaining tests, even if they fail. That does no harm: the nodes that read
  // the picked suit are entered only from a test that has just set it and answered true.
  Pick(w, m);
  if (!Legal(s, BidCode(4, m))) return NodeTest(false);
  const int d = TP(s) + PM(s);
  const int n = Len(w, m);
  if (d >= 26 && n >= 7) return NodeTest(true);
  if (TP(s) + PartnerMiddle(s) >= 29 && PartnerMin(s, m) + n >= 8) return NodeTest(true);
  if (!Legal(s, BidCode(3, m))) return NodeTest(false);
  // Seven cards lower the floor from 24 to 22, matching the two points per extra card that
  // LongSuitPlacement adds when it chooses the level.
  if ((d >= 24 && d <= 26 && n >= 6) || (d >= 22 && d <= 26 && n >= 7)) return NodeTest(true);
  // The last chance is a two-level rebid on five cards with d below 25. Anything else continues in
  // part (II).
  return NodeTest(Legal(s, BidCode(2, m)) && d < 25 && n >= 5);
}

inline std::int16_t MinorTrump(BiddingState&, FlowchartWork& w) {
  return NodeTest(IsMinor(Trump(w)));
}

inline std::int16_t MinorGameValues(BiddingState& s, FlowchartWork& w) {
  // A singleton in the trump suit costs two points, so TP + PM must then be 30 instead of 28.
  const int singleton = Len(w, Trump(w)) == 1 ? 2 : 0;
  return NodeTest(TP(s) + PM(s) - singleton >= 28);
}

inline std::int16_t MinorInviteOrCompete(BiddingState& s, FlowchartWork&) {
  return NodeTest(!Ours(s) || TP(s) + PX(s) >= 28);
}

inline std::int16_t MinorSlamValues(BiddingState& s, FlowchartWork& w) {
  const int t = Trump(w);
  // Trump length and strength are added together: a nine-card fit needs TP + PM of 31, an
  // eight-card fit 32.
  return NodeTest(Len(w, t) + PartnerMin(s, t) + PM(s) + TP(s) >= 40);
}

inline std::int16_t FiveOfTrump(BiddingState& s, FlowchartWork& w) {
  const int five = BidCode(5, Trump(w));
  return NodeCall(Legal(s, five) ? five : kPass);
}

inline std::int16_t MinorPartScoreValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 23);
}

inline std::int16_t TrumpBelowGame(BiddingState& s, FlowchartWork& w) {
  const int cheapest = Cheapest(s, Trump(w));
  // Trumps are a minor here, so a true answer means three diamonds or lower. Three notrump is
  // therefore still available to NotrumpOrMinor.
  return NodeTest(cheapest != 0 && cheapest <= BidCode(3, kNotrump));
}

inline std::int16_t NotrumpOrMinor(BiddingState& s, FlowchartWork& w) {
  if (StoppedForMinorNotrump(s)) return NodeCall(Cheapest(s, kNotrump));
  const int t = Trump(w);
  const int cheapest = Cheapest(s, t);
  // From two diamonds this jumps to three diamonds. The limit below two notrump keeps the jump
  // itself under three notrump.
  if (cheapest != 0 && cheapest < BidCode(2, kNotrump) && TP(s) + PM(s) >= 24)
    return NodeCall(CheapestPlusLevels(s.context, t, 1));
  return NodeCall(cheapest);
}

inline std::int16_t MinorGameInvite(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 25);
}

inline std::int16_t MinorGameCall(BiddingState& s, FlowchartWork& w) {
  const int threeNotrump = BidCode(3, kNotrump);
  if (StoppedForMinorNotrump(s) && Cheapest(s, kNotrump) == threeNotrump)
    return NodeCall(threeNotrump);
  const int t = Trump(w);
  const int cheapest = Cheapest(s, t);
  const bool inLastStrain = s.context.lastBid != 0 && t == s.context.lastStrain;
  // When our side holds the contract, or trumps are already the last strain, going to five of the
  // minor is not worth it. Otherwise a bid up to the five level is accepted. A cheapest bid of 0
  // falls through both conditions and ends as a pass.
  if ((cheapest > BidCode(4, kDiamonds) && (inLastStrain || Ours(s))) ||
      cheapest > BidCode(5, kSpades))
    return NodeCall(kPass);
  return NodeCall(cheapest);
}

inline std::int16_t MinorPartScoreCall(BiddingState& s, FlowchartWork& w) {
  const int t = Trump(w);
  const int cheapest = Cheapest(s, t);
  if (cheapest == 0 || cheapest <= BidCode(2, kSpades)) return NodeCall(cheapest);
  if (!Ours(s)) {
    // A hand that has already shown three trumps has told its story and does not compete again;
    // one that has not may do so at the three level.
    if (OwnMin(s, t) >= 3 || cheapest > BidCode(3, kSpades)) return NodeCall(kPass);
    return NodeCall(cheapest);
  }
  const bool inLastStrain = s.context.lastBid != 0 && t == s.context.lastStrain;
  // In our own contract, trumps already being the strain means there is nothing to correct. A
  // support of three already shown also passes, except when the cheapest trump bid is five.
  if (inLastStrain || (cheapest != BidCode(5, t) && OwnMin(s, t) >= 3)) return NodeCall(kPass);
  return NodeCall(cheapest);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
template <FlowchartId owner>
constexpr std::array<FlowchartNode, 55> PartOneNodes(const Flowchart* partTwo,
                                                     const Flowchart* slam) {
  // In each test row the first number is the next node when the answer is true and the second when
  // it is false. Inserting a row shifts the indexes after it, so these targets must be renumbered
  // too. The part (II) chart passed in must be built for the same owner, or its nodes would read
  // other working values.
  return {{
      /*  0 */ TestNode(&OnWork<owner, &SlamAuction>, 54, 1),     // a slam auction
      /*  1 */ TestNode(&OnWork<owner, &MajorTrump>, 2, 11),      // a major as trumps
      /*  2 */ TestNode(&OnWork<owner, &MajorGameValues>, 4, 3),  // game values
      /*  3 */ TestNode(&OnWork<owner, &MajorInviteOrCompete>, 6, 10),
      /*  4 */ TestNode(&OnWork<owner, &SlamValues>, 53, 5),  // TP + PM 32
      /*  5 */ ComputedCallNode(&OnWork<owner, &MajorGame>),  // game in the major
      /*  6 */ TestNode(&OnWork<owner, &TwoOfTrumpBelowLastBid>, 7, 8),
      /*  7 */ ComputedCallNode(&OnWork<owner, &CompetitiveMajorRaise>),
      /*  8 */ TestNode(&OnWork<owner, &InviteValues>, 9, 10),  // TP + PM 22
      /*  9 */ ComputedCallNode(&OnWork<owner, &ThreeOfTrump>),
      /* 10 */ ComputedCallNode(&OnWork<owner, &PartScoreInTrump>),
      /* 11 */ TestNode(&OnWork<owner, &SlamValuesWithSuit>, 53, 12),
      /* 12 */ TestNode(&OnWork<owner, &NewSuitAvailable>, 13, 24),  // an unbid five-card suit
      /* 13 */ TestNode(&OnWork<owner, &OneLevelNewSuit>, 14, 15),
      /* 14 */ ComputedCallNode(&OnWork<owner, &OneLevelNewSuitCall>),
      /* 15 */ TestNode(&OnWork<owner, &TwoLevelRoom>, 16, 21),
      /* 16 */ TestNode(&OnWork<owner, &NoReverseNeeded>, 19, 17),
      /* 17 */ TestNode(&OnWork<owner, &ReverseValues>, 18, 24),
      /* 18 */ ComputedCallNode(&OnWork<owner, &ReverseCall>),
      /* 19 */ TestNode(&OnWork<owner, &TwoLevelValues>, 20, 24),  // TP + PM 21
      /* 20 */ ComputedCallNode(&OnWork<owner, &TwoLevelNewSuitCall>),
      /* 21 */ TestNode(&OnWork<owner, &ThreeLevelRoom>, 22, 24),
      /* 22 */ TestNode(&OnWork<owner, &ThreeLevelNewSuitValues>, 23, 24),
      /* 23 */ ComputedCallNode(&OnWork<owner, &ThreeLevelNewSuitCall>),
      /* 24 */ TestNode(&OnWork<owner, &LongMajor>, 25, 26),
      /* 25 */ ComputedCallNode(&OnWork<owner, &LongSuitPlacement>),
      /* 26 */ TestNode(&OnWork<owner, &DelayedSupportTest>, 27, 28),
      /* 27 */ ComputedCallNode(&OnWork<owner, &DelayedSupportBid>),
      /* 28 */ TestNode(&OnWork<owner, &PartnerInNotrumpGame>, 32, 29),
      /* 29 */ TestNode(&OnWork<owner, &SecondSuit>, 34, 30),
      /* 30 */ TestNode(&OnWork<owner, &PartnerBidNotrumpTest>, 36, 31),
      /* 31 */ TestNode(&OnWork<owner, &StoppersTest>, 36, 38),
      /* 32 */ TestNode(&OnWork<owner, &NotrumpSlamValues>, 33, 35),
      /* 33 */ ComputedCallNode(&OnWork<owner, &SixNotrump>),
      /* 34 */ ComputedCallNode(&OnWork<owner, &SecondSuitCall>),
      /* 35 */ ComputedCallNode(&OnWork<owner, &LongMajorOverNotrumpGame>),
      /* 36 */ TestNode(&OnWork<owner, &NotrumpLevelGivesBid>, 37, 38),
      /* 37 */ ComputedCallNode(&OnWork<owner, &NotrumpLevelBid>),
      /* 38 */ TestNode(&OnWork<owner, &MinorPreference>, 39, 41),
      /* 39 */ ComputedCallNode(&OnWork<owner, &PickedSuitCheapest>),
      /* 40 */ TestNode(&OnWork<owner, &MinorGame>, 25, 52),
      /* 41 */ TestNode(&OnWork<owner, &MinorTrump>, 42, 40),
      /* 42 */ TestNode(&OnWork<owner, &MinorGameValues>, 44, 43),
      /* 43 */ TestNode(&OnWork<owner, &MinorInviteOrCompete>, 46, 51),
      /* 44 */ TestNode(&OnWork<owner, &MinorSlamValues>, 53, 45),
      /* 45 */ ComputedCallNode(&OnWork<owner, &FiveOfTrump>),
      /* 46 */ TestNode(&OnWork<owner, &MinorPartScoreValues>, 47, 51),
      /* 47 */ TestNode(&OnWork<owner, &TrumpBelowGame>, 48, 49),
      /* 48 */ ComputedCallNode(&OnWork<owner, &NotrumpOrMinor>),
      /* 49 */ TestNode(&OnWork<owner, &MinorGameInvite>, 50, 51),
      /* 50 */ ComputedCallNode(&OnWork<owner, &MinorGameCall>),
      /* 51 */ ComputedCallNode(&OnWork<owner, &MinorPartScoreCall>),
      /* 52 */ JumpNode(partTwo),  // continue in part (II)
      /* 53 */ JumpNode(slam),     // continue in SLAM
      /* 54 */ FixedCallNode(kPass),
  }};
}

// ============================== part (II) ==============================

// An unbid suit of four cards that partner has not denied.
inline std::int16_t FourCardSuitPartnerMayFit(BiddingState& s, FlowchartWork& w) {
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (ShowableSuit(s, w, x, 4) && PartnerShown(s).suitMax[x] > 3) return NodeTest(true);
  }
  return NodeTest(false);
}

inline std::int16_t OneLevelFourCardSuit(BiddingState& s, FlowchartWork& w) {
  const int low = Lowest(s);
  if (low < BidCode(1, kClubs) || low > BidCode(1, kSpades)) return NodeTest(false);
  return NodeTest(FirstUnbidFrom(s, w, low & 15, 4) != kNoSuit);
}

inline std::int16_t OneLevelFourCardCall(BiddingState& s, FlowchartWork& w) {
  if (TP(s) <= 5) return NodeCall(kPass);
  // Four-card suits are bid upward, unlike five-card ones: with four cards in each unbid major
  // this chooses one heart, leaving partner room to show spades.
  return NodeCall(BidIn(1, FirstUnbidFrom(s, w, LowestStrainAt(s, 1), 4)));
}

// Room for a four-card suit at `level`: with some suit already shown, any four-card suit from
// the lowest strain; otherwise only a five-card one.
inline bool FourCardRoom(const BiddingState& s, const FlowchartWork& w, int level) {
  if (Lowest(s) > BidCode(level, kSpades)) return false;
  bool shownThree = false;
  for (Suit x = kClubs; x <= kSpades; ++x) shownThree = shownThree || OwnMin(s, x) >= 3;
  // With clubs legal the whole level is open, and the first node of this part has already found an
  // unbid four-card suit, so no further search is needed.
  const bool clubsLegal = Legal(s, BidCode(level, kClubs));
  const int low = LowestStrainAt(s, level);
  if (shownThree) return clubsLegal || FirstUnbidFrom(s, w, low, 4) != kNoSuit;
  return FirstUnbidFrom(s, w, low, 5) != kNoSuit;
}

inline std::int16_t TwoLevelFourCardRoom(BiddingState& s, FlowchartWork& w) {
  return NodeTest(FourCardRoom(s, w, 2));
}

inline std::int16_t NoFourCardReverse(BiddingState& s, FlowchartWork& w) {
  return NodeTest(NoReverse(s, w, 4));
}

inline std::int16_t TwoLevelFourCardValues(BiddingState& s, FlowchartWork& w) {
  // Over partner's one notrump the floor rises from 19 to 23: a hand with TP + PM of 21 stops here
  // after one notrump, but bids after a suit if TP is at least 9.
  const bool weakOverNotrump = PartnerCall(w) == Call::Bid(1, kNotrump) && TP(s) + PM(s) < 23;
  return NodeTest(!weakOverNotrump && TP(s) >= 9 && TP(s) + PM(s) >= 19);
}

inline std::int16_t TwoLevelFourCardCall(BiddingState& s, FlowchartWork& w) {
  return NodeCall(BidIn(2, FirstUnbidFrom(s, w, LowestStrainAt(s, 2), 4)));
}

inline std::int16_t FourCardReverseValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 23 && TP(s) + PX(s) >= 26);
}

inline std::int16_t ThreeLevelFourCardRoom(BiddingState& s, FlowchartWork& w) {
  return NodeTest(FourCardRoom(s, w, 3));
}

inline std::int16_t GameValues(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 26);
}

inline std::int16_t ThreeLevelFourCardCall(BiddingState& s, FlowchartWork& w) {
  return NodeCall(BidIn(3, FirstUnbidFrom(s, w, LowestStrainAt(s, 3), 4)));
}

inline std::int16_t FiveCardSuitBelowGame(BiddingState& s, FlowchartWork& w) {
  return NodeTest(Lowest(s) <= BidCode(3, kNotrump) && AnyShowableSuit(s, w, 5));
}

// Partner's own notrump bid overrules this hand's stopper ratings, so the suit game is chosen only
// when he has made none.
inline std::int16_t SuitGameRatherThanNotrump(BiddingState& s, FlowchartWork&) {
  return NodeTest(TP(s) + PM(s) >= 25 && !PartnerBidNotrump(s) && NotrumpImpossible(s));
}

inline std::int16_t FourOfFiveCardSuit(BiddingState& s, FlowchartWork& w) {
  // The previous tests required the lowest bid to be at most three notrump, so the entire four
  // level is open and the highest unbid five-card suit can be bid.
  const int low = LowestStrainAt(s, 4);
  int suit = HighestUnbidFrom(s, w, low, 5);
  if (suit == kNoSuit) suit = FirstUnbidFrom(s, w, low, 5);
  return NodeCall(BidIn(4, suit));
}

// Separates an auction where partner's call still stands undisturbed from one where the right-hand
// opponent acted or partner passed. Only the second kind is checked for doubles.
inline std::int16_t RhoCalledOrPartnerPassed(BiddingState&, FlowchartWork& w) {
  return NodeTest(!RhoCall(w).isPass() || PartnerCall(w).isPass());
}

inline std::int16_t FourthSuitAvailable(BiddingState& s, FlowchartWork&) {
  return NodeTest(FourthSuit(s) != kNoSuit);
}

inline std::int16_t OneSpadeStillCheapest(BiddingState& s, FlowchartWork&) {
  // If one spade is legal, so is everything above it. The fixed bids of one notrump, two hearts
  // and two notrump in the nodes that follow rely on this and make no check of their own.
  return NodeTest(Cheapest(s, kSpades) == BidCode(1, kSpades));
}

inline std::int16_t TwelvePoints(BiddingState& s, FlowchartWork&) { return NodeTest(TP(s) >= 12); }

inline std::int16_t TwoNotrump(BiddingState&, FlowchartWork&) {
  return NodeCall(BidCode(2, kNotrump));
}

inline std::int16_t ThreeHearts(BiddingState&, FlowchartWork& w) {
  return NodeTest(Len(w, kHearts) >= 3);
}

inline std::int16_t OneNotrump(BiddingState&, FlowchartWork&) {
  return NodeCall(BidCode(1, kNotrump));
}

inline std::int16_t TwoHeartsOrPass(BiddingState& s, FlowchartWork&) {
  return NodeCall(TP(s) < 9 ? kPass : BidCode(2, kHearts));
}

inline std::int16_t FourthSuitBid(BiddingState& s, FlowchartWork&) {
  const int u = FourthSuit(s);
  if (u == kNoSuit || s.evaluation.stopper[u] < 1) return NodeTest(false);
  // The two level needs TP + PM of 25, the three level 27. When the two level is available but the
  // strength is short, the three level is not tried.
  if (Legal(s, BidCode(2, u))) return NodeTest(TP(s) >= 25 - PM(s));
  return NodeTest(Legal(s, BidCode(3, u)) && TP(s) >= 27 - PM(s));
}

inline std::int16_t FourthSuitCall(BiddingState& s, FlowchartWork&) {
  const int u = FourthSuit(s);
  // One spade is no longer available by this point, so no one-level suit is either, and the
  // cheapest bid falls on the two level or higher, as the strength test assumed.
  return NodeCall(IsSuit(u) ? Cheapest(s, u) : kPass);
}

inline std::int16_t GameChoiceValues(BiddingState& s, FlowchartWork& w) {
  // The count of calls is checked first because index 5 needs six calls in the auction. Stayman
  // over partner's two notrump goes on to game without counting points.
  const bool staymanThenTwoNotrump = CallsMade(s) > 5 && Legal(s, BidCode(3, kNotrump)) &&
                                     MeaningBefore(s, 3) == kMeaningStayman &&
                                     CallBefore(s, 5) == Call::Bid(2, kNotrump);
  const int p = PartnerCall(w).value;
  return NodeTest(staymanThenTwoNotrump ||
                  (TP(s) + PM(s) >= 26 && p <= BidCode(4, kDiamonds) && p != BidCode(3, kNotrump)));
}

// The cheapest bid back in partner's suits, or pass to leave partner where he is.
inline int PreferenceChoice(const BiddingState& s, const FlowchartWork& w) {
  if (MeaningBefore(s, 1) == kMeaningUnusualNotrump) {
    int lower = kNoSuit;
    int higher = kNoSuit;
    for (Suit x = kClubs; x <= kSpades; ++x) {
      if (PartnerMin(s, x) < 5) continue;
      if (lower == kNoSuit) {
        lower = x;
      } else {
        higher = x;
      }
    }
    if (lower == kNoSuit) return kPass;
    // The higher suit must be strictly longer; with three cards in each, the lower one is bid.
    if (higher != kNoSuit && Len(w, higher) > Len(w, lower)) return Cheapest(s, higher);
    return Cheapest(s, lower);
  }
  const int p1 = PartnerFirstSuit(w);
  const int p2 = PartnerSecondSuit(w);
  const Seat partner = PartnerOf(s.seatToAct());
  // Preference arises only while partner's second suit is the last strain bid and he has named it
  // once. A repeated second suit is treated as his choice.
  if (!IsSuit(p1) || !IsSuit(p2) || CallsNaming(s, partner, p2) >= 2 ||
      s.context.lastStrain != p2 || s.context.lastBid == 0)
    return kPass;
  const int p1Level = CheapestLevel(s.context, p1);
  // A major is preferred to a minor on equal combined length: two hearts opposite five and three
  // clubs opposite four make seven each, so hearts are bid.
  if (IsMajor(p1) && IsMinor(p2) && p1Level != 0 && p1Level <= 4 &&
      PartnerMin(s, p1) + Len(w, p1) >= PartnerMin(s, p2) + Len(w, p2))
    return Cheapest(s, p1);
  const bool rhoBid = RhoCall(w).isBid();
  const bool p2Last = PartnerCall(w).isBid() && PartnerCall(w).strain() == p2;
  const int oneNotrump = BidCode(1, kNotrump);
  if (Len(w, p1) < Len(w, p2) - 1) {
    // With at most three cards in the second suit, the first suit has at most one here. The return
    // to it therefore happens only when partner has shown six cards there.
    if ((Len(w, p1) <= 1 && PartnerMin(s, p1) < 6) || Len(w, p2) >= 4 || rhoBid || !p2Last)
      return kPass;
    return Lowest(s) > oneNotrump ? Cheapest(s, p1) : kPass;
  }
  if (rhoBid || !p2Last) return kPass;
  if (Lowest(s) > oneNotrump) {
    // Do not climb a level opposite limited strength: over two hearts, going back to diamonds
    // means three diamonds, so PM below 14 passes.
    if (PM(s) < 14 && p1Level > (Lowest(s) >> 4)) return kPass;
    return Cheapest(s, p1);
  }
  return Len(w, p1) >= 3 || PartnerMin(s, p1) >= 4 ? Cheapest(s, p1) : oneNotrump;
}

inline std::int16_t PreferenceCall(BiddingState& s, FlowchartWork& w) {
  const int call = PreferenceChoice(s, w);
  // Partner already knows of three cards in that suit and chose otherwise, so repeating it is
  // replaced by a pass. GameChoiceCall uses PreferenceChoice directly and does not get this
  // filter.
  if (Call{call}.isBid() && IsSuit(call & 15) && OwnMin(s, call & 15) >= 3) return NodeCall(kPass);
  return NodeCall(call);
}

inline int GameChoiceCall(const BiddingState& s, const FlowchartWork& w) {
  // A suit is worth repeating when this seat has shown it but holds more cards than it promised,
  // and the bid still fits under the given limit.
  const auto rebidable = [&](Suit x, int below) {
    const int cheapest = Cheapest(s, x);
    return Len(w, x) >= 5 && OwnMin(s, x) >= 3 && OwnMin(s, x) < Len(w, x) && cheapest != 0 &&
           cheapest < below;
  };
  for (Suit x = kClubs; x <= kSpades; ++x) {
    // With room below two notrump, the extra length is shown first by a bid at the three level,
    // before any choice between notrump and a fit.
    if (rebidable(x, BidCode(2, kNotrump))) return BidCode(3, x);
  }
  const int threeNotrump = BidCode(3, kNotrump);
  // The candidate suit is filled in order of preference: four-card support for partner's minor,
  // then three-card support for any suit he has shown with four, then an own suit to repeat. Each
  // step runs only if the earlier ones found nothing.
  int a = kNoSuit;
  for (Suit x : {kClubs, kDiamonds}) {
    const int cheapest = Cheapest(s, x);
    if (a == kNoSuit && PartnerMin(s, x) >= 3 && Len(w, x) >= 4 && cheapest != 0 &&
        cheapest < threeNotrump)
      a = x;
  }
  for (Suit x = kClubs; x <= kSpades && a == kNoSuit; ++x) {
    if (PartnerMin(s, x) >= 4 && Len(w, x) >= 3) a = x;
  }
  for (Suit x = kClubs; x <= kSpades && a == kNoSuit; ++x) {
    if (rebidable(x, threeNotrump)) a = x;
  }
  bool notrumpPossible = true;
  int unbid = 0;
  int onlyUnbid = kNoSuit;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (TheirSuit(s, x) && s.evaluation.stopper[x] < 2) notrumpPossible = false;
    if (Unbid(s, x)) {
      ++unbid;
      onlyUnbid = x;
    }
  }
  if (unbid == 1 && s.evaluation.stopper[onlyUnbid] < 2) notrumpPossible = false;
  // Placed after the stopper checks so that partner's notrump bid overrides a negative result from
  // them.
  if (PartnerBidNotrump(s)) notrumpPossible = true;
  if (Lowest(s) > BidCode(4, kClubs)) {
    const int preference = PreferenceChoice(s, w);
    if (preference != kPass) return preference;
  }
  const bool room = Lowest(s) <= threeNotrump;
  // Three notrump is the default, also when no suit was found. The candidate suit matters only
  // once the stoppers have ruled notrump out.
  if (a == kNoSuit || notrumpPossible) return room ? threeNotrump : kPass;
  if (IsMajor(a)) return room ? Cheapest(s, a) : kPass;
  return BidCode(3, a);
}

inline std::int16_t GameChoice(BiddingState& s, FlowchartWork& w) {
  return NodeCall(GameChoiceCall(s, w));
}

inline std::int16_t PenaltyDoubleByUs(BiddingState& s, FlowchartWork&) {
  // Index 0 is the call just made on the right and index 2 the one before partner's, so a pass on
  // the right lets the older double count. True leads to the preference call, which may move to
  // another suit.
  return NodeTest(MeaningBefore(s, 0) == kMeaningPenaltyDouble ||
                  (CallBefore(s, 0).isPass() && MeaningBefore(s, 2) == kMeaningPenaltyDouble));
}

inline std::int16_t TakeoutDoubleAround(BiddingState& s, FlowchartWork&) {
  return NodeTest(MeaningBefore(s, 0) == kMeaningTakeoutDouble ||
                  (CallBefore(s, 0).isPass() && MeaningBefore(s, 2) == kMeaningTakeoutDouble));
}

// Tricks the defence expects against their contract, against the tricks they need to be set.
inline bool PenaltyEstimateReaches(const BiddingState& s, const FlowchartWork& w) {
  const BiddingContext& c = s.context;
  if (c.lastBid == 0) return false;
  // A contract at level n falls when the defence takes 8 - n tricks, so this asks for one more, a
  // set of two. Against four spades, four tricks defeat it and five are required.
  const int need = 9 - c.lastLevel;
  // Three points count as one trick, rounded down: against three notrump six tricks are needed, so
  // a total of 18 reaches the mark and 17 does not.
  if (c.lastStrain == kNotrump) return (HCP(s) + PM(s)) / 3 >= need;
  const Call rho = RhoCall(w);
  const Call opening{c.openingBid};
  const bool negativeDoubleRound =
      Plays(s, kConvNegativeDouble) && rho.isBid() && rho.value <= BidCode(2, kSpades) &&
      c.openerSeat == PartnerOf(s.seatToAct()) && opening.level() == 1 && CallsMade(s) <= 5;
  // Early in the auction, after partner's one-level opening and an overcall up to two spades, a
  // double would be read as negative, so it cannot be used for penalties.
  if (negativeDoubleRound) return false;
  const int trumps = Len(w, c.lastStrain);
  if (QT(s) <= 1 && trumps <= 3) return false;
  // Both divisions round down. QT of 4, four trumps and PM of 12 give 2 + 4 + 3 - 3 = 6, enough
  // against a three-level contract, which needs 6, but not at the two level, which needs 7.
  return QT(s) / 2 + trumps + PM(s) / 4 - 3 >= need;
}

inline std::int16_t PenaltyDoubleTest(BiddingState& s, FlowchartWork& w) {
  return NodeTest(ConsiderPenaltyDouble(s) && PenaltyEstimateReaches(s, w));
}

inline std::int16_t RhoCalled(BiddingState&, FlowchartWork& w) {
  // When the right-hand opponent has acted, passing is no final decision, because partner still
  // gets a turn; otherwise the walk returns to the constructive nodes.
  return NodeTest(!RhoCall(w).isPass());
}

// Part (II) reads the working values of its part (I), `owner`.
template <FlowchartId owner>
constexpr std::array<FlowchartNode, 34> PartTwoNodes() {
  // The rows down to 14 look for a suit to bid, and their failures gather at 15, which decides
  // whether doubles must be considered first. Row 16 starts the quiet branch, and row 26 is its
  // fallback.
  return {{
      /*  0 */ TestNode(&OnWork<owner, &FourCardSuitPartnerMayFit>, 1, 12),
      /*  1 */ TestNode(&OnWork<owner, &OneLevelFourCardSuit>, 2, 3),
      /*  2 */ ComputedCallNode(&OnWork<owner, &OneLevelFourCardCall>),
      /*  3 */ TestNode(&OnWork<owner, &TwoLevelFourCardRoom>, 4, 9),
      /*  4 */ TestNode(&OnWork<owner, &NoFourCardReverse>, 7, 5),
      /*  5 */ TestNode(&OnWork<owner, &TwoLevelFourCardValues>, 6, 26),
      /*  6 */ ComputedCallNode(&OnWork<owner, &TwoLevelFourCardCall>),
      /*  7 */ TestNode(&OnWork<owner, &FourCardReverseValues>, 8, 12),
      /*  8 */ ComputedCallNode(&OnWork<owner, &TwoLevelFourCardCall>),
      /*  9 */ TestNode(&OnWork<owner, &ThreeLevelFourCardRoom>, 10, 12),
      /* 10 */ TestNode(&OnWork<owner, &GameValues>, 11, 12),  // TP + PM 26
      /* 11 */ ComputedCallNode(&OnWork<owner, &ThreeLevelFourCardCall>),
      /* 12 */ TestNode(&OnWork<owner, &FiveCardSuitBelowGame>, 13, 15),
      /* 13 */ TestNode(&OnWork<owner, &SuitGameRatherThanNotrump>, 14, 15),
      /* 14 */ ComputedCallNode(&OnWork<owner, &FourOfFiveCardSuit>),
      /* 15 */ TestNode(&OnWork<owner, &RhoCalledOrPartnerPassed>, 28, 16),
      /* 16 */ TestNode(&OnWork<owner, &FourthSuitAvailable>, 17, 25),
      /* 17 */ TestNode(&OnWork<owner, &OneSpadeStillCheapest>, 18, 23),
      /* 18 */ TestNode(&OnWork<owner, &TwelvePoints>, 19, 20),
      /* 19 */ ComputedCallNode(&OnWork<owner, &TwoNotrump>),
      /* 20 */ TestNode(&OnWork<owner, &ThreeHearts>, 22, 21),
      /* 21 */ ComputedCallNode(&OnWork<owner, &OneNotrump>),
      /* 22 */ ComputedCallNode(&OnWork<owner, &TwoHeartsOrPass>),
      /* 23 */ TestNode(&OnWork<owner, &FourthSuitBid>, 24, 25),
      /* 24 */ ComputedCallNode(&OnWork<owner, &FourthSuitCall>),
      /* 25 */ TestNode(&OnWork<owner, &GameChoiceValues>, 27, 26),
      /* 26 */ ComputedCallNode(&OnWork<owner, &PreferenceCall>),
      /* 27 */ ComputedCallNode(&OnWork<owner, &GameChoice>),
      /* 28 */ TestNode(&OnWork<owner, &PenaltyDoubleByUs>, 26, 29),
      /* 29 */ TestNode(&OnWork<owner, &TakeoutDoubleAround>, 32, 30),
      /* 30 */ TestNode(&OnWork<owner, &PenaltyDoubleTest>, 33, 31),
      /* 31 */ TestNode(&OnWork<owner, &RhoCalled>, 32, 16),
      /* 32 */ FixedCallNode(kPass),
      /* 33 */ FixedCallNode(Call::Double().value),
  }};
}

// The operations of a first part: its own working values, trumps chosen with the seat's own
// long suit, and the reading of a free call.
template <FlowchartId chart>
void PreparePartOne(BiddingState& s) {
  PrepareConstructive(s, s.work[chart], TrumpRule::kWithOwnLongSuit);
}

inline void ReadFreeCall(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  ReadConstructiveCall(s, call, shown, info, Caller::kFree);
}

// A second part never applies by itself and reads no calls: it is reached only from its first
// part, whose prepare fills the working values its nodes read.
template <FlowchartId partOne>
void PrepareFromPartOne(BiddingState& s) {
  // The first part is looked up when this runs, not when the chart is built, so both parts always
  // use the same preparation.
  FlowchartAt(partOne)->prepare(s);
}

template <FlowchartId chart, FlowchartId partOne>
constexpr Flowchart PartTwoFlowchart(std::span<const FlowchartNode> nodes) {
  // The chart keeps only a view of the nodes, so the array behind the span must live as long as
  // the chart does.
  return Flowchart{kFlowchartSpecs[chart].title,
                   static_cast<std::uint16_t>(kFlowchartSpecs[chart].introIndex),
                   &PrepareFromPartOne<partOne>,
                   &NeverApplies,
                   &InterpretNothing,
                   nodes,
                   kFlowchartSpecs[chart].fileName,
                   static_cast<std::uint16_t>(kFlowchartSpecs[chart].boxCount)};
}

}  // namespace vexor::constructive
