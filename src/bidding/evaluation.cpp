/*
 * Rates a hand from per-suit bit masks in which a higher card is a higher bit, so plain number
 * comparisons rank holdings of equal length. The per-suit functions give points, stoppers and
 * tricks in halves; EvaluateHandWith fills these in suit by suit, then derives the bidding points
 * from them and from what the auction has shown, and adds up the totals. That order matters
 * because the bidding points read the suit figures. EvaluateHand is the route during an auction
 * and refreshes the interpretation in the state first, while a standalone evaluation passes no
 * auction and so counts nothing for partner.
 */
#include "bidding/evaluation.hpp"

#include <algorithm>

#include "bidding/interpretation.hpp"
#include "bidding/state.hpp"

namespace vexor {

namespace {

struct TrickEntry {
  int threshold;  // a holding of the group's length
  int halves;
};

// Playing tricks per holding, grouped by length 0 to 13, thresholds ascending in each group.
// Each group starts with the lowest holding of its length, so a holding of that length never
// lies below its group.
constexpr std::array<TrickEntry, 138> kPlayingTrickTable = {{
    // 0 cards
    {0x0, 0},
    // 1 card
    {0x1, 0},
    {0x1000, 2},
    // 2 cards
    {0x3, 0},
    {0x801, 1},
    {0xC00, 2},
    {0x1400, 3},
    {0x1800, 4},
    // 3 cards
    {0x7, 0},
    {0x680, 1},
    {0x700, 2},
    {0x803, 1},
    {0xB00, 2},
    {0xE00, 4},
    {0x1003, 2},
    {0x1401, 3},
    {0x1600, 4},
    {0x1A00, 5},
    {0x1C00, 6},
    // 4 cards
    {0xF, 0},
    {0x3A0, 1},
    {0x3C0, 2},
    {0x407, 0},
    {0x5A0, 1},
    {0x5C0, 2},
    {0x603, 0},
    {0x681, 1},
    {0x6C0, 2},
    {0x740, 3},
    {0x780, 4},
    {0x807, 1},
    {0x9C0, 2},
    {0xA03, 1},
    {0xAC0, 2},
    {0xB40, 3},
    {0xB80, 4},
    {0xC03, 2},
    {0xD01, 3},
    {0xD80, 4},
    {0xE80, 5},
    {0xF00, 6},
    {0x1007, 2},
    {0x1340, 3},
    {0x1380, 4},
    {0x1403, 3},
    {0x1580, 4},
    {0x1700, 6},
    {0x1803, 4},
    {0x1A01, 5},
    {0x1B00, 6},
    {0x1D00, 7},
    {0x1E00, 8},
    // 5 cards
    {0x1F, 2},
    {0x3A1, 3},
    {0x3C1, 4},
    {0x40F, 2},
    {0x5A1, 3},
    {0x5C1, 4},
    {0x607, 2},
    {0x683, 3},
    {0x6C1, 4},
    {0x741, 5},
    {0x781, 6},
    {0x80F, 3},
    {0x9C1, 4},
    {0xA07, 3},
    {0xAC1, 4},
    {0xB41, 5},
    {0xB81, 6},
    {0xC07, 4},
    {0xD03, 5},
    {0xD81, 6},
    {0xE81, 7},
    {0xF01, 8},
    {0x100F, 4},
    {0x1341, 5},
    {0x1381, 6},
    {0x1407, 5},
    {0x1581, 6},
    {0x1701, 8},
    {0x1807, 6},
    {0x1A03, 7},
    {0x1B01, 8},
    {0x1D01, 9},
    {0x1E01, 10},
    // 6 cards
    {0x3F, 4},
    {0x3A3, 6},
    {0x41F, 4},
    {0x5A3, 6},
    {0x60F, 4},
    {0x687, 6},
    {0x743, 8},
    {0x81F, 5},
    {0x9A3, 6},
    {0xA0F, 5},
    {0xAA3, 6},
    {0xB43, 8},
    {0xC0F, 6},
    {0xD07, 8},
    {0xE83, 10},
    {0x101F, 6},
    {0x1343, 8},
    {0x140F, 7},
    {0x1583, 8},
    {0x1683, 10},
    {0x180F, 8},
    {0x1A07, 10},
    {0x1D03, 12},
    // 7 cards
    {0x7F, 8},
    {0x68F, 9},
    {0x70F, 10},
    {0x83F, 9},
    {0xB0F, 10},
    {0xE0F, 12},
    {0x103F, 10},
    {0x141F, 11},
    {0x160F, 12},
    {0x1A0F, 13},
    {0x1C0F, 14},
    // 8 cards
    {0xFF, 10},
    {0x69F, 12},
    {0xD1F, 14},
    {0x107F, 12},
    {0x143F, 14},
    {0x1A1F, 16},
    // 9 cards
    {0x1FF, 14},
    {0x8FF, 15},
    {0xC7F, 16},
    {0x147F, 17},
    {0x187F, 18},
    // 10 cards
    {0x3FF, 16},
    {0x9FF, 18},
    {0x14FF, 20},
    // 11 cards
    {0x7FF, 20},
    {0x13FF, 22},
    // 12 cards
    {0xFFF, 22},
    {0x17FF, 24},
    // 13 cards
    {0x1FFF, 26},
}};

// Index of the last entry of each length's group.
constexpr std::array<int, 14> kLastEntryOfLength = {0,   2,   7,   18,  51,  84,  107,
                                                    118, 124, 129, 132, 134, 136, 137};

// Checks at compile time what the lookup relies on: each length's group opens with the lowest
// holding of that length (three cards: binary 111, 0x7), every threshold has the right number of
// cards, thresholds rise strictly, and the last group ends exactly at the table's end. Adding or
// removing a row means shifting kLastEntryOfLength from that length on, or the build stops here.
constexpr bool TrickTableIsWellFormed() {
  int first = 0;
  for (int length = 0; length <= 13; ++length) {
    const int last = kLastEntryOfLength[length];
    if (kPlayingTrickTable[first].threshold != (1 << length) - 1) return false;
    for (int i = first; i <= last; ++i) {
      if (CountHolding(kPlayingTrickTable[i].threshold) != length) return false;
      if (i > first && kPlayingTrickTable[i].threshold <= kPlayingTrickTable[i - 1].threshold)
        return false;
    }
    first = last + 1;
  }
  return first == static_cast<int>(kPlayingTrickTable.size());
}
static_assert(TrickTableIsWellFormed());

int FirstEntryOfLength(int length) { return length == 0 ? 0 : kLastEntryOfLength[length - 1] + 1; }

}  // namespace

// Walks down from the strongest entry of the length to the first threshold the holding reaches.
// King-queen doubleton is 0xC00: it is below 0x1800 and 0x1400, meets 0xC00 and earns 2 halves,
// one trick.
int PlayingTricksInSuit(int mask, int length) {
  length = std::clamp(length, 0, 13);
  // A mask of fewer cards than `length` would fall below its group: the walk stops at the
  // group's first entry instead of reading another length's values.
  const int first = FirstEntryOfLength(length);
  int i = kLastEntryOfLength[length];
  while (i > first && mask < kPlayingTrickTable[i].threshold) --i;
  return kPlayingTrickTable[i].halves;
}

// Counts in half tricks, testing from the top down so that each comparison can assume the stronger
// holdings are gone: ace-king-queen 6, ace-king 4, ace-queen 3, then 2 for king-queen or any other
// ace. A king counts 1 half trick when another card guards it; a singleton king gives 0.
int QuickTricksInSuit(int mask, int length) {
  if (mask >= 0x1C00) return 6;
  if (mask >= 0x1800) return 4;
  if (mask >= 0x1400) return 3;
  if (mask >= 0x0C00) return 2;
  if (mask >= 0x0800 && length >= 2) return 1;
  return 0;
}

int DistributionPointsInSuit(int mask, int length) {
  switch (length) {
    case 0:
      return 3;
    case 1:
      // A singleton king, queen or jack gives up one of the two points for shortness, as the
      // honour is already counted in the high-card points; a singleton ace keeps both.
      return (mask & 0x0E00) != 0 ? 1 : 2;
    case 2:
      return mask >= 0x0200 && mask <= 0x0400 ? 0 : 1;
    default:
      return 0;
  }
}

int StopperInSuit(int mask, int length) {
  switch (length) {
    case 0:
      return 0;
    case 1:
      return mask >= kAceBit ? 1 : 0;
    case 2:
      return mask >= 0x1400 ? 3 : mask >= 0x0800 ? 2 : mask >= 0x0400 ? 1 : 0;
    case 3:
      return mask >= 0x1300 ? 3 : mask >= 0x0400 ? 2 : mask >= 0x0200 ? 1 : 0;
    default:
      // The second range is for king-queen-ten or better without the ace. It needs its upper
      // bound: ace and three small cards, 0x1007, is also above 0x0D00 but should fall through to
      // 2. With four or more cards even a suit of small ones rates 1.
      if (mask >= 0x1200 || (mask < 0x1000 && mask >= 0x0D00)) return 3;
      return mask >= 0x0300 ? 2 : 1;
  }
}

int HighCardPointsInSuit(int mask) {
  return ((mask >> 12) & 1) * 4 + ((mask >> 11) & 1) * 3 + ((mask >> 10) & 1) * 2 +
         ((mask >> 9) & 1);
}

namespace {

int Sum(const std::array<int, 4>& v) { return v[0] + v[1] + v[2] + v[3]; }

void FindLongestShortestAndMajor(const CardSet& hand, HandEvaluation& ev) {
  ev.longestLength = ev.shortestLength = ev.longerMajorLength = hand.count[kSpades];
  ev.longestSuit = ev.shortestSuit = ev.longerMajor = kSpades;
  // Ties keep the higher-ranking suit, so the scan runs downwards and needs strictly more.
  for (Suit s = kHearts; s >= kClubs; --s) {
    const int c = hand.count[s];
    if (c > ev.longestLength) {
      ev.longestSuit = s;
      ev.longestLength = c;
    }
    if (c < ev.shortestLength) {
      ev.shortestSuit = s;
      ev.shortestLength = c;
    }
    if (s == kHearts && c > hand.count[kSpades]) {
      ev.longerMajor = kHearts;
      ev.longerMajorLength = c;
    }
  }
}

// What the partnership's calls say about the fit in each suit.
struct FitFacts {
  std::array<int, 4> partnerMin{};  // P(s): partner's shown minimum length
  std::array<int, 4> own{};         // M(s)
  std::array<int, 4> combined{};    // L(s) = P(s) + M(s)
  std::array<bool, 4> ownSuit{};
};

// Gathers the lengths and decides whose suit each one is. With no inference partner's minimum is
// 0, so the combined length is just the hand's own.
FitFacts ReadFits(const CardSet& hand, const EvaluationFacts& facts) {
  FitFacts fit;
  const Seat seat = facts.seat & 3;
  const Seat partner = PartnerOf(seat);
  for (Suit s = 0; s < 4; ++s) {
    fit.own[s] = hand.count[s];
    fit.partnerMin[s] =
        facts.inference ? std::max(0, facts.inference->hands[partner].suitMin[s]) : 0;
    fit.combined[s] = fit.partnerMin[s] + fit.own[s];
    Seat firstNamer = kNoSeat;
    if (facts.auction && facts.inference) {
      const int calls = std::clamp(facts.auction->count, 0, kMaxCalls);
      // Stops at the first call by either partner whose recorded suit is s, so a suit that partner
      // named first stays partner's even after this seat raises it. The suit comes from the
      // interpretation of the call, not from the strain that was bid.
      for (int i = 0; i < calls && firstNamer == kNoSeat; ++i) {
        const Seat caller = facts.auction->seatOfPosition(i);
        if (ArePartners(caller, seat) && facts.inference->calls[i].suit == s) firstNamer = caller;
      }
    }
    const bool ownShowsFour = facts.inference && facts.inference->hands[seat].suitMin[s] >= 4;
    // A suit neither partner has named still counts as the seat's own once its calls have shown
    // four cards there.
    fit.ownSuit[s] = firstNamer == seat || (firstNamer == kNoSeat && ownShowsFour);
  }
  return fit;
}

// Collects extra points for fit and shape, then caps each suit at its combined length less eight.
// The cap has to wait until the main loop is over, because a pass for one suit also adds to the
// others. Four cards opposite five shown, with a side void: shortness gives 2, the cap is 9 - 8 =
// 1, so the suit scores 1.
std::array<int, 4> BiddingPoints(const HandEvaluation& ev, const FitFacts& fit) {
  const auto& P = fit.partnerMin;
  const auto& M = fit.own;
  const auto& L = fit.combined;
  std::array<int, 4> bp{};
  const bool fitElsewhere = std::any_of(L.begin(), L.end(), [](int l) { return l >= 8; }) ||
                            std::any_of(M.begin(), M.end(), [](int m) { return m >= 6; });
  for (Suit s = 0; s < 4; ++s) {
    if (fit.ownSuit[s]) {
      if (L[s] >= 9) bp[s] += L[s] - 8;
    } else if (P[s] >= 4) {
      if (M[s] >= 5 || (M[s] == 4 && P[s] >= 5)) {
        // Shortness counts once trumps are agreed in partner's suit.
        for (Suit k = 0; k < 4; ++k) {
          if (M[k] <= 1) bp[s] += 2 - M[k];
        }
      } else if (!fitElsewhere) {
        bp[s] -= ev.distribution[s];
      }
    }
    if (L[s] >= 8) {
      // Adds to whatever the suit has earned so far. An own suit of eleven combined cards gets 11
      // - 8 = 3 above and 11 - 9 = 2 here; the cap then cuts 5 back to 3.
      if (L[s] >= 11) bp[s] += L[s] - 9;
      for (Suit k = 0; k < 4; ++k) {
        if (k == s) continue;
        // Playing tricks are in halves, so equality with twice the length means every card of the
        // suit is a trick. A five-card suit then adds 10 - 9 = 1, though the cap lets it count
        // only if the combined length is nine or more.
        if (ev.playingTricks[k] == 2 * M[k] && M[k] >= 5) {
          bp[k] += 2 * M[k] - 9;  // a solid side suit
        } else if (L[k] >= 8) {
          bp[k] += 2 * L[k] - 15;
        }
      }
    }
  }
  // Only a combined holding of nine or more earns points, at most one per card beyond eight.
  for (Suit s = 0; s < 4; ++s) bp[s] = std::max(0, std::min(bp[s], std::max(0, L[s] - 8)));
  return bp;
}

}  // namespace

HandEvaluation EvaluateHandWith(const CardSet& hand, const EvaluationFacts& facts) {
  HandEvaluation ev;
  FindLongestShortestAndMajor(hand, ev);
  for (Suit s = 0; s < 4; ++s) {
    const int m = hand.mask[s];
    const int n = hand.count[s];
    ev.hcp[s] = HighCardPointsInSuit(m);
    ev.quickTricks[s] = QuickTricksInSuit(m, n);
    ev.playingTricks[s] = PlayingTricksInSuit(m, n);
    ev.distribution[s] = DistributionPointsInSuit(m, n);
    ev.stopper[s] = StopperInSuit(m, n);
  }
  // The aggressiveness goes into the total alone, leaving the suit figures untouched, and reaches
  // totalPoints through it.
  ev.hcpTotal = Sum(ev.hcp) + facts.aggressiveness;
  ev.quickTricksTotal = Sum(ev.quickTricks);
  ev.playingTricksTotal = Sum(ev.playingTricks);
  ev.distributionTotal = Sum(ev.distribution);
  ev.biddingPoints = BiddingPoints(ev, ReadFits(hand, facts));
  ev.biddingPointsTotal = Sum(ev.biddingPoints);
  ev.totalPoints = ev.biddingPointsTotal + ev.distributionTotal + ev.hcpTotal;
  return ev;
}

// With no auction and no partner, bidding points arise only from a suit of eleven cards or more:
// eleven give 11 - 9 = 2.
HandEvaluation EvaluateStandaloneHand(const CardSet& hand) { return EvaluateHandWith(hand, {}); }

// Lets a shapely hand qualify on tricks when its points are low: nine playing tricks are 18
// halves, and 3 * 18 / 2 - 4 = 23. Odd counts round down, so 15 halves give 22 - 4 = 18.
int DealStrength(const HandEvaluation& evaluation) {
  return std::max(evaluation.totalPoints, (3 * evaluation.playingTricksTotal) / 2 - 4);
}

int DealStrength(const CardSet& hand) { return DealStrength(EvaluateStandaloneHand(hand)); }

// The interpretation must run first: the facts point into the state's inference, and stale
// contents there would give wrong fits.
void EvaluateHand(BiddingState& state, const CardSet& hand) {
  InterpretAuction(state);
  const EvaluationFacts facts{state.seatToAct(), &state.input.auction, &state.inference,
                              state.ownSettings().aggressiveness};
  state.evaluation = EvaluateHandWith(hand, facts);
}

// Five rows of five figures and the closing total fill the 26 slots exactly; one more put would
// write past the array. Figures outside a signed byte are pinned to its limits instead of
// wrapping.
HandEvaluationReport MakeHandEvaluationReport(const HandEvaluation& ev) {
  HandEvaluationReport report;
  std::size_t i = 0;
  const auto put = [&](int v) {
    report.values[i++] = static_cast<std::int8_t>(std::clamp(v, -128, 127));
  };
  const auto row = [&](const std::array<int, 4>& perSuit, int total) {
    for (int v : perSuit) put(v);
    put(total);
  };
  row(ev.hcp, ev.hcpTotal);
  row(ev.distribution, ev.distributionTotal);
  row(ev.biddingPoints, ev.biddingPointsTotal);
  row(ev.quickTricks, ev.quickTricksTotal);
  row(ev.playingTricks, ev.playingTricksTotal);
  put(ev.totalPoints);
  return report;
}

HandEvaluationReport GetHandEvaluationReport(BiddingState& state) {
  // A copy, because EvaluateHand passes the same state on to be modified before it reads the hand.
  const CardSet hand = state.input.hand;
  EvaluateHand(state, hand);
  return MakeHandEvaluationReport(state.evaluation);
}

std::string HalfTrickText(int halves) {
  // One half is handled apart, since the general path would print "0 1/2". Three halves become "1
  // 1/2" and zero becomes "0".
  if (halves == 1) return "1/2";
  std::string text = std::to_string(halves / 2);
  if (halves % 2 != 0) text += " 1/2";
  return text;
}

}  // namespace vexor
