// The first action directly over the opponents' opening: a notrump overcall, a take-out
// double, a simple or jump overcall, a cue bid, Michaels, the unusual notrump, and
// Cappelletti or a penalty double over one notrump.

#include <algorithm>
#include <array>

#include "bidding/flowcharts/defence.hpp"
#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

using namespace defence;

// Given as the template argument to the shared defence helpers and reused at the end of the file
// to look up the title, intro and box count, so the chart is chosen in this one place.
constexpr FlowchartId kChart = kOvercallChart;

const CardSet& Hand(const BiddingState& s) { return HandIn<kChart>(s); }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }
Opening Opened(const BiddingState& s) { return OpeningIn<kChart>(s); }
Strain O(const BiddingState& s) { return Opened(s).strain; }
bool LongSuitBelowOpening(const BiddingState& s) { return RanksBelow(LongSuit(s), O(s)); }
bool MinorOpening(const BiddingState& s) { return IsMinor(O(s)); }
bool WeakJumps(const BiddingState& s) { return Plays(s, kConvWeakJump); }
const int kPass = Call::Pass().value;

// Five cards and a good holding: five playing tricks' worth in half tricks, or three honours
// at the top (more than A K Q J 10 missing one).
constexpr int kStrongFiveTricks = 7;
constexpr int kStrongFiveHonours = 0x0F00;
// The first five-card suit other than the opener's that is good enough to bid alone, from
// spades down; -1 when none.
int StrongFiveCardSuit(const BiddingState& s) {
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    // Exactly five cards are wanted: a six-card suit is skipped here, because the callers deal
    // with longer suits through LongLength. Over a notrump opening no suit is skipped as theirs.
    if (suit == O(s) || Len(s, suit) != 5) continue;
    // The mask is compared as a whole number, so its highest bit weighs most. A mask with a bit
    // above kKingBit passes whatever lies below it; one headed by the king needs all four bits of
    // 0x0F00 and a lower card, such as 0x0F80.
    if (PtIn(s, suit) >= kStrongFiveTricks || Mask(s, suit) > kStrongFiveHonours) return suit;
  }
  return -1;
}

// The two suits the unusual notrump shows: the lowest two other than the opener's among clubs,
// diamonds and hearts over a minor, both minors over a major.
std::array<Suit, 2> UnusualSuits(Strain o) {
  if (o == kClubs) return {kDiamonds, kHearts};
  if (o == kDiamonds) return {kClubs, kHearts};
  // Reached for every strain but clubs and diamonds, so a notrump opening would also give both
  // minors.
  return {kClubs, kDiamonds};
}

// --- tests ---

std::int16_t StrongTwoOpening(BiddingState& s) { return NodeTest(IsTwoLevelSuit(Opened(s))); }

std::int16_t NotrumpOpeningAtTwoOrThree(BiddingState& s) {
  const int code = Opened(s).code;
  return NodeTest(code == BidCode(2, kNotrump) || code == BidCode(3, kNotrump));
}

// Needs 5 to 11 HCP. Over a minor the hand has both majors, 5-5, or 5-4 when the four-card major
// itself holds 6 HCP; over a major it has five of the other major and a five-card minor. Stronger
// two-suiters answer no here and go on to StrongHand.
std::int16_t Michaels(BiddingState& s) {
  const int hcp = Hcp(s);
  if (!Plays(s, kConvMichaels) || hcp < 5 || hcp > 11) return NodeTest(false);
  const int h = Len(s, kHearts);
  const int sp = Len(s, kSpades);
  const HandEvaluation& ev = s.evaluation;
  if (MinorOpening(s)) {
    return NodeTest((h >= 5 && sp >= 5) || (h == 4 && ev.hcp[kHearts] >= 6 && sp >= 5) ||
                    (h >= 5 && sp == 4 && ev.hcp[kSpades] >= 6));
  }
  // Node 6 is reached just from a one-level suit opening, so once the minors are dealt with O(s)
  // must be hearts or spades.
  const Suit otherMajor = O(s) == kHearts ? kSpades : kHearts;
  return NodeTest((Len(s, kClubs) >= 5 || Len(s, kDiamonds) >= 5) && Len(s, otherMajor) >= 5);
}

// Tp of 18 is the floor, and Pt must back it up unless Tp reaches 22: Tp 19 with Pt 16 fails, Tp
// 22 with Pt 10 passes. The hand must also have something to bid after the cue bid, a long suit of
// its own or the majors.
std::int16_t StrongHand(BiddingState& s) {
  const bool strong = Tp(s) >= 18 && (Pt(s) >= 18 || Tp(s) >= 22);
  return NodeTest(strong && (LongUnbidSuit(s, Hand(s)) || MajorsHeld(s, Hand(s))));
}

