// Bidding for a player whose partner has only passed: overcalls, take-out doubles and notrump
// overcalls, balancing, escaping from a doubled contract, and competing again alone in a new
// suit.

#include <algorithm>
#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

// Chooses and explains calls for a hand whose partner has only passed. The rows of kNodes form a
// decision tree: a test leads to its first index on yes and its second on no, and a leaf gives a
// fixed or computed call. The tree asks whether the seat has acted, then whether it has had an
// earlier turn. InterpretAlone makes the same split to turn a call into minimum lengths and
// strengths. Many of its numbers repeat thresholds used by the nodes, so a change on one side
// usually needs a matching change on the other.
constexpr FlowchartId kChart = kSoloChart;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
// Unbid and OpponentsBid are not opposites: a suit that only our side has bid fails both. Tests
// that must still accept the seat's own suit therefore use !OpponentsBid.
bool Unbid(const BiddingState& s, Suit suit) { return s.context.suitUnbid[suit] != 0; }
bool OpponentsBid(const BiddingState& s, Suit suit) { return s.context.opponentSuits[suit] != 0; }
int Lowest(const BiddingState& s) { return s.context.lowestLegalBid; }
int Vulnerable(const BiddingState& s) { return s.context.weVulnerable != 0 ? 1 : 0; }
const InferredHand& OwnShown(const BiddingState& s) {
  return s.inference.hands[static_cast<std::size_t>(s.seatToAct())];
}

const int kPass = Call::Pass().value;
const int kDouble = Call::Double().value;
// Bid codes rise by level and then strain, so "below kTwoNotrump" admits bids up to two spades and
// "below kThreeClubs" admits the whole two level.
const int kTwoNotrump = BidCode(2, kNotrump);
const int kThreeClubs = BidCode(3, kClubs);
const int kThreeNotrump = BidCode(3, kNotrump);

bool Legal(const BiddingState& s, int bid) { return IsBidAllowed(s.context, bid); }
// The bid at `level` in `strain` when the auction still allows it.
bool LegalAt(const BiddingState& s, int level, Strain strain) {
  return level >= 1 && level <= 7 && Legal(s, BidCode(level, strain));
}

// The seat has made a call other than pass.
bool HasActed(const BiddingState& s) {
  const Auction& auction = s.input.auction;
  // The four seats call in turn, so steps of four back from the next call visit just this seat's
  // own calls. With fewer than four calls made the loop does not run.
  for (int i = CallsMade(s) - 4; i >= 0; i -= 4) {
    if (!auction.calls[static_cast<std::size_t>(i)].isPass()) return true;
  }
  return false;
}

// Every unbid suit holds at least `length` cards (majors `majorLength`); true with none unbid.
bool EveryUnbidSuitAtLeast(const BiddingState& s, int length, int majorLength) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    const int needed = IsMajor(suit) ? majorLength : length;
    if (Unbid(s, suit) && Len(s, suit) < needed) return false;
  }
  return true;
}
int UnbidSuitCount(const BiddingState& s) {
  int n = 0;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) n += Unbid(s, suit) ? 1 : 0;
  return n;
}

// A notrump overcall: a balanced-enough hand with the opponents' suits stopped.
bool NotrumpOvercall(const BiddingState& s, int hcpNeeded) {
  // As the lowest legal bid is at most two notrump, the cheapest notrump that node 22 then bids is
  // at the one or two level.
  if (Lowest(s) > kTwoNotrump || HasShortSuit(s.evaluation)) return false;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (OpponentsBid(s, suit) && s.evaluation.stopper[suit] < 2) return false;
  }
  return s.evaluation.hcpTotal >= hcpNeeded;
}

// The suit of the overcall: the longest the opponents have not bid, the higher on a tie; -1
// when every suit is theirs.
int OvercallSuit(const BiddingState& s) {
  int best = -1;
  // Going down from spades with a strict comparison keeps the higher suit on a tie. A suit the
  // seat has already bid stays eligible, which lets the same routine repeat a long suit.
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (OpponentsBid(s, suit)) continue;
    if (best < 0 || Len(s, suit) > Len(s, best)) best = suit;
  }
  return best;
}

