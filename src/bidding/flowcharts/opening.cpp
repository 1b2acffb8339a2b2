// Deciding on an opening bid, Standard American and 2/1: one notrump by the side's range,
// Flannery, one of a suit, strong two-level and notrump openings, weak twos and pre-empts.

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

// Walks a hand through a table of yes/no tests to one opening call and, separately, writes down
// what such a call shows. Test functions return 1 or 0, call functions a call code, and the first
// index of a test row is its yes branch. Order matters: one notrump and Flannery come before the
// opening values, strong hands before one-level bids, and later functions rely on what earlier
// nodes ruled out. Card lengths and masks come from the hand in this chart's work record, which
// must be bound first. The Show functions read only auction, settings and vulnerability, so
// changing a test's limits does not change them.
constexpr FlowchartId kChart = kOpeningChart;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
bool WeakTwos(const BiddingState& s) { return Plays(s, kConvWeakTwo); }
// Two doubletons are allowed: 5-4-2-2 passes, while 6-3-2-2 and 5-4-3-1 fail.
bool NoShortSuitNoLongSuit(const HandEvaluation& ev) {
  return ev.shortestLength >= 2 && ev.longestLength <= 5;
}

// --- tests ---

std::int16_t OneNotrumpRange(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int low = OwnNtLimit(s);
  // The range is three points wide: a limit of 15 takes 15 to 17. The shape test admits a
  // five-card suit, and the major limit then restricts it to a minor.
  return NodeTest(ev.hcpTotal >= low && ev.hcpTotal <= low + 2 && NoShortSuitNoLongSuit(ev) &&
                  ev.longerMajorLength <= 4);
}

// Exact lengths, so a sixth heart or fifth spade goes on to the ordinary tests. Five hearts
// already fail the one notrump test, so the two never compete for a hand.
std::int16_t FlanneryShape(BiddingState& s) {
  const int hcp = s.evaluation.hcpTotal;
  return NodeTest(Plays(s, kConvFlannery) && Len(s, kHearts) == 5 && Len(s, kSpades) == 4 &&
                  hcp >= 11 && hcp <= 15);
}

std::int16_t OpeningValues(BiddingState& s) { return NodeTest(HasOpeningValues(s)); }

std::int16_t StrongTwoLevel(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int tp = ev.totalPoints;
  if (tp >= 23) return NodeTest(true);
  // With 21 or 22 the points need a source of tricks, and the four HCP must lie in the longest
  // suit, even when the five-card major that qualified is another suit. From 23 up, shape is left
  // to the nodes that follow.
  return NodeTest(tp >= 21 && tp <= 22 && (ev.longestLength >= 6 || ev.longerMajorLength >= 5) &&
                  ev.hcp[ev.longestSuit] > 3);
}

std::int16_t StrongBalanced(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  // 21 points open two notrump only where two clubs is the one strong opening.
  const int least = WeakTwos(s) ? 21 : 22;
  // Compares HCP, not total points, so a flat hand that came through on total points can still
  // fail here and go on to a one-level opening.
  return NodeTest(ev.hcpTotal >= least && NoShortSuitNoLongSuit(ev));
}

std::int16_t FiveCardMajor(BiddingState& s) {
  return NodeTest(s.evaluation.longerMajorLength >= 5);
}

// Reached without a five-card major, so the minors hold at least five cards together. Equal length
// therefore means 3-3 or longer, and the longer of unequal minors has at least three.
std::int16_t EqualMinors(BiddingState& s) { return NodeTest(Len(s, kClubs) == Len(s, kDiamonds)); }

std::int16_t FourDiamonds(BiddingState& s) { return NodeTest(Len(s, kDiamonds) >= 4); }

std::int16_t FiveFiveMajors(BiddingState& s) {
  return NodeTest(Len(s, kHearts) >= 5 && Len(s, kSpades) >= 5);
}

// Yes leads to a fixed one spade. With five spades and six hearts, 16 total points open one spade,
// while 17 go on to the longer major.
std::int16_t MinimumOrEqualMajors(BiddingState& s) {
  return NodeTest(s.evaluation.totalPoints <= 16 || Len(s, kSpades) == Len(s, kHearts));
}

