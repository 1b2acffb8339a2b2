// Deciding on an opening bid in Acol: the weak notrump, strong twos in three suits, the
// artificial two clubs, the gambling three notrump, four-card suits at the one level.

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kAcolOpeningChart;

// Reads the copy that BindHand stores in this chart's own work slot, so the tests and calls below
// are valid only after the chart's prepare has run.
const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }

// --- tests ---

std::int16_t WeakNotrump(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  int doubletons = 0;
  for (Suit t = kClubs; t <= kSpades; ++t) doubletons += Len(s, t) == 2 ? 1 : 0;
  // The shape limits leave 4-3-3-3, 4-4-3-2 and 5-3-3-2 with a five-card minor; 5-4-2-2 fails on
  // its two doubletons. Quick tricks are in halves, so 4 means two full tricks.
  return NodeTest(ev.hcpTotal >= 12 && ev.hcpTotal <= 14 && ev.quickTricksTotal >= 4 &&
                  SuitsWithStopperRating(ev, 0) <= 1 && ev.shortestLength >= 2 &&
                  ev.longestLength <= 5 && ev.longerMajorLength <= 4 && doubletons <= 1);
}

// Looser on shape than the weak notrump: 5-4-2-2 and a five-card major both pass, and stoppers are
// not examined.
std::int16_t TwoNotrumpRange(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  return NodeTest(ev.hcpTotal >= 20 && ev.hcpTotal <= 22 && ev.shortestLength >= 2 &&
                  ev.longestLength <= 5);
}