// The first suit the seat has shown three or more cards in: its first bid suit when it shows
// that, else the lowest such suit; -1 when none.
int FirstShownSuit(const BiddingState& s) {
  const Auction& auction = s.input.auction;
  const InferredHand& own = OwnShown(s);
  // The remainder is the index of the seat's first turn: with six calls made it starts at index 2,
  // and the next step, 6, ends the loop.
  for (int i = CallsMade(s) % 4; i < CallsMade(s); i += 4) {
    const Call call = auction.calls[static_cast<std::size_t>(i)];
    if (IsSuitBid(call) && own.suitMin[call.strain()] >= 3) return call.strain();
  }
  // Reached when no bid suit qualifies, for example after a take-out double. A double of one heart
  // shows four cards in each other suit, so the answer is clubs.
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (own.suitMin[suit] >= 3) return suit;
  }
  return -1;
}

// The level the seat competes at in a new suit `j` after showing suit `shown`.
int CompetitionLevel(const BiddingState& s, Suit shown, Suit j) {
  // A new suit ranking above the shown one costs one level, and so does being vulnerable. With
  // playingTricksTotal 14, hearts shown, spades new and not vulnerable, this gives 7 - 1 - 0 - 3 =
  // 3. ShowLaterCall inverts this formula, so the two must change together.
  int d = s.evaluation.playingTricksTotal / 2 - (shown < j ? 1 : 0) - Vulnerable(s) - 3;
  // Results of five or more drop one level when the lower bid is still available: 5 becomes 4 if
  // the suit can be bid at four.
  if (d > 4 && BidCode(d - 1, j) >= Lowest(s)) --d;
  return d;
}

bool CanCompeteIn(const BiddingState& s, Suit shown, Suit j) {
  const int a = Len(s, shown);
  const int n = Len(s, j);
  // With six or more cards in the shown suit, hearts is the one new suit still considered.
  if (!Unbid(s, j) || n < 4 || (a >= 6 && j != kHearts)) return false;
  const int cheapestLevel = CheapestLevel(s.context, j);
  const int d = CompetitionLevel(s, shown, j);
  // CheapestLevel gives 0 when the suit cannot be bid at all, so that case is refused before the
  // level is compared.
  if (cheapestLevel == 0 || d < cheapestLevel) return false;
  if (cheapestLevel < 4) return true;
  // The higher the cheapest level, the more shape is needed: four cards are enough below the four
  // level, 5-5 is needed at four, and 6-5 either way beyond that.
  if (cheapestLevel == 4) return a >= 5 && n >= 5;
  return (a >= 6 && n >= 5) || (a >= 5 && n >= 6);
}

// The new suit to compete in: five cards from the lowest legal strain up, then from clubs up,
// else the highest four-card suit.
int NewCompetitionSuit(const BiddingState& s) {
  // The cap keeps the value a real bid even when nothing above seven notrump is left, because it
  // is decoded into a strain on the next line.
  const int lowest = std::min(Lowest(s), BidCode(7, kNotrump));
  const Strain from = Call{lowest}.strain();
  // Suits from this strain up can be bid without going up a level. If the lowest legal bid is two
  // diamonds, then diamonds, hearts and spades are tried before clubs. When the strain is notrump
  // the loop is empty.
  for (Suit suit = from; suit <= kSpades; ++suit) {
    if (Unbid(s, suit) && Len(s, suit) >= 5) return suit;
  }
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (Unbid(s, suit) && Len(s, suit) >= 5) return suit;
  }
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (Unbid(s, suit) && Len(s, suit) >= 4) return suit;
  }
  return -1;
}

// --- tests ---

std::int16_t SeatHasActed(BiddingState& s) { return NodeTest(HasActed(s)); }
std::int16_t MoreThanThreeCalls(BiddingState& s) { return NodeTest(CallsMade(s) > 3); }