std::int16_t SevenCardSuit(BiddingState& s) { return NodeTest(s.evaluation.longestLength >= 7); }

std::int16_t FourthSeat(BiddingState& s) { return NodeTest(IsFourthSeat(s)); }

std::int16_t WeakTwoAvailable(BiddingState& s) {
  if (!WeakTwos(s)) return NodeTest(false);
  // Two diamonds is Flannery's when the side plays it.
  const bool diamonds = !Plays(s, kConvFlannery) && Len(s, kDiamonds) >= 6;
  return NodeTest(diamonds || Len(s, kHearts) >= 6 || Len(s, kSpades) >= 6);
}

std::int16_t FiveCardSuit(BiddingState& s) { return NodeTest(s.evaluation.longestLength >= 5); }

std::int16_t FourFourFourOne(BiddingState& s) {
  return NodeTest(s.evaluation.shortestLength == 1 && s.evaluation.longestLength == 4);
}

std::int16_t SingletonAceOrKing(BiddingState& s) {
  // 0x1800 joins the ace bit 0x1000 and the king bit 0x0800. Such a hand is then treated as a
  // notrump hand instead of a three-suiter.
  return NodeTest((Hand(s).mask[s.evaluation.shortestSuit] & 0x1800) != 0);
}

// --- computed calls ---

std::int16_t StrongNotrumpCall(BiddingState& s) {
  const int hcp = s.evaluation.hcpTotal;
  // Must come before the weak-two line, which would otherwise turn 25 or more into two clubs. The
  // singleton ace or king node also leads here, so HCP may lie below the balanced minimum; that
  // gives two notrump.
  if (hcp >= 25) return NodeCall(BidCode(3, kNotrump));
  if (WeakTwos(s) && hcp >= 23) return NodeCall(BidCode(2, kClubs));
  return NodeCall(BidCode(2, kNotrump));
}

std::int16_t LongerMinor(BiddingState& s) {
  // With five clubs, four diamonds and no five-card major, only 2-2 in the majors makes this
  // false; 3-1 and 4-0 make it true.
  const bool shortMajor = Len(s, kHearts) <= 1 || Len(s, kSpades) <= 1;
  // Five clubs and four diamonds with a short major and a minimum: one diamond keeps the
  // rebid in clubs easy.
  if (Len(s, kClubs) == 5 && Len(s, kDiamonds) == 4 && shortMajor && s.evaluation.totalPoints <= 15)
    return NodeCall(BidCode(1, kDiamonds));
  return NodeCall(BidCode(1, Len(s, kDiamonds) > Len(s, kClubs) ? kDiamonds : kClubs));
}

// Equal minors with fewer than four diamonds are exactly 3-3 here. Equal HCP choose clubs.
std::int16_t BetterShortMinor(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  return NodeCall(BidCode(1, ev.hcp[kDiamonds] > ev.hcp[kClubs] ? kDiamonds : kClubs));
}

// Five-five hands have branched off already, so without five hearts the spades are certain to be
// five or longer.
std::int16_t FiveCardMajorCall(BiddingState& s) {
  return NodeCall(BidCode(1, Len(s, kHearts) >= 5 ? kHearts : kSpades));
}

std::int16_t LongerMajorOfFiveFive(BiddingState& s) {
  return NodeCall(BidCode(1, Len(s, kSpades) >= Len(s, kHearts) ? kSpades : kHearts));
}

// Counts half tricks: 19 halves to 9 and gives the three level, 20 gives the four level, 17
// passes.
std::int16_t FourthSeatLongSuit(BiddingState& s) {
  return NodeCall(FourthSeatLongSuitCall(s.evaluation));
}

std::int16_t Preempt(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int k = OnlyWeVulnerable(s) ? 2 : 3;
  // Playing tricks are in halves. A total of 8 gives 4 + 3 - 5 = 2, a three-level bid; when only
  // our side is vulnerable it gives 1, a pass.
  const int v = ev.playingTricksTotal / 2 + k - 5;
  const Suit suit = ev.longestSuit;
  if (v <= 1) return NodeCall(Call::Pass().value);
  if (v <= 3) return NodeCall(BidCode(3, suit));
  if (v == 4) return NodeCall(BidCode(4, suit));
  // From 5 up a minor goes to the five level, but a major stops at four, which is already game.
  return NodeCall(BidCode(IsMinor(suit) ? 5 : 4, suit));
}

