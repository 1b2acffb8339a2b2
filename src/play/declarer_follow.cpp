// Declarer and dummy following to a trick: ruff or discard when void, otherwise the rules of
// the second, third and fourth hand, with the notrump hold-up.

#include <algorithm>

#include "play/declarer.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

struct Follow {
  DeclarerContext& c;
  PlayView& v;
  const PlayKnowledge& k;
  DeclarerPlan& plan;
  Suit s;
  int M, V, W, hi, lo;

  explicit Follow(DeclarerContext& ctx)
      : c(ctx),
        v(ctx.v),
        k(ctx.k),
        plan(ctx.plan),
        s(ctx.v.suitLed),
        M(ctx.v.mine[s]),
        V(ctx.v.visible[s]),
        W(ctx.v.winningSuit == s ? ctx.v.winningCard : 0),
        hi(HighestCard(M)),
        lo(LowestCard(M)) {}

  SuitAnalysis& a() { return plan.suits[s]; }
  int T() const { return plan.suits[s].topHonours; }
  int mineWord() const { return plan.flags[kMineWord]; }
  int visibleWord() const { return plan.flags[kVisibleWord]; }
  bool ruffed() const { return v.winningSuit != s; }
  int contractPressure() const { return v.level + v.defenceTricks; }

  void play(int card) {
    v.chosenSuit = s;
    v.chosenCard = (M & card) != 0 && (card & (card - 1)) == 0 ? card : lo;
  }
  void analyse() { AnalyseSuit(v, k, c.odds, plan, s); }

  // Declarer needs no signals: with partner winning the lowest card, otherwise the cheapest
  // card that takes the trick. The short hand's unblocking happens after the choice.
  int unblock() const {
    if (ruffed()) return lo;
    if (PartnerIsWinning(v)) {
      // Third hand overtakes partner's card when the second hand has shown out, so that the
      // last hand holds every card still out, one of them above partner's.
      const bool lastHandBeatsIt =
          v.cardsInTrick == 2 && k.shownOut[v.right][s] && HighestBit(v.unseen[s]) > W;
      const int sure = CheapestAbove(M, HighestBit(v.unseen[s]));
      return lastHandBeatsIt && sure != 0 ? sure : lo;
    }
    const int above = CheapestAbove(M, W);
    return above != 0 ? above : lo;
  }
  int cheapestAboveOrLow() const {
    if (ruffed()) return lo;
    const int above = CheapestAbove(M, W);
    return above != 0 ? above : lo;
  }
  int cashOrRunCard() {
    CashOrRun(c, s);
    const int card = a().candidateCard;
    return (M & card) != 0 && (card & (card - 1)) == 0 ? card : lo;
  }

  // Partner's card wins against exactly the cards still out that ours would beat, and this hand
  // is not the shorter one that must unblock: playing ours only spends it.
  bool addsNothingToPartner(int card) const {
    if (!PartnerIsWinning(v) || ruffed() || card < W) return false;
    const int between = v.unseen[s] & (card - 1) & ~((W << 1) - 1);
    return between == 0 && v.mineCount[s] > v.visibleCount[s];
  }

  // A defender's trump lead is not ducked second hand with a sure winner while the last hand
  // cannot take the trick: the card led would win a trick it never could otherwise.
  int keepSureWinner(int card) const {
    if (!IsTrump(v, s) || ruffed() || card > W) return card;
    const int top = std::max(W, HighestBit(v.unseen[s]));
    const int sure = CheapestAbove(M, top);
    if (sure == 0 || HighestCard(V) > top) return card;
    v.detail = "sure winner";
    return sure;
  }

  // Partner's card wins and partner has no more of the suit: when our top cards then run the
  // suit, this hand takes the trick so as to be on lead to cash the rest.
  bool overtakeToRun() const {
    if (v.visibleCount[s] != 0 || !PartnerIsWinning(v) || ruffed()) return false;
    const int u = v.unseenCount[s];
    return TopSequenceLength(M) >= u + 1 || TopSequenceLength(M | W) >= u + 2;
  }