std::int16_t OneNotrumpOvercall(BiddingState& s) {
  const Strain o = O(s);
  if (!StopsForOneNotrump(Hand(s), o)) return NodeTest(false);
  const int m = Mask(s, o);
  // And binds tighter than or: a high enough holding earns the point at any length, while the
  // lower kQueenOrBetter mark needs three cards with it. The bonus shifts the whole range, so 15
  // HCP becomes 16 and qualifies, and 18 becomes 19 and is too much.
  const int bonus = m >= kKingOrBetter || (Len(s, o) >= 3 && m >= kQueenOrBetter) ? 1 : 0;
  const int points = Hcp(s) + bonus;
  if (points < 16 || points > 18 || !EverySuitBetween(Hand(s), 2, 5)) return NodeTest(false);
  for (Suit major : {kHearts, kSpades}) {
    // A five-card major that can still be shown at the one level is preferred to notrump. If it
    // would have to be bid at two, as hearts over one spade, the notrump overcall stands.
    if (Len(s, major) == 5 && CheapestLevel(s.context, major) == 1) return NodeTest(false);
  }
  return NodeTest(true);
}

// Three ways to qualify, tried in turn: points when the long suit outranks theirs, higher points
// when it ranks below and so costs a level more, and finally playing tricks for hands short of
// points.
std::int16_t OvercallValues(BiddingState& s) {
  const int hcp = Hcp(s);
  const int n = LongLength(s);
  const int suitHcp = s.evaluation.hcp[LongSuit(s)];
  const bool below = LongSuitBelowOpening(s);
  if (!below && (hcp >= 11 || (hcp >= 10 && n >= 6))) return NodeTest(true);
  if (below && ((hcp >= 14 && (suitHcp >= 6 || (n >= 5 && suitHcp >= 2))) || (hcp >= 12 && n >= 6)))
    return NodeTest(true);
  // Pt counts half tricks, and the division drops an odd one. With NotVulnerable at 1, Pt 9 makes
  // 4 tricks, enough for a suit above theirs (5 + 0 - 1) but one short for a suit below (5 + 1 -
  // 1).
  return NodeTest(Pt(s) / 2 >= 5 + (below ? 1 : 0) - NotVulnerable(s));
}

// The upper limit of a simple overcall depends on what a jump means. If jumps are strong, Pt 14 is
// already worth one. If they are weak, the simple overcall stretches up to the Tp 18 and Pt 18 of
// a cue bid, and hands with neither a long suit nor the majors stay here whatever their strength.
std::int16_t NotTooStrongForSimpleOvercall(BiddingState& s) {
  if (!WeakJumps(s)) return NodeTest(Pt(s) < 14);
  if (!LongUnbidSuit(s, Hand(s)) && !MajorsHeld(s, Hand(s))) return NodeTest(true);
  return NodeTest(Tp(s) < 18 || Pt(s) < 18);
}

std::int16_t LongEnoughForJump(BiddingState& s) {
  const bool length = LongLength(s) >= 6;
  // With weak jumps, a hand arriving from node 13 has already shown Pt 18, so length decides in
  // practice. A no leads to a double, a yes to the choice between cue bid and jump overcall.
  return NodeTest(WeakJumps(s) ? Pt(s) >= 18 && length : length);
}

// Both measures must reach 18 here, and the suit must have six cards, unlike StrongHand, which
// accepts Tp 22 on its own. A hand that fails makes the jump overcall instead.
std::int16_t StrongEnoughForCueBid(BiddingState& s) {
  const bool strong = Tp(s) >= 18 && Pt(s) >= 18;
  return NodeTest(strong && (UnbidSixCardSuit(s, Hand(s)) || MajorsHeld(s, Hand(s))));
}

std::int16_t UnusualNotrump(BiddingState& s) {
  if (!Plays(s, kConvUnusualNT)) return NodeTest(false);
  for (Suit suit : UnusualSuits(O(s))) {
    if (Len(s, suit) < 5) return NodeTest(false);
  }
  // The window is 10 to 15 Tp, or 13 to 18 when vulnerable. ShowOverOneSuit reads the bid with the
  // same numbers, so the two must change together.
  const int low = Vulnerable(s) != 0 ? 13 : 10;
  return NodeTest(Tp(s) >= low && Tp(s) <= low + 5);
}

// Holding the ace of their suit, or its king with a card beside it, counts as more than its
// points for a take-out double.
constexpr int kKingBit = 0x0800;
constexpr int kAceOfTheirSuitBonus = 4;
constexpr int kGuardedKingOfTheirSuitBonus = 3;
// The count starts from points outside their suit, so a queen or jack there adds nothing. The ace
// and the guarded king are tested separately and can both count: 11 outside with ace and king
// gives 11 + 4 + 3 = 18. A singleton king adds nothing.
std::int16_t TakeoutDoubleOfOneSuit(BiddingState& s) {
  const Strain o = O(s);
  const int m = Mask(s, o);
  int u = HcpOutside(s.evaluation, o);
  if ((m & kAceBit) != 0) u += kAceOfTheirSuitBonus;
  if ((m & kKingBit) != 0 && Len(s, o) >= 2) u += kGuardedKingOfTheirSuitBonus;
  return NodeTest(TakeoutDoubleValues(Hand(s), s.evaluation, o, u, {10, 12, 13, 16}));
}