std::int16_t SuitToShow(BiddingState& s) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (!Unbid(s, suit)) continue;
    if (Len(s, suit) >= 6) return NodeTest(true);
    // Five cards are enough if the suit can be bid at two spades or lower. The next test stretches
    // that to three spades with 18 high-card points. Six cards pass at any level, though Overcall
    // may still decide to pass.
    if (Len(s, suit) == 5 && CheapestIsBelow(s.context, suit, kTwoNotrump)) return NodeTest(true);
    if (Len(s, suit) == 5 && s.evaluation.hcpTotal >= 18 &&
        CheapestIsBelow(s.context, suit, kThreeNotrump))
      return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t NotrumpOvercallFirst(BiddingState& s) {
  // The limit comes from OwnNtLimit, which InterpretAlone also uses to record the points shown, so
  // the bid and its reading stay in step.
  return NodeTest(NotrumpOvercall(s, OwnNtLimit(s)));
}
std::int16_t EveryUnbidSuitFourCards(BiddingState& s) {
  return NodeTest(EveryUnbidSuitAtLeast(s, 4, 4));
}
std::int16_t StrongNotrumpLater(BiddingState& s) {
  constexpr int kStrongNotrumpHcp = 19;
  return NodeTest(NotrumpOvercall(s, kStrongNotrumpHcp));
}

std::int16_t ShouldEscape(BiddingState& s) {
  const BiddingContext& c = s.context;
  const Strain strain = c.lastStrain;
  // Partner has only passed and the right-hand opponent has just passed, so the left-hand opponent
  // must have doubled: a pass there would have ended the auction. That is why no separate check
  // for a double is needed.
  if (c.declarerSoFar != s.seatToAct() || !CallBefore(s, 0).isPass() || !IsSuit(strain))
    return NodeTest(false);
  // The seat leaves when the known trumps number six or fewer. Five cards opposite one shown make
  // 6 and escape; opposite two they make 7 and stay. A six-card suit always stays.
  return NodeTest(Len(s, strain) < 6 && Len(s, strain) + PartnerShownMin(s, strain) <= 6);
}

std::int16_t ShownThreeCardSuit(BiddingState& s) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (OwnShown(s).suitMin[suit] >= 3) return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t CompeteInNewSuit(BiddingState& s) {
  const int shown = FirstShownSuit(s);
  if (shown < 0) return NodeTest(false);
  for (Suit j = kClubs; j <= kSpades; ++j) {
    if (j != shown && CanCompeteIn(s, shown, j)) return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t SixCardSuitOfOurs(BiddingState& s) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (!OpponentsBid(s, suit) && Len(s, suit) >= 6) return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t Balancing(BiddingState& s) {
  // Two passes mean that another pass ends the auction. Bids above two hearts, and one notrump,
  // fall through to the stricter BalancingDouble test instead.
  const int last = s.context.lastBid;
  return NodeTest(CallBefore(s, 0).isPass() && CallBefore(s, 1).isPass() && last != 0 &&
                  last <= BidCode(2, kHearts) && last != BidCode(1, kNotrump));
}

std::int16_t BalancingDouble(BiddingState& s) {
  const int tp = s.evaluation.totalPoints;
  constexpr int kBalancingValues = 10;
  if (tp < kBalancingValues) return NodeTest(false);
  const bool majorsUnbid = Unbid(s, kHearts) && Unbid(s, kSpades);
  const bool twoPasses = CallBefore(s, 0).isPass() && CallBefore(s, 1).isPass();
  // With both majors unbid after two passes, only the majors are tested, and the result is
  // returned at once. Short minors therefore do not prevent the double, unlike in the general case
  // below.
  if (majorsUnbid && twoPasses) {
    // "No bid possible" in a suit is no reason to double: the shared helper says so.
    return NodeTest(Len(s, kHearts) >= 4 && Len(s, kSpades) >= 4 &&
                    CheapestIsBelow(s.context, kHearts, kThreeClubs) &&
                    CheapestIsBelow(s.context, kSpades, kThreeClubs));
  }
  // EveryUnbidSuit-style checks succeed on an empty set, so at least two unbid suits are demanded
  // before the loop is allowed to answer yes.
  if (UnbidSuitCount(s) < 2) return NodeTest(false);
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (!Unbid(s, suit)) continue;
    if (Len(s, suit) < 4 || !CheapestIsBelow(s.context, suit, kThreeClubs)) return NodeTest(false);
  }
  return NodeTest(true);
}

std::int16_t UnbidSixCardSuit(BiddingState& s) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (Unbid(s, suit) && Len(s, suit) >= 6) return NodeTest(true);
  }
  return NodeTest(false);
}