  bool touching(int card) const;
  bool holdUp();
  int secondHand();
  int thirdHand();
  int fourthHand();
};

bool Follow::touching(int card) const {
  for (int bit = card << 1; bit <= kAce; bit <<= 1) {
    if ((M & bit) != 0) continue;
    if ((V & bit) != 0) return true;
    break;
  }
  for (int bit = card >> 1; bit != 0; bit >>= 1) {
    if (bit == W) return false;
    if ((M & bit) != 0) continue;
    return (V & bit) != 0;
  }
  return false;
}

bool Follow::holdUp() {
  if (v.trump != kNotrump || v.trick > 1) return false;
  if (v.notrumpLeadToReturn != kNoSuit && v.notrumpLeadToReturn != s) return false;
  if ((M & kAce) == 0 || SecondHighest(M) > W) return false;
  if (mineWord() & kFlagTricksCounted) return false;
  const SuitAnalysis& an = plan.suits[s];
  if (an.topHonours >= 0x1300) return false;
  const int ours = v.mineCount[s] + v.visibleCount[s];
  if (ours >= 6 || (ours == 5 && an.topHonours >= 0x1200)) return false;
  if (an.longestDefender == an.unseenLength) return false;
  if (contractPressure() >= 7) return false;
  if (W == kQueen && ours == 3 && Has(M, kAce | kJack)) return false;
  v.notrumpLeadToReturn = s;
  return true;
}