// The requirement follows the top of their range. With a limit of 17, c is 33 / 2 = 16: 22 HCP
// doubles on any shape, while 16 to 21 needs three cards in both majors and a trick total of at
// least 13. ShowOverOneNotrump repeats the formula for c as the points promised.
std::int16_t PenaltyDoubleOfOneNotrump(BiddingState& s) {
  const int limit = TheirNtLimit(s);
  const int c = (limit + 16) / 2;
  const int hcp = Hcp(s);
  if (hcp >= c + 6) return NodeTest(true);
  const HandEvaluation& ev = s.evaluation;
  return NodeTest(Len(s, kHearts) >= 3 && Len(s, kSpades) >= 3 && hcp >= c &&
                  (ev.quickTricksTotal >= limit - 4 || ev.playingTricksTotal >= limit - 4));
}

std::int16_t PlaysCappelletti(BiddingState& s) { return NodeTest(Plays(s, kConvCappelletti)); }

bool BothMajorsFive(const BiddingState& s) { return Len(s, kHearts) >= 5 && Len(s, kSpades) >= 5; }
bool FourCardMinor(const BiddingState& s) { return Len(s, kClubs) >= 4 || Len(s, kDiamonds) >= 4; }
bool AnySixCardSuit(const BiddingState& s) {
  return FirstSuitFrom(Hand(s), kClubs, [](int n) { return n >= 6; }) >= 0;
}

// These shapes must match the branches of CappellettiCall. As long as they do, every hand that
// passes this test finds a bid there and the closing pass is not used.
std::int16_t CappellettiShape(BiddingState& s) {
  const bool majorAndMinor = (Len(s, kHearts) >= 5 || Len(s, kSpades) >= 5) && FourCardMinor(s);
  return NodeTest(Tp(s) >= 13 && (BothMajorsFive(s) || majorAndMinor || AnySixCardSuit(s)));
}

// Six cards are enough by themselves. A five-card suit needs 8 half tricks, or half their limit if
// that is lower: against a limit of 14, 7 will do.
std::int16_t NaturalOvercallOfNotrump(BiddingState& s) {
  const int n = LongLength(s);
  return NodeTest(n >= 5 && (n != 5 || PtIn(s, LongSuit(s)) >= 8 ||
                             PtIn(s, LongSuit(s)) >= TheirNtLimit(s) / 2));
}

std::int16_t NotrumpOverWeakTwo(BiddingState& s) {
  const int hcp = Hcp(s);
  return NodeTest(hcp >= 16 && hcp <= 19 && StopsForOneNotrump(Hand(s), O(s)) &&
                  NotrumpShapeOverWeakTwo(s, Hand(s)));
}

std::int16_t BothMajorsAndStrong(BiddingState& s) {
  return NodeTest(Len(s, kHearts) >= 4 && Len(s, kSpades) >= 4 && Tp(s) >= 20);
}

// The same three steps as OvercallValues with higher demands, since the bidding starts a level up:
// 13 HCP instead of 11 for a suit above theirs, and 6 tricks instead of 5 in the last line. For a
// suit below theirs, Tp replaces HCP.
std::int16_t OvercallValuesOverWeakTwo(BiddingState& s) {
  const int hcp = Hcp(s);
  const int tp = Tp(s);
  const int n = LongLength(s);
  const int suitHcp = s.evaluation.hcp[LongSuit(s)];
  const bool below = LongSuitBelowOpening(s);
  if (!below && (hcp >= 13 || (hcp >= 12 && n >= 6))) return NodeTest(true);
  if (below && ((tp >= 16 && suitHcp >= 6) || (tp >= 15 && n >= 6 && suitHcp >= 5)))
    return NodeTest(true);
  return NodeTest(Pt(s) / 2 >= 6 + (below ? 1 : 0) - NotVulnerable(s));
}

std::int16_t CueBidOverWeakTwo(BiddingState& s) {
  if (!UnbidSixCardSuit(s, Hand(s)) && !MajorsHeld(s, Hand(s))) return NodeTest(false);
  // Either measure is enough here, whereas StrongEnoughForCueBid asks for both.
  return NodeTest(Tp(s) >= 20 || Pt(s) >= 18);
}

std::int16_t TakeoutDoubleOfWeakTwo(BiddingState& s) {
  const int u = HcpOutside(s.evaluation, O(s));
  // Each of the four thresholds is two higher than over a one-level opening, and an ace or king in
  // their suit earns nothing.
  return NodeTest(TakeoutDoubleValues(Hand(s), s.evaluation, O(s), u, {12, 14, 15, 18}));
}

std::int16_t FourteenHcp(BiddingState& s) { return NodeTest(Hcp(s) >= 14); }

