// Answering partner's forcing bid, and every call of a game-forcing auction below game: the
// seat must bid, so each node picks the most descriptive call the hand allows, from a raise or
// a new suit to notrump and the general continuation. Slam hands go on to SLAM.

#include <array>

#include "bidding/driver.hpp"
#include "bidding/flowcharts/constructive.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

using namespace constructive;  // NOLINT: the shared facts of the constructive auction

constexpr FlowchartId kChart = kForcedChart;
// Zero is also what Cheapest gives when a strain has no bid left, so a node may hand its result
// straight to NodeCall and the seat then passes.
constexpr int kPass = 0;

// The working values carry state between nodes: LongMajorShown and LongMinorShown store a suit
// here with Pick, and the long-suit nodes after them read it back with Picked.
FlowchartWork& W(BiddingState& s) { return s.work[kChart]; }
const FlowchartWork& W(const BiddingState& s) { return s.work[kChart]; }
int T(const BiddingState& s) { return Trump(W(s)); }
int L(const BiddingState& s, Suit suit) { return Len(W(s), suit); }
// An opponent has not shown four cards in the suit, so the seat may bid it.
bool Usable(const BiddingState& s, Suit suit) { return !TheyHaveFour(s, suit); }
// A strain that is not a suit gives a pass, so a missing pick never reaches BidCode.
int BidIn(int level, int suit) { return IsSuit(suit) ? BidCode(level, suit) : kPass; }

// --- tests ---

std::int16_t MajorTrump(BiddingState& s) { return NodeTest(IsMajor(T(s))); }
// TP 14 with PM 12 makes exactly 26 and passes. On 25 the major-trump path asks GameOpposite,
// which replaces PM with PX, before it settles for an invitation or the cheapest raise.
std::int16_t GameValues(BiddingState& s) { return NodeTest(TP(s) + PM(s) >= 26); }
std::int16_t GameOpposite(BiddingState& s) { return NodeTest(TP(s) + PX(s) >= 26); }
std::int16_t SlamValues(BiddingState& s) { return NodeTest(TP(s) + PM(s) >= 32); }
std::int16_t InviteValues(BiddingState& s) { return NodeTest(TP(s) + PM(s) >= 23); }

std::int16_t SlamValuesWithSuit(BiddingState& s) {
  // Points alone do not lead to SLAM: without an agreed suit the hand needs a seven-card minor as
  // well. A hand with 33, no trump suit and seven hearts therefore stays in this chart and is
  // handled by the later nodes.
  if (TP(s) + PM(s) < 32) return NodeTest(false);
  return NodeTest(T(s) != kNoTrumpSuit || L(s, kClubs) >= 7 || L(s, kDiamonds) >= 7);
}

// Partner's unusual notrump: the suits shown with five or more where the seat has `length`.
int UnusualChoice(const BiddingState& s, int length) {
  // The scan rises from clubs, so when both suits shown meet the length the lower-ranking one is
  // returned.
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (PartnerMin(s, x) >= 5 && L(s, x) >= length) return x;
  }
  return kNoSuit;
}

std::int16_t AnswerToUnusualNotrump(BiddingState& s) {
  // The answer applies only while partner's notrump is still the bid to answer, so a bid by
  // right-hand opponent turns the test off.
  const Call rho = RhoCall(W(s));
  if (MeaningBefore(s, 1) != kMeaningUnusualNotrump || !(rho.isPass() || rho.isDouble()))
    return NodeTest(false);
  // Three cards opposite partner's five settle it at once. With only a doubleton, a six-card unbid
  // suit of the seat's own comes first: the false result sends the hand on to the five-card suit
  // nodes. Without such a suit the doubleton is accepted, and UnusualNotrumpChoice repeats the
  // same three-then-two order.
  if (UnusualChoice(s, 3) != kNoSuit) return NodeTest(true);
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (Unbid(s, x) && L(s, x) >= 6) return NodeTest(false);
  }
  return NodeTest(UnusualChoice(s, 2) != kNoSuit);
}