int Follow::secondHand() {
  // 1: the cheapest card, covering with an equivalent card when one touches the card led.
  int cheap = lo;
  if (lo < W && W < hi) {
    for (int bit = lo << 1; bit <= kAce; bit <<= 1) {
      if ((v.unseen[s] & bit) != 0) break;
      if ((M & bit) != 0 && bit > W) {
        cheap = bit;
        break;
      }
    }
  }
  if (v.visibleCount[s] > 0 && LowestCard(V) > hi) return cheap;  // 2
  analyse();
  const int t = T();
  const int h2 = SecondHighest(M);
  if (t == kKing && (M & kKing) && v.mineCount[s] == 2) return hi;  // 3
  if ((mineWord() & kFlagTricksCounted) && !IsTrump(v, s)) {        // 4
    if ((t & 0x1E00) == kKing && (M & kKing) && v.mineCount[s] >= 3 && h2 > W) return unblock();
    if ((t & 0x1E00) == (kKing | kJack) && V >= kTen && V > W) return cheap;
    // The tricks are counted: a sure winner over the card led is taken now.
    const int winner = CheapestAbove(M, std::max(W, HighestBit(v.unseen[s])));
    if (winner != 0) return winner;
    return cashOrRunCard();
  }
  if (v.visibleCount[s] == 1 && (t & 0x1C00) == (kAce | kQueen) && V >= kJack &&
      (mineWord() & kFlagTricksCounted) == 0 && W != kKing) {  // 5
    for (Suit x = 0; x < 4; ++x) {
      if (x == s || IsTrump(v, x)) continue;
      const int l = plan.suits[x].losers;
      if (l != 0 && l + 2 > 2 * v.visibleCount[x]) return cheap;
    }
  }
  if ((t & 0x1C00) == (kAce | kQueen) && (M & 0x1C00) == (kAce | kQueen) &&
      v.visibleCount[s] <= 1 && W < kQueen && (mineWord() & kFlagTricksCounted) == 0 &&
      ((mineWord() & kFlagCanLeadTrumps) || v.trump == kNotrump || v.visibleCount[v.trump] == 0) &&
      v.unseenCount[s] >= 2) {
    return kQueen;  // 6: the finesse
  }
  if (v.mineCount[s] == 2 && v.visibleCount[s] >= 3 && t >= 0x1C00 && M >= kJack &&
      (V & kTen) == 0) {
    return hi;  // 7
  }
  if (t < 0x1800 && (M & 0x1E00) >= 0x1400 && W != kKing) {  // 8
    for (Suit x = 0; x < 4; ++x) {
      if (x == s || IsTrump(v, x)) continue;
      const SuitAnalysis& b = plan.suits[x];
      if (b.topWinnersBeyondShort == 0 || b.needsHonourDrivenOut != 0) continue;
      if (v.mineCount[x] > v.visibleCount[x]) return kAce;
      bool entryFromVisible = false;
      for (const SuitAnalysis& e : plan.suits)
        entryFromVisible = entryFromVisible || e.entryFromVisible > 0;
      if (v.visibleCount[x] > v.mineCount[x] && entryFromVisible) return kAce;
    }
    if (v.unseenCount[s] + v.visibleCount[s] + v.mineCount[s] < 12 || v.visibleCount[s] < 2) {
      return kAce;
    }
    return touching(h2) ? cheap : h2;
  }
  if (CrossingBlocked(v, s, M, V)) {  // 9
    if (a().losers == 0) return cashOrRunCard();
  } else {
    if (t == (kAce | kQueen) && (M & 0x1E00) == kQueen) return hi;
    if (a().longLength == a().sureTricks) return cashOrRunCard();
  }
  if (v.mineCount[s] == 2 && v.visibleCount[s] >= 3 && t == (kKing | kQueen) && M >= kQueen) {
    return hi;  // 10
  }
  if (h2 > W && !touching(h2) && v.visibleCount[s] > 0 && LowestCard(V) < h2) {  // 11
    const bool bothAboveUnseen = (v.unseen[s] & (h2 << 1)) && (v.unseen[s] & (h2 << 2));
    if (!(contractPressure() >= 7 && bothAboveUnseen)) return h2;
  }
  if (touching(hi)) return cheap;                          // 12
  if ((M & (W << 1)) && (M & (W >> 1))) return unblock();  // 13
  if (W >= kQueen) return holdUp() ? lo : unblock();       // 14
  if (W == kJack) {                                        // 15
    if (CheapestAbove(M, kJack) != kAce) return unblock();
    if (V < kJack) return holdUp() ? lo : unblock();
  }
  if ((M & kAce) && contractPressure() >= 7) return hi;  // 16
  // With nine cards of a side suit between the hands the lead is short: the ace ducked now may
  // be ruffed later.
  if ((M & kAce) && v.trump != kNotrump && !IsTrump(v, s) &&
      v.mineCount[s] + v.visibleCount[s] >= 9)
    return kAce;
  if (hi == kJack && (t & 0x1C00) == (kAce | kKing)) return kJack;
  return cheap;
}