std::int16_t SuitOverPreempt(BiddingState& s) {
  const int n = LongLength(s);
  // A five-card suit must be good enough to bid alone, and the hand must not exceed Tp 20.
  // Stronger or poorer hands go on to the double at node 41.
  return NodeTest(n >= 6 || (n == 5 && Tp(s) <= 20 && StrongFiveCardSuit(s) >= 0));
}

std::int16_t TricksOverPreempt(BiddingState& s) {
  if (StrongFiveCardSuit(s) >= 0) return NodeTest(true);
  // This mirrors the level worked out in OvercallOfPreempt, tricks less vulnerability less 3. Six
  // tricks not vulnerable give level 3, enough for a suit above theirs; a suit below theirs needs
  // level 4, hence the extra trick.
  return NodeTest(Pt(s) / 2 >= 6 + Vulnerable(s) + (LongSuitBelowOpening(s) ? 1 : 0));
}

// Support for the majors a double asks partner to bid, more of it the fewer cards are held.
std::int16_t MajorDoubleOfPreempt(BiddingState& s) {
  // The tests in the loop raise this floor as a major gets shorter: 15 HCP with four cards, 17
  // with three, 19 with two, and no double with fewer.
  constexpr int base = 15;
  const int hcp = Hcp(s);
  if (hcp < base) return NodeTest(false);
  for (Suit major : {kHearts, kSpades}) {
    // Over a major preempt just the other major is judged; over a minor both must pass, so the
    // weaker holding settles the matter.
    if (major == O(s)) continue;
    const int n = Len(s, major);
    const int majorHcp = s.evaluation.hcp[major];
    if (n <= 1) return NodeTest(false);
    if (n == 2 && (hcp < base + 4 || majorHcp < 3)) return NodeTest(false);
    // Three cards with 17 or 18 HCP need 3 HCP in the major itself; from 19 up any three will do.
    if (n == 3 && (hcp < base + 2 || (hcp < base + 4 && majorHcp < 3))) return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t DoubleOfStrongTwo(BiddingState& s) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    // Four cards in each of the other three suits use up twelve, so the hand has at most one card
    // in theirs. ShowOverStrongOpening promises the same four-card lengths.
    if (suit != O(s) && Len(s, suit) < 4) return NodeTest(false);
  }
  return NodeTest(Hcp(s) >= 15);
}

std::int16_t LongSuitOverStrongOpening(BiddingState& s) {
  const int n = LongLength(s);
  if (n >= 7) return NodeTest(true);
  if (n != 6) return NodeTest(false);
  // LongSuit names one suit, but a hand may hold two of six cards, so each is tried for the one
  // with the tricks. OvercallOfStrongOpening applies the same standard when it picks the suit to
  // bid.
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (suit != O(s) && Len(s, suit) == 6 && PtIn(s, suit) >= kFiveTricks) return NodeTest(true);
  }
  return NodeTest(false);
}

// Shared by the test at node 47 and by InterpretOvercall, so the double is made and read with one
// floor.
constexpr int kHighOpeningDoubleFloor = 17;
std::int16_t DoubleOfHighOpeningHere(BiddingState& s) {
  return NodeTest(DoubleOfHighOpening(Hand(s), s.evaluation, Opened(s), kHighOpeningDoubleFloor));
}

// --- computed calls ---

std::int16_t DoubleWithFifteen(BiddingState& s) {
  // Hands come here without a five-card suit, after the take-out shape or values have failed, so
  // plain strength decides: 15 HCP doubles, 14 passes.
  return NodeCall(Hcp(s) >= 15 ? Call::Double().value : kPass);
}

std::int16_t SimpleOvercall(BiddingState& s) {
  const Suit suit = LongSuit(s);
  const int n = LongLength(s);
  // Nodes 13 and 33 both lead here, and the level check keeps weak jumps to one-level openings;
  // over a weak two the suit is bid as cheaply as possible. Six cards jump one level, seven go to
  // three and eight or more to four, so six spades over one heart bid two spades.
  if (Opened(s).level == 1 && n >= 6 && Hcp(s) <= 11 && WeakJumps(s)) {
    if (n == 6) return NodeCall(CheapestPlusLevels(s.context, suit, 1));
    return NodeCall(BidCode(n == 7 ? 3 : 4, suit));
  }
  return NodeCall(CheapestBid(s.context, suit));
}

std::int16_t JumpOvercall(BiddingState& s) {
  return NodeCall(CheapestPlusLevels(s.context, LongSuit(s), 1));
}

// The six-card test comes last because two clubs names no suit: six spades with four clubs bid two
// spades, and 6-5 in the majors bids two diamonds. Moving that test up would hide these more exact
// messages.
std::int16_t CappellettiCall(BiddingState& s) {
  if (BothMajorsFive(s)) return NodeCall(BidCode(2, kDiamonds));
  if (Len(s, kSpades) >= 5 && FourCardMinor(s)) return NodeCall(BidCode(2, kSpades));
  if (Len(s, kHearts) >= 5 && FourCardMinor(s)) return NodeCall(BidCode(2, kHearts));
  if (AnySixCardSuit(s)) return NodeCall(BidCode(2, kClubs));
  return NodeCall(kPass);
}