std::int16_t UnbidFiveCardSuit(BiddingState& s) {
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (Unbid(s, x) && L(s, x) >= 5) return NodeTest(true);
  }
  return NodeTest(false);
}

bool UnbidFrom(const BiddingState& s, int from, int length) {
  // The strain of the lowest legal bid can be notrump, which has no suit above it at the same
  // level.
  if (!IsSuit(from)) return false;
  for (Suit x = from; x <= kSpades; ++x) {
    if (Unbid(s, x) && L(s, x) >= length) return true;
  }
  return false;
}

// The lowest legal bid is at most three clubs, or at most three spades with an unbid suit of
// `length` cards from its strain upward.
bool RoomAtThreeLevel(const BiddingState& s, int length) {
  // From three clubs or lower, each suit can still be bid at the three level, so the length is not
  // looked at here; the node before has already found the suit. Above that only strains from the
  // lowest bid upward remain: over a lowest bid of three diamonds, five hearts pass, while five
  // clubs alone would need the four level and fail.
  if (Lowest(s) <= BidCode(3, kClubs)) return true;
  return Lowest(s) <= BidCode(3, kSpades) && UnbidFrom(s, Lowest(s) & 15, length);
}

std::int16_t RoomForFiveCardSuit(BiddingState& s) { return NodeTest(RoomAtThreeLevel(s, 5)); }

std::int16_t DelayedSupportTest(BiddingState& s) { return NodeTest(DelayedSupport(s, W(s))); }

std::int16_t LongMajorShown(BiddingState& s) {
  // Nine cards between the hands in a minor outweigh the major, so the test refuses before it
  // picks anything.
  for (Suit x : {kClubs, kDiamonds}) {
    if (ActualCombined(W(s), x) >= 9) return NodeTest(false);
  }
  for (Suit m : {kHearts, kSpades}) {
    // The suit must have been shown already and be longer than promised: at least three cards
    // shown, six or more held. Hearts are tried before spades, and the pick stays in place for the
    // game, invitation and cheapest-bid nodes.
    if (OwnMin(s, m) >= 3 && L(s, m) >= 6) {
      Pick(W(s), m);
      return NodeTest(true);
    }
  }
  return NodeTest(false);
}

std::int16_t LongSuitGame(BiddingState& s) {
  const int m = Picked(W(s));
  // Nodes 17 to 21 serve a picked major and a picked minor alike. Six cards fail here however
  // strong the hand is, and go on to the invitation test.
  return NodeTest(IsSuit(m) && Legal(s, BidCode(4, m)) && TP(s) + PM(s) >= 26 && L(s, m) >= 7);
}

std::int16_t LongSuitInvite(BiddingState& s) {
  const int m = Picked(W(s));
  // Two of the suit must still be legal, so that LongSuitThree's bid at three is a jump that shows
  // the extra strength. Once two is gone the hand takes the cheapest bid instead.
  return NodeTest(IsSuit(m) && Legal(s, BidCode(2, m)) && TP(s) + PM(s) >= 25);
}

bool FourNotrumpIsCheapest(const BiddingState& s) {
  return Cheapest(s, kNotrump) == BidCode(4, kNotrump);
}