int Follow::thirdHand() {
  int& code = c.trickPlan;
  const int unseen = v.unseen[s];
  if (code == kPlanNone) {
    if (W >= kQueen) {
      code = kPlanHonourLead;
    } else if (v.winningSeat == v.right) {
      code = (M & 0x1C00) == (kAce | kQueen) && (unseen & kKing) ? kPlanFinesse : kPlanLow;
    } else if (HighestBit(unseen) < W) {
      code = kPlanCash;
    } else if ((M & 0x1C00) == (kAce | kQueen)) {
      code = W < kJack ? kPlanFinesse : kPlanHonourLead;
    } else {
      code = kPlanLow;
    }
  }
  const bool leftOut = k.shownOut[v.left][s];
  const bool rightOut = k.shownOut[v.right][s];
  const LayoutOdds& odds = c.odds;
  // A cash that a defender has beaten, or can still beat, is played as a plain lead, and so is
  // an "honour" lead of a spot card: neither can be left to win by itself.
  const bool cashStands = PartnerIsWinning(v) && HighestBit(unseen) < W;
  // Partner's honour is let run as a finesse when only one card out lies above it, or when the
  // card below it is ours, so that losing to a higher card promotes it.
  const int aboveLed = unseen & ~((W << 1) - 1);
  const bool backed = (V & (W >> 1)) != 0 || (M & (W >> 1)) != 0;
  const bool runsAlone = PartnerIsWinning(v) && !backed && CountHolding(aboveLed) >= 2;
  const bool honourStands = (W >= kTen && !runsAlone) || HighestBit(unseen) < W;
  const bool plain =
      (code == kPlanCash && !cashStands) || (code == kPlanHonourLead && !honourStands);
  static constexpr std::array<std::string_view, 7> kPlanNames{
      "none", "cash", "honour lead", "low", "finesse", "ruff", "duck"};
  const int followed = plain ? static_cast<int>(kPlanLow) : code;
  v.detail = followed >= 0 && followed < 7 ? kPlanNames[static_cast<std::size_t>(followed)] : "";
  switch (followed) {
    case kPlanCash:
      return overtakeToRun() ? cheapestAboveOrLow() : lo;
    case kPlanHonourLead:
      return unblock();
    case kPlanLow:
      if (!leftOut && (!odds.built || odds.leftHoldsNone(s) <= 0.99)) {
        return addsNothingToPartner(hi) ? lo : hi;
      }
      if (v.visibleCount[s] > 0) return unblock();
      return cheapestAboveOrLow();
    case kPlanFinesse:
    case kPlanDuck: {
      if (rightOut || (odds.built && odds.leftHoldsAll(s, v.unseenCount[s]) > 0.99)) return hi;
      if (leftOut || (odds.built && odds.leftHoldsNone(s) > 0.99)) return unblock();
      const int below = HighestBelow(unseen, hi);
      int card = below == 0 ? 0 : HighestBelow(M, below);
      if (card == 0 || card < W) card = hi;
      if (W < kTen && v.visibleCount[s] >= 2 && v.unseenCount[s] >= 4 &&
          (visibleWord() & kFlagEntryFound) && (M & kTopFive) == (kAce | kQueen | kTen)) {
        card = kTen;
      }
      // No card still out lies between partner's winning card and ours: ours adds nothing.
      const int between = card > W ? unseen & (card - 1) & ~((W << 1) - 1) : 0;
      const bool nothingBetween = between == 0;
      if (PartnerIsWinning(v) && code == kPlanFinesse && nothingBetween) card = lo;
      return card;
    }
    default:
      // The lead was meant for a ruff but this hand must follow: win cheaply if a defender is
      // winning, otherwise the lowest.
      return PartnerIsWinning(v) ? lo : cheapestAboveOrLow();
  }
}

int Follow::fourthHand() {
  analyse();
  if (holdUp()) return lo;
  const int u = v.unseenCount[s];
  if (v.visibleCount[s] >= v.mineCount[s] && TopSequenceLength(V | W | M) >= u + 2 &&
      PartnerIsWinning(v) && HighestCard(V) < RankFromBottom(M, 2)) {
    return hi;
  }
  if (v.visibleCount[s] == 0 && PartnerIsWinning(v)) {
    if (TopSequenceLength(M) >= u + 1 || TopSequenceLength(M | W) >= u + 2) {
      return cheapestAboveOrLow();
    }
  }
  return unblock();
}

// ---------------------------------------------------------------------------------------------
// Void in the suit led

int LowestTrumpAbove(const PlayView& v, int card) { return CheapestAbove(v.mine[v.trump], card); }

// The defender still to play after this hand may be void in the suit led and hold a trump.
bool LeftMayRuff(const DeclarerContext& c) {
  const PlayView& v = c.v;
  const PlayKnowledge& k = c.k;
  const Suit s = v.suitLed;
  const bool leftMayBeVoid = k.shownOut[v.left][s] ||
                             v.unseenCount[s] <= k.knownLength[v.right][s] ||
                             (c.odds.built && c.odds.leftHoldsNone(s) > 0.99);
  return leftMayBeVoid && k.knownLength[v.left][s] == 0 && !k.shownOut[v.left][v.trump];
}