std::int16_t NaturalOvercallOverNotrump(BiddingState& s) {
  const Suit suit = LongSuit(s);
  const int v = Vulnerable(s);
  // Four tricks, and one more if vulnerable, are taken off to get the level: Pt 14 not vulnerable
  // gives 7 - 4 = 3. The cap of five leaves room for a minor game, while a major stops at four.
  const int k = std::min(Pt(s) / 2 - v - 4, 5);
  if (k == 5 && IsMajor(suit)) return NodeCall(BidCode(4, suit));
  if (k >= 2) return NodeCall(BidCode(k, suit));
  // A second chance at the two level against a weaker notrump. With a limit of 14, (17 - 14) / 2
  // adds one half trick, so Pt 11 not vulnerable becomes 12 / 2 = 6 and bids. With a limit of 17
  // nothing is added and the same hand passes.
  const int f = (Pt(s) + (17 - TheirNtLimit(s)) / 2) / 2 - v;
  return NodeCall(f >= 6 ? BidCode(2, suit) : kPass);
}

// The level comes from the tricks; a weak five-card suit gives way to a strong one, bid at
// the three level at least. Few tricks give a level below one, which is no bid: pass.
std::int16_t OvercallOfPreempt(BiddingState& s) {
  // Three tricks are taken off, one fewer than against a strong opening: Pt 14 vulnerable gives 7
  // - 1 - 3 = 3.
  int level = std::min(Pt(s) / 2 - Vulnerable(s) - 3, 5);
  Suit suit = LongSuit(s);
  // This matters for hands with two five-card suits, where LongSuit may name the poorer one. With
  // 8 half tricks in the long suit, it is kept and the level is left alone.
  if (LongLength(s) == 5 && PtIn(s, suit) < 8) {
    const int strong = StrongFiveCardSuit(s);
    if (strong >= 0) suit = strong;
    level = std::max(level, 3);
  }
  if (level == 5 && IsMajor(suit)) level = 4;
  return NodeCall(BidCode(level, suit));
}