// Aces count 2 and kings 1, outside `suit`.
int OutsideControls(const CardSet& hand, Suit suit) {
  int count = 0;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (t == suit) continue;
    if (hand.mask[t] & 0x1000) count += 2;
    if (hand.mask[t] & 0x0800) count += 1;
  }
  return count;
}

std::int16_t WeakTwo(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const Suit suit = ev.longestSuit;
  const int two = BidCode(2, suit);
  // These checks run from strict to loose by seat: below 5 HCP no seat bids, fourth seat needs 9,
  // and third seat bids with any side suits. Only first and second seat reach the checks below.
  if (ev.hcpTotal < 5) return NodeCall(Call::Pass().value);
  if (IsFourthSeat(s)) return NodeCall(ev.hcpTotal >= 9 ? two : Call::Pass().value);
  if (IsThirdSeat(s)) return NodeCall(two);
  for (Suit t = kClubs; t <= kSpades; ++t) {
    if (t == suit) continue;
    // Opposite a partner who has not yet passed, a side five-card suit or four-card major rules
    // out the weak two.
    if (Len(s, t) >= 5 || (IsMajor(t) && Len(s, t) >= 4)) return NodeCall(Call::Pass().value);
  }
  // Two outside kings count 2 and still bid; an outside ace and king count 3 and pass.
  return NodeCall(OutsideControls(Hand(s), suit) < 3 ? two : Call::Pass().value);
}

std::int16_t StrongTwoCall(BiddingState& s) {
  // With weak twos, two clubs stands for every strong suit. Otherwise the bid names the suit
  // itself, which the preceding node guarantees to be five or longer.
  return NodeCall(WeakTwos(s) ? BidCode(2, kClubs) : BidCode(2, s.evaluation.longestSuit));
}