// Two of this hand's trumps beat every trump still out: one can ruff and the other still
// holds the defence's trumps.
bool TwoMasterTrumps(const PlayView& v) {
  const int out = HighestCard(v.unseen[v.trump]);
  return v.unseenCount[v.trump] > 0 && SecondHighest(v.mine[v.trump]) > out;
}

// The trump to ruff with: low, unless the defender still to play may over-ruff; then high
// enough to beat every trump that defender can hold. When no such trump exists, the cheapest
// trump that wins, else the lowest.
int RuffingTrump(const DeclarerContext& c) {
  const PlayView& v = c.v;
  const Suit tr = v.trump;
  const int mine = v.mine[tr];
  const int lowest = LowestCard(mine);
  const int winning = v.winningSuit == tr ? v.winningCard : 0;
  const int cheapestWinner = winning ? LowestTrumpAbove(v, winning) : lowest;
  const bool leftStillToPlay = v.cardsInTrick < 3;
  if (!leftStillToPlay) return cheapestWinner ? cheapestWinner : lowest;
  if (!LeftMayRuff(c)) return cheapestWinner ? cheapestWinner : lowest;
  const int n = std::min((c.plan.suits[tr].longestDefender + 1) / 2, v.unseenCount[tr]);
  if (n == 0) return cheapestWinner ? cheapestWinner : lowest;
  const int above = LowestTrumpAbove(v, HighestCard(v.unseen[tr]));
  if (above != 0 && above > winning) return above;
  return cheapestWinner ? cheapestWinner : lowest;
}

bool ShouldRuff(const DeclarerContext& c) {
  const PlayView& v = c.v;
  const PlayKnowledge& k = c.k;
  if (v.trump == kNotrump || v.mineCount[v.trump] == 0) return false;
  const Suit tr = v.trump, s = v.suitLed;
  if (v.winningSuit == tr) {
    if (PartnerIsWinning(v)) return false;
    return HighestCard(v.mine[tr]) > v.winningCard;
  }
  switch (v.cardsInTrick) {
    case 1:
      // The other hand's master stands unless the defender after us ruffs it.
      if (v.visible[s] & kAce) return LeftMayRuff(c) && TwoMasterTrumps(v);
      // Leave the ruff to the shorter trump hand, when that hand has a trump to ruff with.
      if (v.visibleCount[s] == 0 && v.visibleCount[tr] > 0 &&
          v.visibleCount[tr] < v.mineCount[tr]) {
        return false;
      }
      return true;
    case 2:
      if (PartnerIsWinning(v) &&
          (HighestCard(v.unseen[s]) < v.winningCard || k.shownOut[v.left][s])) {
        return false;
      }
      return true;
    default:
      return !PartnerIsWinning(v);
  }
}

// How much keeping a suit whole is worth, judged by what the analysis loses when its lowest
// card goes. The losses rank in this order: a stopper (the suit the defence could run), then
// sure tricks, then tricks to come and losers, then entries; each has two bands of 16 (two
// half-tricks or more, then one), the worst first; nothing lost rates 144 and more, longer
// suits first. Trumps are kept for ruffing whatever the analysis says.
constexpr int kDiscardBand = 16;
constexpr int kDiscardFree = 9 * kDiscardBand;
constexpr int kTrumpDiscard = kDiscardBand;

int DiscardBand(int stopperLost, int sureLost, int tricksLost, int entriesLost) {
  const std::array<int, 4> losses{stopperLost, sureLost, tricksLost, entriesLost};
  for (std::size_t i = 0; i < losses.size(); ++i) {
    if (losses[i] >= 2) return kDiscardBand * static_cast<int>(2 * i + 1);
    if (losses[i] == 1) return kDiscardBand * static_cast<int>(2 * i + 2);
  }
  return kDiscardFree;
}