// The suit as long as the longest with seven cards or five tricks, the highest such.
std::int16_t OvercallOfStrongOpening(BiddingState& s) {
  const Strain o = O(s);
  int t = -1;
  for (Suit suit = kSpades; suit >= kClubs && t < 0; --suit) {
    // Suits shorter than the longest are passed over, and if their suit is the longest, a shorter
    // one is not bid in its place. The loop runs from spades down and stops at the first hit, as t
    // is then no longer negative.
    if (suit == o || Len(s, suit) != LongLength(s)) continue;
    if (Len(s, suit) >= 7 || PtIn(s, suit) >= kFiveTricks) t = suit;
  }
  if (t < 0) return NodeCall(kPass);
  int level = std::min(Pt(s) / 2 - Vulnerable(s) - 4, 5);
  if (level == 5 && IsMajor(t)) level = 4;
  // A two-level bid is possible only in a suit that outranks theirs. Pt 12 not vulnerable gives
  // level 2: over two hearts, spades are bid and diamonds pass.
  if (level <= 1 || (level == 2 && RanksBelow(t, o))) return NodeCall(kPass);
  return NodeCall(BidCode(level, t));
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 54> kNodes = NumberNodeTexts<54>({{
    /*  0 */ TestNode(&OneLevelSuitOpening<kChart>, 6, 1),   // one of a suit
    /*  1 */ TestNode(&OneNotrumpOpening<kChart>, 21, 2),    // one notrump
    /*  2 */ TestNode(&WeakTwoOpening<kChart>, 27, 3),       // a weak two-bid
    /*  3 */ TestNode(&ThreeLevelOpening<kChart>, 37, 4),    // three of a suit
    /*  4 */ TestNode(&StrongTwoOpening, 42, 5),             // a strong two
    /*  5 */ TestNode(&NotrumpOpeningAtTwoOrThree, 43, 45),  // two or three notrump
    /*  6 */ TestNode(&Michaels, 18, 7),                     // Michaels two-suiter
    /*  7 */ TestNode(&StrongHand, 18, 8),                   // TP 18, strong
    /*  8 */ TestNode(&OneNotrumpOvercall, 49, 9),           // 16-18, stopper
    /*  9 */ TestNode(&TakeoutShaped<kChart>, 20, 10),       // take-out shape
    /* 10 */ TestNode(&FiveCardSuit, 17, 11),                // five cards
    /* 11 */ ComputedCallNode(&DoubleWithFifteen),           // double with HCP 15
    /* 12 */ TestNode(&OvercallValues, 13, 50),              // overcall values
    /* 13 */ TestNode(&NotTooStrongForSimpleOvercall, 14, 15),
    /* 14 */ ComputedCallNode(&SimpleOvercall),                   // overcall (or weak jump)
    /* 15 */ TestNode(&LongEnoughForJump, 16, 51),                // six cards
    /* 16 */ TestNode(&StrongEnoughForCueBid, 18, 19),            // TP 18 and PT 18
    /* 17 */ TestNode(&UnusualNotrump, 52, 12),                   // two five-card suits
    /* 18 */ ComputedCallNode(&CueBid<kChart>),                   // cue bid their suit
    /* 19 */ ComputedCallNode(&JumpOvercall),                     // jump overcall
    /* 20 */ TestNode(&TakeoutDoubleOfOneSuit, 51, 10),           // take-out double values
    /* 21 */ TestNode(&PenaltyDoubleOfOneNotrump, 51, 22),        // double one notrump
    /* 22 */ TestNode(&PlaysCappelletti, 23, 25),                 // Cappelletti
    /* 23 */ TestNode(&CappellettiShape, 24, 50),                 // TP 13, two-suiter or long
    /* 24 */ ComputedCallNode(&CappellettiCall),                  // two clubs to two spades
    /* 25 */ TestNode(&NaturalOvercallOfNotrump, 26, 50),         // a long suit
    /* 26 */ ComputedCallNode(&NaturalOvercallOverNotrump),       // natural overcall
    /* 27 */ TestNode(&NotrumpOverWeakTwo, 52, 28),               // 16-19, stopper
    /* 28 */ TestNode(&ThreeNotrumpOverWeakTwo<kChart>, 53, 29),  // 20-22, firm stopper
    /* 29 */ TestNode(&BothMajorsAndStrong, 18, 30),              // both majors, TP 20
    /* 30 */ TestNode(&TakeoutShaped<kChart>, 36, 31),            // take-out shape
    /* 31 */ TestNode(&FiveCardSuit, 32, 11),                     // five cards
    /* 32 */ TestNode(&OvercallValuesOverWeakTwo, 33, 50),        // overcall values
    /* 33 */ TestNode(&FewerThanSevenTricks, 14, 34),             // PT below 7
    /* 34 */ TestNode(&SixCardSuit, 35, 51),                      // six cards
    /* 35 */ TestNode(&CueBidOverWeakTwo, 18, 19),                // strong enough to cue bid
    /* 36 */ TestNode(&TakeoutDoubleOfWeakTwo, 51, 31),           // take-out double values
    /* 37 */ TestNode(&FourteenHcp, 38, 50),                      // HCP 14
    /* 38 */ TestNode(&SuitOverPreempt, 39, 41),                  // a suit to bid
    /* 39 */ TestNode(&TricksOverPreempt, 40, 41),                // tricks enough
    /* 40 */ ComputedCallNode(&OvercallOfPreempt),                // suit at its level
    /* 41 */ TestNode(&MajorDoubleOfPreempt, 51, 50),             // double with the majors
    /* 42 */ TestNode(&DoubleOfStrongTwo, 51, 43),                // HCP 15, support
    /* 43 */ TestNode(&LongSuitOverStrongOpening, 44, 50),        // seven cards
    /* 44 */ ComputedCallNode(&OvercallOfStrongOpening),          // suit at its level
    /* 45 */ TestNode(&HighOvercallValues<kChart>, 46, 47),       // five tricks in a suit
    /* 46 */ ComputedCallNode(&HighOvercall<kChart>),             // suit at its level
    /* 47 */ TestNode(&DoubleOfHighOpeningHere, 51, 48),          // double a high opening
    /* 48 */ ComputedCallNode(&CompeteAtOpeningLevel<kChart>),    // compete at their level
    /* 49 */ FixedCallNode(BidCode(1, kNotrump)),
    /* 50 */ FixedCallNode(Call::Pass().value),
    /* 51 */ FixedCallNode(Call::Double().value),
    /* 52 */ FixedCallNode(BidCode(2, kNotrump)),
    /* 53 */ FixedCallNode(BidCode(3, kNotrump)),
}});

// --- the flowchart's operations ---

void PrepareOvercall(BiddingState& s) { PrepareDefence<kChart>(s, s.context.openingBid); }

bool RightHandOpponentOpened(const BiddingState& s) {
  // The count is checked first, so the meaning is looked up only once a call has been made.
  return CallsMade(s) >= 1 && MeaningBefore(s, 0) == kMeaningNaturalOpening;
}

// --- what the calls show ---

void ShowOverOneSuit(const BiddingState& s, const Reading& r, Call call, InferredHand& shown,
                     CallInfo& info) {
  const Opening& o = r.opening;
  const int lv = r.level;
  if (call.isPass()) {
    shown.hcpMax = 18;
    return;
  }
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    shown.hcpMin = 10;
    shown.tpMin = 13;
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      if (suit == o.strain) continue;
      shown.suitMin[suit] = 3;
      shown.suitMax[suit] = 5;
    }
    return;
  }
  if (!call.isBid()) return;
  // Adding 16 to a call's code raises it one level in the same strain, so anything below their
  // suit one level up is not a jump. Over one heart that covers one spade, two clubs and two
  // diamonds. One notrump would fall here too, which is why InterpretOvercall takes it out
  // beforehand.
  if (call.value < o.code + 16) {
    info.meaning = kMeaningSimpleOvercall;
    ShowSuitLength(call, r.opening.strain, shown, 5);
    shown.ptMin = 2 * lv + 2 * r.v + 2;
    // A one-level overcall shows Tp 11 and a two-level one 13; the smaller constant at two softens
    // the step.
    shown.tpMin = 3 * lv + (lv == 1 ? 8 : 7);
    return;
  }
  if (call.value == o.code + 16) {
    info.meaning = kMeaningCueBid;
    MarkGameForcing(info);
    // Michaels hands can be weak, so just their 5 HCP floor is promised. Without the convention
    // the bid shows the strong hand.
    if (Plays(s, kConvMichaels)) {
      shown.hcpMin = 5;
    } else {
      shown.ptMin = 18;
      shown.tpMin = 18;
    }
    return;
  }
  if (call.strain() == kNotrump && Plays(s, kConvUnusualNT)) {
    if (call.level() == 4) {
      info.meaning = kMeaningBlackwood;
      return;
    }
    info.meaning = kMeaningUnusualNotrump;
    info.suit = kInfoNoSuit;
    info.forcing = 1;
    shown.tpMin = 3 * r.v + 10;
    shown.tpMax = 3 * r.v + 15;
    for (Suit suit : UnusualSuits(o.strain)) shown.suitMin[suit] = 5;
    return;
  }
  info.meaning = kMeaningJumpOvercall;
  // Counts the whole levels above the opening, which turns a weak jump back into the length
  // SimpleOvercall bid it on. Over one diamond, two spades gives 1 and six cards, three spades 2
  // and seven, four spades 3 and eight.
  const int f = (call.value - o.code) / 16;
  if (r.weakJumps) {
    ShowSuitLength(call, r.opening.strain, shown, f >= 2 ? std::max(6, f + 5) : 6);
    shown.ptMin = 2 * lv + 2 * r.v + 2;
    shown.tpMin = 2 * lv + 2 * r.v + 3;
  } else {
    ShowSuitLength(call, r.opening.strain, shown, 6);
    // A strong jump starts where NotTooStrongForSimpleOvercall stops, at Pt 14, and ends just
    // short of the 18 for a cue bid.
    shown.ptMin = 14;
    shown.ptMax = 17;
    shown.tpMin = 18;
  }
}