std::int16_t LengthInTheirSuit(BiddingState& s) {
  const Strain strain = s.context.lastStrain;
  // IsSuit comes first because Len looks up a suit count and notrump has none. A yes leads to
  // pass, leaving the opponents in a suit where the seat holds four or more cards.
  return NodeTest(IsSuit(strain) && Len(s, strain) >= 4);
}
std::int16_t NinePoints(BiddingState& s) { return NodeTest(s.evaluation.totalPoints >= 9); }

// The first unbid five-card suit whose cheapest bid is below two notrump; -1 when none.
int BalancingSuit(const BiddingState& s) {
  // The node test and the call that follows both use this search, so they settle on the same suit.
  // BalancingSuitBid does not check for -1 and relies on node 19 having said yes.
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (Unbid(s, suit) && Len(s, suit) >= 5 && CheapestIsBelow(s.context, suit, kTwoNotrump))
      return suit;
  }
  return -1;
}
std::int16_t BalancingFiveCardSuit(BiddingState& s) { return NodeTest(BalancingSuit(s) >= 0); }

std::int16_t BalancingShape(BiddingState& s) {
  // Minors need three cards and majors four. The count is needed as well, since the length check
  // is also true when no suit is unbid.
  return NodeTest(EveryUnbidSuitAtLeast(s, 3, 4) && UnbidSuitCount(s) >= 2);
}

// --- computed calls ---

std::int16_t TakeoutDouble(BiddingState& s) {
  int first = -1;
  for (Suit suit = kClubs; suit <= kSpades && first < 0; ++suit) {
    if (Unbid(s, suit)) first = suit;
  }
  if (first < 0) return NodeCall(kPass);
  const int tp = s.evaluation.totalPoints;
  // The strength needed depends on the level at which the lowest unbid suit can be bid. After one
  // heart, two clubs is legal and 14 points are enough; after two hearts clubs must go to three,
  // so 17 are needed. ShowFirstDouble repeats these steps.
  if (LegalAt(s, 2, first)) return NodeCall(tp >= 14 ? kDouble : kPass);
  if (LegalAt(s, 3, first)) return NodeCall(tp >= 17 ? kDouble : kPass);
  if (LegalAt(s, 4, first)) return NodeCall(tp >= 20 ? kDouble : kPass);
  return NodeCall(kPass);
}

std::int16_t Overcall(BiddingState& s) {
  const bool doubled = CallBefore(s, 0).isDouble() || CallBefore(s, 2).isDouble();
  // Vulnerability and a double in either opponent's latest call each take one level off. A result
  // below 2 is a pass, so the starting level b - 1 is at least one.
  const int b = s.evaluation.playingTricksTotal / 2 - Vulnerable(s) - (doubled ? 1 : 0);
  if (b < 2) return NodeCall(kPass);
  const int suit = OvercallSuit(s);
  if (suit < 0) return NodeCall(kPass);
  const int d = Len(s, suit);
  int f = b - 1;
  // The level drops by up to two while the lower bid stays legal; LegalAt refuses level zero. With
  // playingTricksTotal 14 and no deductions, b is 7 and f starts at 6, then falls to 5 and 4 if
  // those levels are open. Seven hearts would then be bid as four hearts.
  if (LegalAt(s, b - 2, suit)) --f;
  if (LegalAt(s, f - 1, suit)) --f;
  if (d < 5) return NodeCall(kPass);
  // Length caps the level: five with seven cards, three with six cards or 18 high-card points,
  // otherwise two. A seven-card major settles for four when four is still available.
  if (d >= 7) {
    f = std::min(f, 5);
    if (IsMajor(suit) && f == 5 && LegalAt(s, 4, suit)) f = 4;
  } else if (d == 6 || s.evaluation.hcpTotal >= 18) {
    f = std::min(f, 3);
  } else {
    f = std::min(f, 2);
  }
  if (!LegalAt(s, f, suit)) return NodeCall(kPass);
  // After a pass on the right the suit is bid as cheaply as possible, so f then serves only as the
  // highest level the hand can afford.
  if (CallBefore(s, 0).isPass()) return NodeCall(CheapestBid(s.context, suit));
  return NodeCall(BidCode(f, suit));
}