std::int16_t GamblingThreeNotrump(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const Suit suit = ev.longestSuit;
  // 0x1C00 is ace, king and queen, so the minor must be headed by all three.
  if (ev.longestLength < 7 || !IsMinor(suit) || Mask(s, suit) < 0x1C00) return NodeTest(false);
  for (Suit t = kClubs; t <= kSpades; ++t) {
    // Rules out an outside ace or guarded king. A singleton king has no quick-trick value and so
    // does not stop the bid.
    if (t != suit && ev.quickTricks[t] != 0) return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t AcolTwoClubs(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  if (ev.totalPoints >= 23 && ev.shortestLength >= 2 && ev.longestLength <= 5)
    return NodeTest(true);
  // The unbalanced route needs nine playing tricks (18 halves) and at least two quick tricks (4
  // halves) outside the longest suit, so one long suit alone is not enough.
  const int outside = ev.quickTricksTotal - ev.quickTricks[ev.longestSuit];
  return NodeTest(ev.playingTricksTotal >= 18 && outside > 3);
}

// A strong two by playing strength: a long suit with the top honours, or two long suits
// with good holdings, or a shapely 22 points.
bool SecondSuitMakesStrongTwo(const BiddingState& s, Suit suit, int n, int m) {
  for (Suit i = kClubs; i <= kSpades; ++i) {
    if (i == suit || Len(s, i) < 5) continue;
    const int mi = Mask(s, i);
    // With two six-card suits, the longest must beat ace-queen-jack (0x1600), or beat ace-jack-ten
    // (0x1300) while the other beats ace-queen-jack.
    if (n >= 6 && Len(s, i) >= 6 && (m > 0x1600 || (m > 0x1300 && mi > 0x1600))) return true;
    if ((m > 0x1C00 || (n >= 6 && m > 0x1600)) && (mi > 0x1C00 || (Len(s, i) >= 6 && m > 0x1600)))
      return true;
  }
  return false;
}

std::int16_t AcolStrongTwo(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const Suit suit = ev.longestSuit;
  const int n = ev.longestLength;
  const int m = Mask(s, suit);
  // Clubs are refused because two of the longest suit would then be two clubs, which
  // InterpretAcolOpening reads as artificial.
  if (suit == kClubs || n <= 4) return NodeTest(false);
  enum Step { kTopHonours, kGoodSuit, kTwoSuits, kShapely };
  Step step = kTopHonours;
  // Eight playing tricks (16 halves) are enough with a six-card suit headed by the four top
  // honours or a seven-card suit headed by the top three.
  if (ev.playingTricksTotal >= 16) {
    if (n >= 6 && m > 0x1E00) return NodeTest(true);
    if (n >= 7 && m > 0x1C00) return NodeTest(true);
    step = n >= 7 ? kGoodSuit : kTopHonours;
  }
  // The steps run in order, and each picks the next one to try. Ace-king-queen and three small,
  // 0x1C07, goes straight to the search for a second suit; five cards to the ace-queen-jack fail
  // both suit tests and are left with the last line. A failed second-suit search ends there as
  // well.
  if (step == kTopHonours) step = m > 0x1C00 ? kTwoSuits : kGoodSuit;
  if (step == kGoodSuit) step = n >= 6 && m > 0x1300 ? kTwoSuits : kShapely;
  if (step == kTwoSuits && SecondSuitMakesStrongTwo(s, suit, n, m)) return NodeTest(true);
  return NodeTest(ev.hcpTotal >= 22 && ev.shortestLength <= 1);
}

std::int16_t OpeningValues(BiddingState& s) { return NodeTest(HasOpeningValues(s)); }

std::int16_t SevenCardSuit(BiddingState& s) { return NodeTest(s.evaluation.longestLength >= 7); }

std::int16_t FourthSeat(BiddingState& s) { return NodeTest(IsFourthSeat(s)); }

// --- computed calls ---

std::int16_t TwoOfLongestSuit(BiddingState& s) {
  return NodeCall(BidCode(2, s.evaluation.longestSuit));
}

std::int16_t AcolOneOfASuit(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const Suit longest = ev.longestSuit;
  // Counts the other suits as long as the longest. Two such suits can only mean 4-4-4-1, because
  // three five-card suits would need fifteen cards.
  int ties = 0;
  for (Suit t = kClubs; t <= kSpades; ++t) ties += t != longest && Len(s, t) == ev.longestLength;
  if (ties == 0) return NodeCall(BidCode(1, longest));
  if (ties == 1) {
    if (Len(s, kHearts) >= 5 && Len(s, kSpades) >= 5) return NodeCall(BidCode(1, kSpades));
    // On a tie longestSuit is the higher-ranking suit, so four spades and four hearts open one
    // spade, and hearts tied with a minor open one heart.
    if (IsMajor(longest)) return NodeCall(BidCode(1, longest));
    // The two longest are the minors.
    if (Len(s, kClubs) >= 5 && Len(s, kDiamonds) >= 5) return NodeCall(BidCode(1, kDiamonds));
    if (Len(s, kHearts) == 4) return NodeCall(BidCode(1, kHearts));
    if (Len(s, kClubs) == 4 && Len(s, kSpades) == 4) return NodeCall(BidCode(1, kClubs));
    for (Suit t = kSpades; t >= kClubs; --t) {
      if (Len(s, t) == 4) return NodeCall(BidCode(1, t));
    }
    return NodeCall(BidCode(1, longest));
  }
  // 4-4-4-1: the suit below the singleton, one heart with a singleton club.
  const Suit singleton = ev.shortestSuit;
  // A singleton spade opens one heart, a singleton heart one diamond and a singleton diamond one
  // club. Clubs have no suit below them, hence the separate case.
  return NodeCall(BidCode(1, singleton == kClubs ? kHearts : singleton - 1));
}

std::int16_t FourthSeatLongSuit(BiddingState& s) {
  return NodeCall(FourthSeatLongSuitCall(s.evaluation));
}

std::int16_t AcolPreempt(BiddingState& s) {
  const HandEvaluation& ev = s.evaluation;
  const int k = OnlyWeVulnerable(s) ? 1 : OnlyTheyVulnerable(s) ? 3 : 2;
  // The level is the number of full playing tricks plus an allowance for vulnerability, less 5.
  // Seven tricks when only this side is vulnerable give 7 + 1 - 5 = 3; when only the opponents
  // are, five tricks are enough, 5 + 3 - 5 = 3. An odd half trick is dropped.
  const int v = ev.playingTricksTotal / 2 + k - 5;
  const Suit suit = ev.longestSuit;
  if (v < 3) return NodeCall(Call::Pass().value);
  if (v <= 4) return NodeCall(BidCode(v, suit));
  // From 5 upwards the bid stops at game: four of a major or five of a minor.
  return NodeCall(BidCode(IsMinor(suit) ? 5 : 4, suit));
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 17> kNodes = NumberNodeTexts<17>({{
    /*  0 */ TestNode(&WeakNotrump, 12, 1),           // 12-14, balanced, stopped
    /*  1 */ TestNode(&TwoNotrumpRange, 13, 2),       // 20-22, balanced
    /*  2 */ TestNode(&GamblingThreeNotrump, 14, 3),  // solid seven-card minor, nothing else
    /*  3 */ TestNode(&AcolTwoClubs, 15, 4),          // game-going strength
    /*  4 */ TestNode(&AcolStrongTwo, 5, 6),          // Acol strong two
    /*  5 */ ComputedCallNode(&TwoOfLongestSuit),     // two of the longest suit
    /*  6 */ TestNode(&OpeningValues, 7, 8),          // opening values
    /*  7 */ ComputedCallNode(&AcolOneOfASuit),       // one of a suit
    /*  8 */ TestNode(&SevenCardSuit, 9, 16),         // seven-card suit
    /*  9 */ TestNode(&FourthSeat, 10, 11),           // fourth seat
    /* 10 */ ComputedCallNode(&FourthSeatLongSuit),   // long suit at its trick level
    /* 11 */ ComputedCallNode(&AcolPreempt),          // pre-empt
    /* 12 */ FixedCallNode(BidCode(1, kNotrump)),
    /* 13 */ FixedCallNode(BidCode(2, kNotrump)),
    /* 14 */ FixedCallNode(BidCode(3, kNotrump)),
    /* 15 */ FixedCallNode(BidCode(2, kClubs)),
    /* 16 */ FixedCallNode(Call::Pass().value),
}});

// --- the flowchart's operations ---

bool NobodyHasOpened(const BiddingState& s) {
  return s.context.openingBid == 0 && Plays(s, kConvSystem2);
}

// Three and four of a suit and five of a minor are pre-empts.
void ShowPreempt(const BiddingState& s, int level, Strain strain, InferredHand& shown) {
  // The strain must be a suit here, since it indexes suitMin; the caller deals with notrump before
  // it gets this far.
  shown.hcpMax = 10;
  shown.suitMin[strain] = 7;
  if (IsFourthSeat(s)) {
    // In fourth seat the bid promises its own tricks: level 3 gives 18 halves, the nine tricks of
    // the contract, and 3 * 3 + 4 = 13 total points.
    shown.ptMin = 2 * level + 12;
    shown.tpMin = 3 * level + 4;
    return;
  }
  // These minimums are the half tricks with which AcolPreempt reaches level 3: 14, 10 and 12 give
  // 7 + 1 - 5, 5 + 3 - 5 and 6 + 2 - 5. Keep the two in step.
  if (level == 3 && OnlyWeVulnerable(s)) {
    shown.ptMin = 14;
  } else if (level == 3 && OnlyTheyVulnerable(s)) {
    shown.ptMin = 10;
  } else {
    shown.ptMin = 12;
  }
  shown.tpMin = level == 3 && s.context.weVulnerable == 0 ? 7 : 10;
}

// The reverse of the table: it turns an opening call into the limits the hand must lie within.
// Changing a range in a test above calls for the matching change here, or partner's reading will
// drift from what the seat bids. The branches go from the particular to the general, so their
// order matters.
void InterpretAcolOpening(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (call.isPass()) {
    shown.tpMax = 13;
    shown.hcpMax = 11;
    return;
  }
  if (!call.isBid()) return;
  const int level = call.level();
  const Strain strain = call.strain();
  info.meaning = kMeaningNaturalOpening;
  info.suit = strain;
  if (level == 1 && strain == kNotrump) {
    shown.hcpMin = 12;
    shown.hcpMax = 14;
    ShowEverySuit(shown, 2, 4);
  } else if (level == 1) {
    shown.hcpMin = 12;
    shown.hcpMax = 21;
    shown.tpMin = CallsMade(s) < 2 ? 13 : 12;
    // Four cards are all that is promised, even in a major, because AcolOneOfASuit opens four-card
    // suits.
    shown.suitMin[strain] = 4;
  } else if (level == 2 && strain == kClubs) {
    info.suit = kInfoNoSuit;  // artificial
    shown.ptMin = 18;
    shown.tpMin = 23;
    MarkGameForcing(info);
  } else if (level == 2 && strain == kNotrump) {
    shown.hcpMin = 20;
    shown.hcpMax = 22;
    // Matches the shape test in TwoNotrumpRange: no suit shorter than two or longer than five.
    ShowEverySuit(shown, 2, 5);
  } else if (level == 2) {
    shown.ptMin = 16;
    shown.tpMin = 21;
    shown.suitMin[strain] = 5;
    MarkGameForcing(info);
  } else if (level == 3 && strain == kNotrump) {
    // Ace, king and queen of the long minor already make 4 + 3 + 2 = 9 points.
    shown.hcpMin = 9;
    shown.hcpMax = 19;
    shown.ptMin = 10;
  } else if (level == 4 && strain == kNotrump) {
    info.meaning = kMeaningBlackwood;
    info.suit = kInfoNoSuit;
    shown.ptMin = 22;
    MarkGameForcing(info);
  } else if (level <= 4 || (level == 5 && IsMinor(strain))) {
    ShowPreempt(s, level, strain, shown);
  } else if (level == 5 && strain == kNotrump) {
    // nothing is shown
  } else {
    // What is left is five of a major and everything at levels six and seven. Notrump can still
    // arrive here and must not index suitMin.
    if (IsSuit(strain)) shown.suitMin[strain] = 5;
    // Outside fourth seat the hand shows the tricks of its contract in halves: level six gives 2 *
    // 6 + 12 = 24, twelve tricks.
    shown.ptMin = IsFourthSeat(s) ? 22 : 2 * level + 12;
  }
}

}  // namespace

// The work slot, the caption and the drawing data all hang on kChart; binding the hand under
// another index would leave Hand reading a slot this chart's prepare had not filled.
constexpr Flowchart kAcolOpeningFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &BindHand<kChart>,
    &NobodyHasOpened,
    &InterpretAcolOpening,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