std::int16_t StrongThreeSuiter(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int clubs = BidCode(2, kClubs);
  const int diamonds = BidCode(2, kDiamonds);
  // Without weak twos the bid names a held four-card minor: a singleton diamond forces clubs and a
  // singleton club forces diamonds. A singleton major leaves both, and equal HCP choose clubs.
  if (WeakTwos(s) || Len(s, kDiamonds) == 1) return NodeCall(clubs);
  if (Len(s, kClubs) <= 1) return NodeCall(diamonds);
  return NodeCall(ev.hcp[kClubs] >= ev.hcp[kDiamonds] ? clubs : diamonds);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 31> kNodes = NumberNodeTexts<31>({{
    /*  0 */ TestNode(&OneNotrumpRange, 26, 1),         // HCP in the side's 1NT range, balanced
    /*  1 */ TestNode(&FlanneryShape, 27, 2),           // Flannery: 5 hearts, 4 spades, 11-15
    /*  2 */ TestNode(&OpeningValues, 3, 15),           // opening values
    /*  3 */ TestNode(&StrongTwoLevel, 21, 4),          // strong two-level opening
    /*  4 */ TestNode(&StrongBalanced, 5, 6),           // strong balanced hand
    /*  5 */ ComputedCallNode(&StrongNotrumpCall),      // 3NT, 2C with weak twos, or 2NT
    /*  6 */ TestNode(&FiveCardMajor, 11, 7),           // longer major 5 or more
    /*  7 */ TestNode(&EqualMinors, 9, 8),              // clubs as long as diamonds
    /*  8 */ ComputedCallNode(&LongerMinor),            // one of the longer minor
    /*  9 */ TestNode(&FourDiamonds, 28, 10),           // four or more diamonds
    /* 10 */ ComputedCallNode(&BetterShortMinor),       // equal short minors: the stronger
    /* 11 */ TestNode(&FiveFiveMajors, 13, 12),         // five-five in the majors
    /* 12 */ ComputedCallNode(&FiveCardMajorCall),      // one heart with five, else one spade
    /* 13 */ TestNode(&MinimumOrEqualMajors, 29, 14),   // TP up to 16 or equal majors
    /* 14 */ ComputedCallNode(&LongerMajorOfFiveFive),  // one of the longer major
    /* 15 */ TestNode(&SevenCardSuit, 16, 19),          // seven-card suit
    /* 16 */ TestNode(&FourthSeat, 17, 18),             // fourth seat
    /* 17 */ ComputedCallNode(&FourthSeatLongSuit),     // long suit at its trick level
    /* 18 */ ComputedCallNode(&Preempt),                // pre-empt
    /* 19 */ TestNode(&WeakTwoAvailable, 20, 30),       // a six-card suit for a weak two
    /* 20 */ ComputedCallNode(&WeakTwo),                // weak two
    /* 21 */ TestNode(&FiveCardSuit, 22, 23),           // longest five or more
    /* 22 */ ComputedCallNode(&StrongTwoCall),          // 2C artificial or strong two
    /* 23 */ TestNode(&FourFourFourOne, 24, 4),         // 4-4-4-1
    /* 24 */ TestNode(&SingletonAceOrKing, 5, 25),      // the singleton is the ace or king
    /* 25 */ ComputedCallNode(&StrongThreeSuiter),      // 2C or 2D
    /* 26 */ FixedCallNode(BidCode(1, kNotrump)),
    /* 27 */ FixedCallNode(BidCode(2, kDiamonds)),
    /* 28 */ FixedCallNode(BidCode(1, kDiamonds)),
    /* 29 */ FixedCallNode(BidCode(1, kSpades)),
    /* 30 */ FixedCallNode(Call::Pass().value),
}});

// --- the flowchart's operations ---

bool NobodyHasOpened(const BiddingState& s) {
  // A side playing kConvSystem2 never uses this chart, even before any opening.
  return s.context.openingBid == 0 && !Plays(s, kConvSystem2);
}

// Pre-empts and high openings need more playing tricks vulnerable against not.
int PreemptTricksNeeded(const BiddingState& s, int equal, int onlyWe, int onlyThey) {
  if (OnlyWeVulnerable(s)) return onlyWe;
  if (OnlyTheyVulnerable(s)) return onlyThey;
  // Covers both sides vulnerable as well as neither.
  return equal;
}

void ShowOneLevel(const BiddingState& s, Strain strain, InferredHand& shown) {
  // True in first and second seat. The call being read is not yet counted.
  const bool early = CallsMade(s) < 2;
  if (IsMinor(strain)) {
    shown.hcpMin = 12;
    shown.hcpMax = 21;
    shown.tpMin = early ? 13 : 12;
    shown.suitMin[strain] = 3;
  } else if (IsMajor(strain)) {
    if (early) {
      shown.hcpMin = 12;
      shown.hcpMax = 21;
      shown.tpMin = 13;
    } else {
      // Later seats open lighter: third seat with 10 HCP and a five-card major, fourth seat with
      // five spades and 10 HCP, since 5 + 10 reaches 15. No HCP maximum is written here.
      shown.hcpMin = 10;
      shown.tpMin = 11;
    }
    shown.suitMin[strain] = 5;
  } else {
    shown.hcpMin = OwnNtLimit(s);
    shown.hcpMax = OwnNtLimit(s) + 2;
    ShowEverySuit(shown, 2, 4);
  }
}

void ShowTwoLevel(const BiddingState& s, Strain strain, InferredHand& shown, CallInfo& info) {
  if (strain == kNotrump) {
    ShowEverySuit(shown, 2, 5);
    shown.hcpMin = WeakTwos(s) ? 21 : 22;
    shown.hcpMax = WeakTwos(s) ? 22 : 24;
    return;
  }
  if (WeakTwos(s) && strain == kClubs) {
    // Replaces the club suit that InterpretOpening stored before calling this function.
    info.suit = kInfoNoSuit;  // artificial
    shown.ptMin = 16;
    shown.tpMin = 21;
    MarkGameForcing(info);
    return;
  }
  // Must precede the weak-two branch, or a Flannery two diamonds would be read as six diamonds.
  if (Plays(s, kConvFlannery) && strain == kDiamonds) {
    info.meaning = kMeaningFlannery;
    shown.hcpMin = 11;
    shown.hcpMax = 15;
    shown.tpMin = 13;
    shown.tpMax = 18;
    shown.suitMin[kHearts] = shown.suitMax[kHearts] = 5;
    shown.suitMin[kSpades] = shown.suitMax[kSpades] = 4;
    return;
  }
  if (WeakTwos(s)) {
    shown.tpMax = 15;
    shown.hcpMax = 13;
    shown.hcpMin = IsFourthSeat(s) ? 9 : 5;
    // Gives 7 total points, or 11 in fourth seat.
    shown.tpMin = shown.hcpMin + 2;
    shown.suitMin[strain] = 6;
    return;
  }
  // Reached only without weak twos: a natural, forcing two-bid with at least eight playing tricks,
  // stored as 16 halves.
  shown.ptMin = 16;
  shown.tpMin = 21;
  shown.suitMin[strain] = 5;
  MarkGameForcing(info);
}

void ShowHigherLevel(const BiddingState& s, int level, Strain strain, InferredHand& shown,
                     CallInfo& info) {
  const bool fourth = IsFourthSeat(s);
  const bool vulnerable = s.context.weVulnerable != 0;
  if (level == 3 && strain == kNotrump) {
    shown.hcpMin = 25;
    ShowEverySuit(shown, 2, 5);
  } else if (level == 3) {
    shown.hcpMax = 10;
    shown.suitMin[strain] = 7;
    // Halves again: six tricks at equal vulnerability, seven when only we are vulnerable, five
    // when only they are. Fourth seat needs nine, the total at which FourthSeatLongSuitCall
    // reaches the three level.
    shown.ptMin = fourth ? 18 : PreemptTricksNeeded(s, 12, 14, 10);
    shown.tpMin = fourth ? 13 : vulnerable ? 10 : 7;
  } else if (level == 4 && strain == kNotrump) {
    info.meaning = kMeaningBlackwood;
    info.suit = kInfoNoSuit;
    shown.ptMin = 22;
    MarkGameForcing(info);
  } else if (level == 4) {
    shown.hcpMax = 11;
    shown.suitMin[strain] = 7;
    shown.ptMin = fourth ? 20 : PreemptTricksNeeded(s, 14, 16, 12);
    shown.tpMin = fourth ? 16 : vulnerable ? 13 : 10;
  } else if (level == 5 && IsSuit(strain)) {
    shown.suitMin[strain] = 7;
    shown.ptMin = IsMajor(strain) ? 22 : vulnerable ? 18 : 16;
    shown.tpMin = fourth ? 19 : vulnerable ? 16 : 13;
  } else if (level >= 6) {
    if (IsSuit(strain)) shown.suitMin[strain] = 5;
    // Outside fourth seat this asks for the tricks bid: level 6 gives 24 halves, twelve tricks,
    // and level 7 gives 26, thirteen. Five notrump matches no branch and adds no range.
    shown.ptMin = fourth ? 22 : 2 * level + 12;
  }
}

void InterpretOpening(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (call.isPass()) {
    // 14 total points are enough to open in any seat, so a pass shows at most 13.
    shown.tpMax = 13;
    shown.hcpMax = 11;
    return;
  }
  if (!call.isBid()) return;
  // Set before the level functions run, because they overwrite these defaults for Flannery, four
  // notrump and the artificial two clubs.
  info.meaning = kMeaningNaturalOpening;
  info.suit = call.strain();
  const int level = call.level();
  if (level == 1) {
    ShowOneLevel(s, call.strain(), shown);
  } else if (level == 2) {
    ShowTwoLevel(s, call.strain(), shown, info);
  } else {
    ShowHigherLevel(s, level, call.strain(), shown, info);
  }
}

}  // namespace

// Ties the walk and the reading together. BindHand is the preparation step, NobodyHasOpened
// decides whether the chart applies, and InterpretOpening reads a call made from it.
constexpr Flowchart kOpeningFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &BindHand<kChart>,
    &NobodyHasOpened,
    &InterpretOpening,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