std::int16_t PartnerBidNotrumpBelowFour(BiddingState& s) {
  // Both cases mean notrump is of no use here: either it would start at four, or no notrump bid is
  // left.
  if (FourNotrumpIsCheapest(s) || Cheapest(s, kNotrump) == 0) return NodeTest(false);
  const Seat partner = PartnerOf(s.seatToAct());
  // The whole auction is searched, so a notrump call partner made early still counts after later
  // suit bids.
  for (int i = 0; i < CallsMade(s); ++i) {
    if (s.input.auction.seatOfPosition(i) != partner) continue;
    const CallInfo& info = s.inference.calls[static_cast<std::size_t>(i)];
    if (info.suit == kNotrump || info.meaning == kMeaningNotrump) return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t NotrumpStoppedBelowFour(BiddingState& s) {
  if (FourNotrumpIsCheapest(s) || Cheapest(s, kNotrump) == 0) return NodeTest(false);
  const auto& stopper = s.evaluation.stopper;
  // With a single suit to stop, that suit needs a rating of 2 even if it is merely unbid. With
  // several, an unbid suit needs 1 and an opponents' suit 2: diamonds unbid and rated 1 fail
  // alone, but pass beside their hearts rated 2.
  if (SuitsToStop(s) == 1) {
    for (Suit x = kClubs; x <= kSpades; ++x) {
      if (Unbid(s, x) || TheirSuit(s, x)) return NodeTest(stopper[x] >= 2);
    }
  }
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if ((Unbid(s, x) && stopper[x] == 0) || (TheirSuit(s, x) && stopper[x] < 2))
      return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t LongMinorShown(BiddingState& s) {
  for (Suit x : {kClubs, kDiamonds}) {
    // Same standard as for a major, tried only after the major and notrump nodes have declined.
    // Success returns to node 17, so the picked minor goes through the same game and invitation
    // steps.
    if (OwnMin(s, x) >= 3 && L(s, x) >= 6) {
      Pick(W(s), x);
      return NodeTest(true);
    }
  }
  return NodeTest(false);
}

std::int16_t UnbidFourCardSuit(BiddingState& s) {
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (Unbid(s, x) && L(s, x) >= 4) return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t FourCardSuitBelowTwoNotrump(BiddingState& s) {
  for (Suit x = kClubs; x <= kSpades; ++x) {
    // The check for zero has to stand beside the comparison, since a suit with no legal bid would
    // otherwise count as below two notrump. HighestFourCardSuit filters in the same way and so
    // finds a suit whenever this passes.
    if (Unbid(s, x) && L(s, x) >= 4 && Cheapest(s, x) != 0 && Cheapest(s, x) < BidCode(2, kNotrump))
      return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t RoomForFourCardSuit(BiddingState& s) { return NodeTest(RoomAtThreeLevel(s, 4)); }

std::int16_t MinorTrump(BiddingState& s) { return NodeTest(IsMinor(T(s))); }
// Two points more than the 26 of a major, as game in a minor takes eleven tricks. A hand that
// falls short here but reaches 28 with PX joins the invitation nodes of the major path.
std::int16_t MinorGameValues(BiddingState& s) { return NodeTest(TP(s) + PM(s) >= 28); }
std::int16_t MinorGameOpposite(BiddingState& s) { return NodeTest(TP(s) + PX(s) >= 28); }

std::int16_t RhoCalledOrPartnerPassed(BiddingState& s) {
  return NodeTest(!RhoCall(W(s)).isPass() || PartnerCall(W(s)).isPass());
}

std::int16_t FourthSuitAvailable(BiddingState& s) { return NodeTest(FourthSuit(s) != kNoSuit); }

std::int16_t FourthSuitInAMinor(BiddingState& s) {
  const int u = FourthSuit(s);
  // The minor check comes first because it also rejects kNoSuit, which must not index the stopper
  // table.
  if (!IsMinor(u) || s.evaluation.stopper[u] < 1) return NodeTest(false);
  // Bidding one level higher costs two points: with PM 12 the hand needs TP 13 when two of the
  // suit is legal, but TP 15 when only three is.
  if (Legal(s, BidCode(2, u))) return NodeTest(TP(s) >= 25 - PM(s));
  return NodeTest(Legal(s, BidCode(3, u)) && TP(s) >= 27 - PM(s));
}

bool DoubleAround(const BiddingState& s, CallMeaning meaning) {
  // Position 0 is right-hand opponent's call and 2 is left-hand opponent's. The earlier one counts
  // only after a pass on the right, because a later call there replaces the double as the thing to
  // answer.
  return MeaningBefore(s, 0) == meaning ||
         (CallBefore(s, 0).isPass() && MeaningBefore(s, 2) == meaning);
}

std::int16_t PenaltyDoubleAround(BiddingState& s) {
  return NodeTest(DoubleAround(s, kMeaningPenaltyDouble));
}
std::int16_t TakeoutDoubleAround(BiddingState& s) {
  return NodeTest(DoubleAround(s, kMeaningTakeoutDouble));
}

std::int16_t TheyBidNotrump(BiddingState& s) {
  const auto inNotrump = [](Call c) { return c.isBid() && c.strain() == kNotrump; };
  const Call rho = CallBefore(s, 0);
  return NodeTest(inNotrump(rho) || (rho.isPass() && inNotrump(CallBefore(s, 2))));
}

std::int16_t PenaltyDoubleOfSuit(BiddingState& s) {
  const BiddingContext& c = s.context;
  if (c.lastBid == 0 || !IsSuit(c.lastStrain)) return NodeTest(false);
  const int trumps = L(s, c.lastStrain);
  // Trumps count from the fourth: four add 1 and five add 2, fewer add nothing.
  const int length = trumps >= 4 ? trumps - 3 : 0;
  // The higher their bid, the less is needed. Against a two-level bid the total must be 7: PM 12
  // gives 3, QT 4 gives 2 and five trumps give 2, just enough. Each division drops its remainder.
  return NodeTest(PM(s) / 4 + QT(s) / 2 + length >= 9 - c.lastLevel);
}

std::int16_t PenaltyDoubleOfNotrump(BiddingState& s) {
  if (s.context.lastBid == 0) return NodeTest(false);
  // One notrump needs 24 points between HCP and PM, three notrump 18. A sum of 23 divides to 7 and
  // falls short of the 8 needed at the one level.
  return NodeTest((HCP(s) + PM(s)) / 3 >= 9 - s.context.lastLevel);
}

// Once right-hand opponent has called, partner gets another turn and the seat may pass. After a
// pass on the right the hand goes back to node 37 to find a bid.
std::int16_t RhoCalled(BiddingState& s) { return NodeTest(!RhoCall(W(s)).isPass()); }

// --- computed calls ---

std::int16_t TrumpGameOrHigher(BiddingState& s) {
  const int t = T(s);
  const Call p = PartnerCall(W(s));
  // Partner has already put the trump suit at game or above, so there is nothing to add without
  // slam values.
  if (p.isBid() && p.strain() == t && p.level() > 3) return NodeCall(kPass);
  for (int level = 4; level <= 7; ++level) {
    if (Legal(s, BidCode(level, t))) return NodeCall(BidCode(level, t));
  }
  return NodeCall(kPass);
}

std::int16_t TrumpInvite(BiddingState& s) {
  const int t = T(s);
  if (Legal(s, BidCode(3, t))) return NodeCall(BidCode(3, t));
  if (Legal(s, BidCode(4, t))) return NodeCall(BidCode(4, t));
  // Only a minor is carried to five, where it is still game; a major whose four-level bid is gone
  // is passed. Majors and minors both reach this node.
  if (IsMinor(t) && Legal(s, BidCode(5, t))) return NodeCall(BidCode(5, t));
  return NodeCall(kPass);
}

std::int16_t TrumpCheapest(BiddingState& s) { return NodeCall(Cheapest(s, T(s))); }

std::int16_t UnusualNotrumpChoice(BiddingState& s) {
  const int three = UnusualChoice(s, 3);
  if (three != kNoSuit) return NodeCall(Cheapest(s, three));
  int best = kNoSuit;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (PartnerMin(s, x) < 5 || L(s, x) < 2) continue;
    // Between doubletons the one with more high cards wins. The comparison is strict, so equal
    // holdings keep the lower-ranking suit.
    if (best == kNoSuit || s.evaluation.hcp[x] > s.evaluation.hcp[best]) best = x;
  }
  return NodeCall(IsSuit(best) ? Cheapest(s, best) : kPass);
}

std::int16_t HighestFiveCardSuit(BiddingState& s) {
  // Scanning down from spades makes the higher of two five-card suits the first one bid, such as
  // spades with five hearts and five spades.
  for (Suit x = kSpades; x >= kClubs; --x) {
    if (Unbid(s, x) && L(s, x) >= 5) return NodeCall(Cheapest(s, x));
  }
  return NodeCall(kPass);
}

std::int16_t DelayedSupportBid(BiddingState& s) { return NodeCall(DelayedSupportCall(s, W(s))); }

std::int16_t LongSuitGameCall(BiddingState& s) {
  const int m = Picked(W(s));
  const int cheapest = Cheapest(s, m);
  // In a game-forcing auction the suit can be bid cheaply at three or lower, since the bidding
  // will not stop there; otherwise the call has to name the level itself.
  if (SideGameForcing(W(s)) && cheapest != 0 && cheapest <= BidCode(3, m))
    return NodeCall(cheapest);
  // Combined length beyond seven cards is added to the points. With seven clubs, two shown by
  // partner, TP 14 and PM 12 this gives 2 + 7 + 26 - 7 = 28, so five clubs is bid. At 32 or more
  // the bid stays at four. LongSuitGame has already made sure that four of the suit is legal.
  const int strength = PartnerMin(s, m) + L(s, m) + TP(s) + PM(s) - 7;
  if (IsMinor(m) && strength >= 28 && strength <= 31) return NodeCall(BidCode(5, m));
  return NodeCall(BidCode(4, m));
}

std::int16_t LongSuitThree(BiddingState& s) { return NodeCall(BidIn(3, Picked(W(s)))); }

std::int16_t LongSuitCheapest(BiddingState& s) {
  const int m = Picked(W(s));
  const int cheapest = Cheapest(s, m);
  if (cheapest == 0) return NodeCall(kPass);
  // From the four level up, a hand with TP below 7 needs a reason to bid: more than two high-card
  // points and three cards in the first suit partner bid. Below that level the long suit is always
  // repeated.
  if (cheapest < BidCode(4, kClubs) || TP(s) >= 7) return NodeCall(cheapest);
  if (HCP(s) <= 2) return NodeCall(kPass);
  const int first = PartnerFirstSuit(W(s));
  return NodeCall(IsSuit(first) && L(s, first) >= 3 ? cheapest : kPass);
}

// Partner's range as the notrump choice counts it, less three for each reason to fear a slam.
std::int16_t NotrumpChoice(BiddingState& s) {
  int n = HCP(s) + PM(s);
  // The deductions apply only from 32 up and come to 6 at most, so they can bring four notrump
  // down to three but never lower: 32 less 3 is 29, and 32 less 6 is 26.
  if (n >= 32) {
    bool openSuit = false;
    for (Suit x = kClubs; x <= kSpades; ++x)
      openSuit = openSuit || (PartnerMin(s, x) < 4 && Mask(W(s), x) < 0x0800);
    if (openSuit) n -= 3;
    if (PM(s) > 20 && PH(s) <= 18) n -= 3;
  }
  // Below 24 the aim is one notrump, 24 and 25 make it two, 26 to 31 three. The loop then climbs
  // to the first level that is legal.
  const int level = n >= 32 ? 4 : n >= 26 ? 3 : n < 24 ? 1 : 2;
  for (int l = level; l <= 7; ++l) {
    if (Legal(s, BidCode(l, kNotrump))) return NodeCall(BidCode(l, kNotrump));
  }
  return NodeCall(kPass);
}

std::int16_t HighestFourCardSuit(BiddingState& s) {
  for (Suit x = kSpades; x >= kClubs; --x) {
    if (Unbid(s, x) && L(s, x) >= 4 && Cheapest(s, x) != 0 && Cheapest(s, x) < BidCode(2, kNotrump))
      return NodeCall(Cheapest(s, x));
  }
  return NodeCall(kPass);
}

std::int16_t FirstFourCardSuit(BiddingState& s) {
  // A lowest bid beyond seven spades names no suit, so kNoSuit skips the first scan.
  const int low = Lowest(s) <= BidCode(7, kSpades) ? Lowest(s) & 15 : kNoSuit;
  if (IsSuit(low)) {
    // Suits from the lowest legal strain upward can be bid without raising the level, so they come
    // before those below it. Over a lowest bid of three diamonds, four hearts are bid at three in
    // preference to four clubs at the four level. The second scan then takes whatever is left,
    // from clubs.
    for (Suit x = low; x <= kSpades; ++x) {
      if (Unbid(s, x) && L(s, x) >= 4) return NodeCall(Cheapest(s, x));
    }
  }
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (Unbid(s, x) && L(s, x) >= 4) return NodeCall(Cheapest(s, x));
  }
  return NodeCall(kPass);
}

std::int16_t FiveOfTrump(BiddingState& s) {
  const int five = BidCode(5, T(s));
  return NodeCall(Legal(s, five) ? five : kPass);
}

std::int16_t FourthSuitCall(BiddingState& s) {
  const int u = FourthSuit(s);
  if (!IsSuit(u)) return NodeCall(kPass);
  // The three-level bid needs no check of its own because FourthSuitInAMinor has already required
  // one of these two bids to be legal.
  return NodeCall(Legal(s, BidCode(2, u)) ? BidCode(2, u) : BidCode(3, u));
}

std::int16_t RebidPartnersFirstSuit(BiddingState& s) {
  const FlowchartWork& w = W(s);
  const int p1 = PartnerFirstSuit(w);
  const int p2 = PartnerSecondSuit(w);
  const Call p = PartnerCall(w);
  // Preference is given only when partner has just bid the second suit and right-hand opponent
  // passed, with at least two cards in the first suit and no more than three in the second.
  // Otherwise the seat passes with the penalty double around.
  if (!IsSuit(p1) || !IsSuit(p2) || L(s, p1) < 2 || L(s, p2) > 3 || !RhoCall(w).isPass() ||
      !p.isBid() || p.strain() != p2)
    return NodeCall(kPass);
  return NodeCall(Cheapest(s, p1));
}

// The cheapest bid in the first suit (from clubs) not bid by the opponents where the two
// hands hold seven or more; 0 when none.
int SevenCardFit(const BiddingState& s) {
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (!TheirSuit(s, x) && L(s, x) + PartnerMin(s, x) >= 7) return Cheapest(s, x);
  }
  return 0;
}

// Some bid must be made: an own long suit cheaply, notrump as high as the stoppers allow, a
// seven-card fit, or the cheapest notrump.
std::int16_t GeneralContinuation(BiddingState& s) {
  const auto longSuit = [&](int length, int limit) {
    for (Suit x = kClubs; x <= kSpades; ++x) {
      const int cheapest = Cheapest(s, x);
      if (Usable(s, x) && L(s, x) >= length && cheapest != 0 && cheapest <= limit) return cheapest;
    }
    return 0;
  };
  // A longer suit may be bid higher. Six clubs whose cheapest bid is three clubs fail the first
  // limit of two spades and are bid on the second pass.
  for (const auto& [length, limit] :
       {std::pair{5, BidCode(2, kSpades)}, std::pair{6, BidCode(3, kSpades)},
        std::pair{7, BidCode(4, kHearts)}}) {
    if (const int bid = longSuit(length, limit)) return NodeCall(bid);
  }
  // How high notrump may go with their suits held (b) and with the unbid suits held (d).
  int b = 3;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (!TheirSuit(s, x) || Mask(W(s), x) > 0x0800) continue;
    // The first doubtful suit of theirs lowers the limit to 2 if its mask and length are good
    // enough, otherwise to 1. A second such suit makes it 1 in either case, since b is no longer
    // 3.
    b = Mask(W(s), x) > 0x0400 && L(s, x) >= 3 && b == 3 ? 2 : 1;
  }
  int d = b;
  int weakUnbid = 0;
  int weakRating = 0;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (Unbid(s, x) && s.evaluation.stopper[x] <= 1) {
      ++weakUnbid;
      weakRating = s.evaluation.stopper[x];
    }
  }
  // Only a single weak unbid suit lowers d, so weakRating is then that suit's own rating. A rating
  // of 1 allows two notrump if b is still 3; otherwise d is 1. This keeps d from exceeding b.
  if (weakUnbid == 1) d = weakRating == 1 && b == 3 ? 2 : 1;
  const int notrump = Cheapest(s, kNotrump);
  if (notrump != 0 && notrump <= BidCode(d, kNotrump)) return NodeCall(notrump);
  const int fit = SevenCardFit(s);
  // When only the unbid suit holds notrump back, a fit within b comes before the riskier notrump.
  // With b 3 and d 1, a cheapest notrump of two is put aside for a three-club fit, and bid if
  // there is no fit.
  if (b != d) {
    if (fit != 0 && (fit >> 4) <= b) return NodeCall(fit);
    if (notrump != 0 && notrump <= BidCode(b, kNotrump)) return NodeCall(notrump);
  }
  if (fit != 0) return NodeCall(fit);
  if (notrump == BidCode(4, kNotrump)) {
    const Call p = PartnerCall(W(s));
    // Before four notrump is used as a last resort, any five-card suit and then any four-card suit
    // is tried, starting with the suit partner just bid and wrapping round: from hearts the order
    // is hearts, spades, clubs, diamonds.
    const int start = p.isBid() && IsSuit(p.strain()) ? p.strain() : kClubs;
    for (int length : {5, 4}) {
      for (int k = 0; k < 4; ++k) {
        const Suit x = (start + k) % 4;
        if (Usable(s, x) && L(s, x) >= length && Cheapest(s, x) != 0)
          return NodeCall(Cheapest(s, x));
      }
    }
  }
  return NodeCall(notrump);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 51> kNodes = NumberNodeTexts<51>({{
    /*  0 */ TestNode(&MajorTrump, 1, 8),
    /*  1 */ TestNode(&GameValues, 3, 2),    // TP + PM 26
    /*  2 */ TestNode(&GameOpposite, 5, 7),  // TP + PX 26
    /*  3 */ TestNode(&SlamValues, 48, 4),   // TP + PM 32
    /*  4 */ ComputedCallNode(&TrumpGameOrHigher),
    /*  5 */ TestNode(&InviteValues, 6, 7),  // TP + PM 23
    /*  6 */ ComputedCallNode(&TrumpInvite),
    /*  7 */ ComputedCallNode(&TrumpCheapest),
    /*  8 */ TestNode(&SlamValuesWithSuit, 48, 9),
    /*  9 */ TestNode(&AnswerToUnusualNotrump, 10, 11),
    /* 10 */ ComputedCallNode(&UnusualNotrumpChoice),
    /* 11 */ TestNode(&UnbidFiveCardSuit, 12, 14),
    /* 12 */ TestNode(&RoomForFiveCardSuit, 13, 14),
    /* 13 */ ComputedCallNode(&HighestFiveCardSuit),
    /* 14 */ TestNode(&DelayedSupportTest, 15, 16),
    /* 15 */ ComputedCallNode(&DelayedSupportBid),
    /* 16 */ TestNode(&LongMajorShown, 17, 22),
    /* 17 */ TestNode(&LongSuitGame, 18, 19),
    /* 18 */ ComputedCallNode(&LongSuitGameCall),
    /* 19 */ TestNode(&LongSuitInvite, 20, 21),
    /* 20 */ ComputedCallNode(&LongSuitThree),
    /* 21 */ ComputedCallNode(&LongSuitCheapest),
    /* 22 */ TestNode(&PartnerBidNotrumpBelowFour, 24, 23),
    /* 23 */ TestNode(&NotrumpStoppedBelowFour, 24, 25),
    /* 24 */ ComputedCallNode(&NotrumpChoice),
    /* 25 */ TestNode(&LongMinorShown, 17, 26),
    /* 26 */ TestNode(&UnbidFourCardSuit, 27, 31),
    /* 27 */ TestNode(&FourCardSuitBelowTwoNotrump, 28, 29),
    /* 28 */ ComputedCallNode(&HighestFourCardSuit),
    /* 29 */ TestNode(&RoomForFourCardSuit, 30, 31),
    /* 30 */ ComputedCallNode(&FirstFourCardSuit),
    /* 31 */ TestNode(&MinorTrump, 32, 36),
    /* 32 */ TestNode(&MinorGameValues, 34, 33),  // TP + PM 28
    /* 33 */ TestNode(&MinorGameOpposite, 5, 7),  // TP + PX 28
    /* 34 */ TestNode(&SlamValues, 48, 35),
    /* 35 */ ComputedCallNode(&FiveOfTrump),
    /* 36 */ TestNode(&RhoCalledOrPartnerPassed, 42, 37),
    /* 37 */ TestNode(&FourthSuitAvailable, 38, 41),
    /* 38 */ TestNode(&FourthSuitInAMinor, 39, 41),
    /* 39 */ ComputedCallNode(&FourthSuitCall),
    /* 40 */ ComputedCallNode(&RebidPartnersFirstSuit),
    /* 41 */ ComputedCallNode(&GeneralContinuation),
    /* 42 */ TestNode(&PenaltyDoubleAround, 40, 43),
    /* 43 */ TestNode(&TakeoutDoubleAround, 49, 44),
    /* 44 */ TestNode(&TheyBidNotrump, 46, 45),
    /* 45 */ TestNode(&PenaltyDoubleOfSuit, 50, 47),
    /* 46 */ TestNode(&PenaltyDoubleOfNotrump, 50, 47),
    /* 47 */ TestNode(&RhoCalled, 49, 37),
    /* 48 */ JumpNode(&kSlamFlowchart),  // continue in SLAM
    /* 49 */ FixedCallNode(kPass),
    /* 50 */ FixedCallNode(Call::Double().value),
}});

// --- the flowchart's operations ---

void PrepareForced(BiddingState& s) { PrepareConstructive(s, W(s), TrumpRule::kFitsOnly); }

// Meanings of partner's last call that a convention chart answers.
constexpr std::array<CallMeaning, 16> kConventionalMeanings = {
    kMeaningStayman, kMeaningStaymanAnswer,    kMeaningBlackwood,    kMeaningGerber,
    kMeaningJacoby,  kMeaningJacobyCompletion, kMeaningCappelletti,  kMeaningCappellettiAnswer,
    kMeaningTexas,   kMeaningTexasCompletion,  kMeaningFlannery,     kMeaningFlanneryResponse,
    kMeaningDrury,   kMeaningDruryAnswer,      kMeaningReverseDrury, kMeaningReverseDruryAnswer};

bool PartnerForced(const BiddingState& s) {
  const CallMeaning m = MeaningBefore(s, 1);
  // These meanings are ruled out before the forcing mark is read, so a forcing Stayman bid is not
  // answered from this chart.
  for (CallMeaning c : kConventionalMeanings) {
    if (m == c) return false;
  }
  // Partner's call sits at CallsMade - 2, so two calls must exist before the inference table is
  // indexed.
  if (CallsMade(s) < 2) return false;
  // Position 3 is the seat's own previous call, so a bid partner made in answer to its takeout
  // double does not count as forcing here.
  if (MeaningBefore(s, 3) == kMeaningTakeoutDouble) return false;
  if (!CallBefore(s, 0).isPass()) return false;
  const Call p = PartnerLastCall(s);
  if (!p.isBid()) return false;
  const int index = CallsMade(s) - 2;
  const CallInfo& info = s.inference.calls[static_cast<std::size_t>(index)];
  // A forcing mark on the call itself decides at any level, so it is read before the cut-off for
  // bids that have reached game.
  if (info.forcing != 0) return true;
  if (p.value >= BidCode(4, kHearts) || p == Call::Bid(3, kNotrump)) return false;
  // Without its own mark, a bid below game is still forcing if the partnership's auction carries a
  // game-forcing mark, for example on an earlier call by partner.
  for (int i = 0; i < CallsMade(s); ++i) {
    if (ArePartners(s.input.auction.seatOfPosition(i), s.seatToAct()) &&
        s.inference.calls[static_cast<std::size_t>(i)].gameForcing != 0)
      return true;
  }
  return false;
}

void InterpretForced(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  ReadConstructiveCall(s, call, shown, info, Caller::kForced);
}

}  // namespace

// PartnerForced decides from the auction and its inferred meanings and does not touch W. The nodes
// do read W, so PrepareForced has to run before they are walked.
constexpr Flowchart kForcedFlowchart{kFlowchartSpecs[kChart].title,
                                     static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
                                     &PrepareForced,
                                     &PartnerForced,
                                     &InterpretForced,
                                     kNodes,
                                     kFlowchartSpecs[kChart].fileName,
                                     static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