int DiscardRating(const DeclarerContext& c, Suit s) {
  const PlayView& v = c.v;
  if (IsTrump(v, s)) return kTrumpDiscard;
  const SuitAnalysis& before = c.plan.suits[s];
  PlayView trial = v;
  trial.mine[s] &= ~LowestCard(trial.mine[s]);
  --trial.mineCount[s];
  // The whole plan is analysed again on copies, so the plan words the trial writes stay there.
  DeclarerPlan trialPlan = c.plan;
  AnalyseAllSuits(trial, c.k, c.odds, trialPlan);
  const SuitAnalysis& after = trialPlan.suits[s];
  const auto drop = [](int was, int is) { return std::max(was - is, 0); };
  // While our side holds a trump, trumps stop the defence from running a side suit: the
  // stopper a discard gives up counts only in notrump or once our trumps are gone.
  const bool trumpsStop = v.trump != kNotrump && v.mineCount[v.trump] + v.visibleCount[v.trump] > 0;
  const int band =
      DiscardBand(trumpsStop ? 0 : drop(before.stopperValue, after.stopperValue),
                  drop(before.sureTricks, after.sureTricks),
                  drop(before.totalTricks, after.totalTricks) + drop(after.losers, before.losers),
                  drop(before.entryFromMine + before.entryFromVisible,
                       after.entryFromMine + after.entryFromVisible));
  return band == kDiscardFree ? kDiscardFree + v.mineCount[s] : band;
}

int Discard(DeclarerContext& c) {
  const PlayView& v = c.v;
  Suit best = kNoSuit;
  int bestScore = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (v.mineCount[s] == 0) continue;
    const int score = DiscardRating(c, s) - RankIndexOf(LowestCard(v.mine[s]));
    if (best == kNoSuit || score > bestScore) {
      best = s;
      bestScore = score;
    }
  }
  c.v.chosenSuit = best;
  c.v.chosenCard = best == kNoSuit ? 0 : LowestCard(v.mine[best]);
  return c.trickPlan;
}

}  // namespace

int ChooseDeclarerFollow(DeclarerContext& c) {
  PlayView& v = c.v;
  const Suit s = v.suitLed;
  if (v.mineCount[s] == 0) {
    const bool canRuff = v.trump != kNotrump && v.mineCount[v.trump] > 0;
    if (canRuff && c.trickPlan == kPlanRuff && v.winningSuit != v.trump) {
      v.rule = "ruff as planned";
      v.chosenSuit = v.trump;
      v.chosenCard = LowestCard(v.mine[v.trump]);
      return c.trickPlan;
    }
    AnalyseAllSuits(v, c.k, c.odds, c.plan);
    if (ShouldRuff(c)) {
      v.rule = "ruff";
      v.chosenSuit = v.trump;
      v.chosenCard = RuffingTrump(c);
      return c.trickPlan;
    }
    v.rule = "discard";
    return Discard(c);
  }
  Follow f(c);
  if (v.mineCount[s] == 1 || f.ruffed() || f.hi < f.W) {
    v.rule = "singleton, ruffed or beaten";
    f.play(f.lo);
    return c.trickPlan;
  }
  // The follow rules read the plan words as the whole analysis leaves them.
  AnalyseAllSuits(v, c.k, c.odds, c.plan);
  int card = f.lo;
  switch (v.cardsInTrick) {
    case 1:
      v.rule = "second hand";
      card = f.keepSureWinner(f.secondHand());
      break;
    case 2:
      v.rule = "third hand";
      card = f.thirdHand();
      break;
    default:
      v.rule = "fourth hand";
      card = f.fourthHand();
      break;
  }
  f.play(card);
  return c.trickPlan;
}

}  // namespace vexor