std::int16_t Escape(BiddingState& s) {
  const bool takeoutOnLeft = MeaningBefore(s, 2) == kMeaningTakeoutDouble;
  // When the double was for take-out, the current suit is ruled out as a refuge. Otherwise the
  // value is notrump, which matches no suit, so the seat may bid its own suit again.
  const Strain excluded = takeoutOnLeft ? s.context.lastStrain : kNotrump;
  auto bidIn = [&s](Suit suit) { return CheapestBid(s.context, suit); };
  // The order is any six-card suit, then a five-card major, then any suit of four or more, each
  // from spades down. With four spades and five diamonds, spades is tried first. A suit whose
  // cheapest bid is 0 is skipped, and notrump is the last resort.
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (suit != excluded && Len(s, suit) >= 6 && bidIn(suit) != 0) return NodeCall(bidIn(suit));
  }
  for (const Suit major : {kSpades, kHearts}) {
    if (major != excluded && Len(s, major) >= 5 && bidIn(major) != 0) return NodeCall(bidIn(major));
  }
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (suit != excluded && Len(s, suit) >= 4 && bidIn(suit) != 0) return NodeCall(bidIn(suit));
  }
  return NodeCall(CheapestBid(s.context, kNotrump));
}

std::int16_t NewSuitCompetition(BiddingState& s) {
  const int shown = FirstShownSuit(s);
  const int j = NewCompetitionSuit(s);
  if (shown < 0 || j < 0) return NodeCall(kPass);
  int d = CompetitionLevel(s, shown, j);
  if (d < 1) return NodeCall(kPass);
  // Levels one and two need no extra shape. Above that the limit is three, four with 5-5, and five
  // with 6-5, so a computed 5 on a 5-5 hand becomes 4.
  if (d > 2) {
    const int a = Len(s, shown);
    const int n = Len(s, j);
    int limit = 3;
    if (a >= 5 && n >= 5) limit = 4;
    if ((a >= 6 && n >= 5) || (a >= 5 && n >= 6)) limit = 5;
    d = std::min(d, limit);
  }
  return NodeCall(LegalAt(s, d, j) ? BidCode(d, j) : kPass);
}

std::int16_t BalancingSuitBid(BiddingState& s) {
  return NodeCall(CheapestBid(s.context, BalancingSuit(s)));
}

std::int16_t CheapestNotrump(BiddingState& s) { return NodeCall(CheapestBid(s.context, kNotrump)); }

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 25> kNodes = NumberNodeTexts<25>({{
    /*  0 */ TestNode(&SeatHasActed, 7, 1),              // the seat has bid or doubled
    /*  1 */ TestNode(&MoreThanThreeCalls, 14, 2),       // more than three calls
    /*  2 */ TestNode(&SuitToShow, 6, 3),                // a suit to show
    /*  3 */ TestNode(&NotrumpOvercallFirst, 22, 4),     // a notrump overcall
    /*  4 */ TestNode(&EveryUnbidSuitFourCards, 5, 23),  // four cards in every unbid suit
    /*  5 */ ComputedCallNode(&TakeoutDouble),           // take-out double
    /*  6 */ ComputedCallNode(&Overcall),                // overcall
    /*  7 */ TestNode(&StrongNotrumpLater, 22, 8),       // notrump with 19
    /*  8 */ TestNode(&ShouldEscape, 9, 10),             // our contract is a poor one
    /*  9 */ ComputedCallNode(&Escape),                  // escape
    /* 10 */ TestNode(&ShownThreeCardSuit, 11, 13),      // a suit shown
    /* 11 */ TestNode(&CompeteInNewSuit, 12, 13),        // compete in a new suit
    /* 12 */ ComputedCallNode(&NewSuitCompetition),      // the new suit
    /* 13 */ TestNode(&SixCardSuitOfOurs, 6, 23),        // six cards of our own
    /* 14 */ TestNode(&Balancing, 17, 15),               // balancing
    /* 15 */ TestNode(&BalancingDouble, 24, 16),         // a balancing double
    /* 16 */ TestNode(&UnbidSixCardSuit, 6, 23),         // an unbid six-card suit
    /* 17 */ TestNode(&LengthInTheirSuit, 23, 18),       // four of their suit
    /* 18 */ TestNode(&NinePoints, 19, 23),              // TP 9
    /* 19 */ TestNode(&BalancingFiveCardSuit, 20, 21),   // a five-card suit
    /* 20 */ ComputedCallNode(&BalancingSuitBid),        // bid it
    /* 21 */ TestNode(&BalancingShape, 24, 23),          // shape for a double
    /* 22 */ ComputedCallNode(&CheapestNotrump),         // the cheapest notrump
    /* 23 */ FixedCallNode(Call::Pass().value),          // pass
    /* 24 */ FixedCallNode(Call::Double().value),        // double
}});