void ShowOverOneNotrump(const BiddingState& s, const Reading& r, Call call, InferredHand& shown,
                        CallInfo& info) {
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    shown.hcpMin = (TheirNtLimit(s) + 16) / 2;
    shown.suitMin[kHearts] = 3;
    shown.suitMin[kSpades] = 3;
    return;
  }
  if (!IsSuitBid(call)) return;
  // Two diamonds shows both majors and two of a major shows that suit. Two clubs promises strength
  // alone, since its long suit is not yet known. Higher suit bids are read as natural below.
  if (Plays(s, kConvCappelletti) && call.level() == 2) {
    info.meaning = kMeaningCappelletti;
    shown.tpMin = 13;
    if (call.strain() == kDiamonds) {
      shown.suitMin[kHearts] = 5;
      shown.suitMin[kSpades] = 5;
    } else if (IsMajor(call.strain())) {
      shown.suitMin[call.strain()] = 5;
    }
    return;
  }
  ShowSuitLength(call, r.opening.strain, shown, 5);
  // The weaker their notrump, the lighter the overcall may be, with the same allowance
  // NaturalOvercallOverNotrump makes: a limit of 14 lowers the promise by one half trick.
  shown.ptMin = TricksShown(r, 8) - (17 - TheirNtLimit(s)) / 2;
}

void ShowOverWeakTwo(const Reading& r, Call call, InferredHand& shown, CallInfo& info) {
  const Opening& o = r.opening;
  const int lv = r.level;
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    shown.hcpMin = 12;
    return;
  }
  if (!call.isBid()) return;
  // Must come before the comparison of codes: two notrump is less than a level above any two-level
  // suit and would otherwise be read as a simple overcall.
  if (call == Call::Bid(2, kNotrump) || call == Call::Bid(3, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.hcpMin = call.level() == 2 ? 16 : 20;
    shown.hcpMax = call.level() == 2 ? 19 : 22;
    ShowPattern(shown, o.strain);
    return;
  }
  if (call.value < o.code + 16) {
    info.meaning = kMeaningSimpleOvercall;
    ShowSuitLength(call, r.opening.strain, shown, 5);
    // At the two level not vulnerable this gives 4 + 6 = 10 half tricks, the 5 tricks that
    // OvercallValuesOverWeakTwo asks for a suit above theirs.
    shown.ptMin = 2 * lv + 2 * r.v + 6;
    shown.tpMin = 3 * lv + 7;
  } else if (call.value == o.code + 16) {
    info.meaning = kMeaningCueBid;
    MarkGameForcing(info);
    shown.ptMin = 18;
    shown.tpMin = 20;
  } else {
    info.meaning = kMeaningJumpOvercall;
    ShowSuitLength(call, r.opening.strain, shown, 6);
    shown.ptMin = 14;
    shown.ptMax = 17;
    shown.tpMin = 18;
  }
}