// --- the flowchart's operations ---

bool PartnerOnlyPassed(const BiddingState& s) {
  const Auction& auction = s.input.auction;
  // Partner's latest call is two back, with earlier ones every four before it. If partner has not
  // called yet the loop is empty and the chart applies.
  for (int i = CallsMade(s) - 2; i >= 0; i -= 4) {
    if (!auction.calls[static_cast<std::size_t>(i)].isPass()) return false;
  }
  return true;
}

// --- what the calls show ---

// The length a suit overcall promises: seven above three notrump, else six (five below the
// three level).
int OvercallLength(Call call) {
  if (call.value > kThreeNotrump) return 7;
  return call.level() < 3 ? 5 : 6;
}

void ShowFirstDouble(const BiddingState& s, InferredHand& shown, CallInfo& info) {
  const BiddingContext& c = s.context;
  if (c.lastBid >= kThreeNotrump) {
    info.meaning = kMeaningPenaltyDouble;
    return;
  }
  info.meaning = kMeaningTakeoutDouble;
  const bool allUnbid = UnbidSuitCount(s) == 4;
  int first = -1;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (!Unbid(s, suit)) continue;
    if (first < 0) first = suit;
    // If all four suits are unbid, as over a notrump opening, the double promises only two cards
    // in each minor but still four in each major.
    shown.suitMin[suit] = allUnbid && IsMinor(suit) ? 2 : 4;
  }
  if (first < 0) return;
  if (LegalAt(s, 2, first)) {
    shown.tpMin = 14;
  } else if (LegalAt(s, 3, first)) {
    shown.tpMin = 17;
  } else {
    shown.tpMin = 20;
  }
}

void ShowSuitOvercall(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const int lv = call.level();
  const int v = Vulnerable(s);
  info.meaning = kMeaningSimpleOvercall;
  info.suit = call.strain();
  // This is Overcall's starting level b - 1 solved for playing tricks: two of a suit when
  // vulnerable needs 4 + 2 + 2 = 8. Overcall never goes above that level, so the figure holds as a
  // minimum.
  shown.ptMin = 2 * lv + 2 * v + 2;
  shown.tpMin = lv + 2 * v + 5;
  shown.suitMin[call.strain()] = OvercallLength(call);
}

void ShowLaterCall(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const InferredHand& own = OwnShown(s);
  if (call.isBid() && call.strain() == kNotrump) {
    // Escape can also end in notrump, so the bid is read as strong only if the seat has already
    // shown ten points. Otherwise nothing is recorded.
    if (own.hcpMin >= 10) {
      info.meaning = kMeaningNotrump;
      info.suit = kNotrump;
      shown.hcpMin = 19;
      ShowEverySuit(shown, 2, kShownNoMaximum);
    }
    return;
  }
  if (!IsSuitBid(call)) return;
  const Suit suit = call.strain();
  const int lv = call.level();
  const int v = Vulnerable(s);
  info.suit = suit;
  // CompetitionLevel solved for playing tricks: a level of three, not vulnerable, needs 6 + 0 + 6
  // = 12. The extra 2 added at the end pays for the level lost when the new suit ranks above the
  // shown one.
  shown.ptMin = 2 * lv + 2 * v + 6;
  int lowestShown = -1;
  for (Suit k = kClubs; k <= kSpades && lowestShown < 0; ++k) {
    if (own.suitMin[k] >= 3) lowestShown = k;
  }
  if (lowestShown == suit) {
    info.meaning = kMeaningRebid;
    shown.suitMin[suit] = OvercallLength(call);
    return;
  }
  info.meaning = kMeaningNatural;
  shown.suitMin[suit] = 4;
  const int first = FirstShownSuit(s);
  if (first >= 0 && first < suit) shown.ptMin += 2;
}