// Over a strong two or a notrump opening at two or three.
void ShowOverStrongOpening(const BiddingState& s, const Reading& r, Call call, InferredHand& shown,
                           CallInfo& info) {
  const Opening& o = r.opening;
  const int lv = r.level;
  if (call.isDouble()) {
    if (o.strain == kNotrump) {
      // A notrump opening names no suit to take out, so the double is for penalties, and fewer
      // tricks are needed against three notrump than against two.
      info.meaning = kMeaningPenaltyDouble;
      shown.ptMin = o.level == 2 ? 12 : 10;
    } else {
      info.meaning = kMeaningTakeoutDouble;
      shown.hcpMin = 15;
      for (Suit suit = kClubs; suit <= kSpades; ++suit) {
        if (suit != o.strain) shown.suitMin[suit] = 4;
      }
    }
    return;
  }
  if (!call.isBid()) return;
  if (call.strain() == kNotrump) {
    if (!Plays(s, kConvUnusualNT)) return;
    if (IsMajor(o.strain) || o.strain == kNotrump) {
      shown.suitMin[kClubs] = 5;
      shown.suitMin[kDiamonds] = 5;
    } else {
      for (Suit suit : UnusualSuits(o.strain)) shown.suitMin[suit] = 5;
    }
    shown.ptMin = 2 * lv + 2 * r.v + 6;
    return;
  }
  info.meaning = kMeaningSimpleOvercall;
  ShowSuitLength(call, r.opening.strain, shown, 6);
  shown.ptMin = 2 * lv + 2 * r.v + 6;
  // Levels are found by halving Pt, so two neighbouring values share a level and the range is one
  // half trick wide.
  shown.ptMax = shown.ptMin + 1;
}

void ShowOverThreeLevel(const Reading& r, Call call, InferredHand& shown, CallInfo& info) {
  if (call.isPass() || call.isRedouble()) return;
  // Set before the calls are told apart, so doubles, notrump and suit bids alike carry the 14 HCP
  // that node 37 demands. A bid in their own suit shows nothing more.
  shown.hcpMin = 14;
  if (call.isDouble()) {
    info.meaning = kMeaningTakeoutDouble;
    return;
  }
  if (call.strain() == kNotrump) {
    info.meaning = kMeaningNotrump;
    return;
  }
  if (call.strain() == r.opening.strain) return;
  info.meaning = kMeaningSimpleOvercall;
  ShowSuitLength(call, r.opening.strain, shown, 5);
  shown.ptMin = TricksShown(r, 6);
  if (LowOrMinorGame(call)) shown.ptMax = shown.ptMin + 1;
  shown.tpMin = 15;
}

void InterpretOvercall(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  // Calls that are not bids get level 0, so the readers can share one Reading whatever the call.
  const Reading r{Opened(s), Vulnerable(s), call.isBid() ? call.level() : 0, WeakJumps(s)};
  const Opening& o = r.opening;
  info.suit = InfoSuit(call, o.strain);
  // Handled ahead of the openings because the meaning does not depend on which suit was opened.
  // The range is the one OneNotrumpOvercall tests, before its bonus for a holding in their suit.
  if (call == Call::Bid(1, kNotrump)) {
    info.meaning = kMeaningNotrump;
    shown.hcpMin = 16;
    shown.hcpMax = 18;
    ShowPattern(shown, o.strain);
    return;
  }
  // The branches follow the order of the chart's first nodes. The weak two must be tried before
  // the general two-level suit test, which then stands for the strong twos.
  if (IsOneLevelSuit(o)) {
    ShowOverOneSuit(s, r, call, shown, info);
  } else if (o.code == BidCode(1, kNotrump)) {
    ShowOverOneNotrump(s, r, call, shown, info);
  } else if (IsWeakTwo(s, o)) {
    ShowOverWeakTwo(r, call, shown, info);
  } else if (IsThreeLevelSuit(o)) {
    ShowOverThreeLevel(r, call, shown, info);
  } else if (IsTwoLevelSuit(o) || o.code == BidCode(2, kNotrump) ||
             o.code == BidCode(3, kNotrump)) {
    ShowOverStrongOpening(s, r, call, shown, info);
  } else if (o.code >= BidCode(4, kClubs)) {
    ShowOverHighOpening(r, call, shown, info, kHighOpeningDoubleFloor, 6);
  }
}

}  // namespace

// Ties the node table to the functions that prepare the state, decide whether the chart applies
// and read a call. The bidding side and the reading side share no table of ranges, so a threshold
// changed in a test needs its counterpart in the Show functions changed as well.
constexpr Flowchart kOvercallFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareOvercall,
    &RightHandOpponentOpened,
    &InterpretOvercall,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