void ShowLaterFirstAction(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const int last = s.context.lastBid;
  const bool balancing = CallBefore(s, 0).isPass() && CallBefore(s, 1).isPass() &&
                         last <= BidCode(2, kHearts) && last != BidCode(1, kNotrump);
  if (balancing) {
    // These minimums follow the balancing branch of the chart: nine points from NinePoints,
    // three-card minors and four-card majors from BalancingShape, and five cards from
    // BalancingSuit.
    shown.tpMin = 9;
    if (call.isDouble()) {
      info.meaning = kMeaningTakeoutDouble;
      for (Suit suit = kClubs; suit <= kSpades; ++suit) {
        if (Unbid(s, suit)) shown.suitMin[suit] = IsMajor(suit) ? 4 : 3;
      }
    } else if (IsSuitBid(call)) {
      info.suit = call.strain();
      shown.suitMin[call.strain()] = 5;
    }
    return;
  }
  if (call.isDouble()) {
    if (last >= kThreeNotrump || UnbidSuitCount(s) <= 1) {
      info.meaning = kMeaningPenaltyDouble;
      return;
    }
    info.meaning = kMeaningTakeoutDouble;
    shown.tpMin = 10;
    // The same split as in BalancingDouble: when only the majors were tested there, nothing may be
    // promised about the minors here.
    const bool majorsOnly = Unbid(s, kHearts) && Unbid(s, kSpades) && CallBefore(s, 0).isPass() &&
                            CallBefore(s, 1).isPass();
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      if (Unbid(s, suit) && (!majorsOnly || IsMajor(suit))) shown.suitMin[suit] = 4;
    }
    return;
  }
  if (IsSuitBid(call)) {
    info.meaning = kMeaningSimpleOvercall;
    info.suit = call.strain();
    // Outside the balancing position, a first suit bid on a later turn comes from
    // UnbidSixCardSuit, hence six cards at any level.
    shown.suitMin[call.strain()] = 6;
    shown.tpMin = 10;
    shown.ptMin = 2 * (call.level() + Vulnerable(s)) + 6;
  }
}

void InterpretAlone(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (call.isPass()) return;
  // The state is the auction before this call, so three or fewer calls mean the seat's first turn,
  // the same boundary as MoreThanThreeCalls. A pass has already returned and shows nothing.
  if (CallsMade(s) <= 3) {
    if (call.isDouble()) {
      ShowFirstDouble(s, shown, info);
    } else if (call.isBid() && call.strain() == kNotrump) {
      info.meaning = kMeaningNotrump;
      info.suit = kNotrump;
      shown.hcpMin = OwnNtLimit(s);
    } else if (IsSuitBid(call)) {
      ShowSuitOvercall(s, call, shown, info);
    }
    return;
  }
  if (HasActed(s)) {
    ShowLaterCall(s, call, shown, info);
  } else {
    ShowLaterFirstAction(s, call, shown, info);
  }
}

}  // namespace

// The title, intro, file name and box count are all looked up with kChart, the same index that
// Hand and BindHand use, so the chart's identity is set in one place.
constexpr Flowchart kSoloFlowchart{kFlowchartSpecs[kChart].title,
                                   static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
                                   &BindHand<kChart>,
                                   &PartnerOnlyPassed,
                                   &InterpretAlone,
                                   kNodes,
                                   kFlowchartSpecs[kChart].fileName,
                                   static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
