// Quick tricks: winners the side on lead can cash from the top, before the opponents gain
// the lead.

#include "play/solver/search.hpp"

#include <algorithm>

namespace vexor::solver {

// Tricks `seat` can cash from the top when on lead, keeping the lead throughout: first its
// top trumps (all its trumps when that draws every other trump), then side-suit winners that no
// remaining opponent trump can ruff. A long suit's low cards count only when every other hand
// is out of the suit by then, so that partner is never forced to overtake. Stops counting
// once it has `enough`, so that the proof names no more ranks than it needs.
int SearchEngine::handQuickTricks(int seat, int enough, CardMask& relevant) const {
  const CardMask alive = AllCards(hand_);
  const int lho = (seat + 1) & 3;
  const int rho = (seat + 3) & 3;
  const int partner = seat ^ 2;
  int total = 0;
  bool lhoRuffs = false;
  bool rhoRuffs = false;
  if (trump_ != kNotrump) {
    const unsigned mine = SuitBits(hand_[seat], trump_);
    const unsigned others = SuitBits(alive, trump_) & ~mine;
    const unsigned run = TopRun(mine, others);
    const int w = CountBits(run);
    const int lhoLen = CountSuit(hand_[lho], trump_);
    const int rhoLen = CountSuit(hand_[rho], trump_);
    const int partnerLen = CountSuit(hand_[partner], trump_);
    if (others != 0 && w > 0) relevant |= FromSuitBits(run & (~run + 1), trump_);
    if (lhoLen <= w && rhoLen <= w && partnerLen <= w) {
      total += CountBits(mine);
    } else {
      total += w;
      lhoRuffs = lhoLen > w;
      rhoRuffs = rhoLen > w;
    }
    if (total >= enough) return total;
  }
  for (int s = 0; s < 4; ++s) {
    if (s == trump_) continue;
    const unsigned mine = SuitBits(hand_[seat], s);
    if (mine == 0) continue;
    const unsigned others = SuitBits(alive, s) & ~mine;
    const unsigned run = TopRun(mine, others);
    const int w = CountBits(run);
    if (w == 0) continue;
    int tricks = 0;
    const int lhoLen = CountSuit(hand_[lho], s);
    const int rhoLen = CountSuit(hand_[rho], s);
    if (!lhoRuffs && !rhoRuffs) {
      const int partnerLen = CountSuit(hand_[partner], s);
      tricks = (lhoLen <= w && rhoLen <= w && partnerLen <= w) ? CountBits(mine) : w;
    } else {
      int safe = w;
      if (lhoRuffs) safe = std::min(safe, lhoLen);
      if (rhoRuffs) safe = std::min(safe, rhoLen);
      tricks = safe;
    }
    if (tricks > 0) {
      total += tricks;
      if (others != 0) relevant |= FromSuitBits(run & (~run + 1), s);
      if (total >= enough) return total;
    }
  }
  return total;
}

// Sure tricks for the leader's side: the leader's own cashing tricks, or partner's after a lead
// to partner's top card in a suit the opponents cannot ruff on the way.
int SearchEngine::quickTricks(int leader, int tricksLeft, int enough, CardMask& relevant) const {
  const int partner = leader ^ 2;
  const int lho = (leader + 1) & 3;
  const int rho = (leader + 3) & 3;
  const CardMask alive = AllCards(hand_);
  relevant = 0;
  int trumpTricks = 0;
  CardMask trumpRelevant = 0;
  int countedSuit = -1;
  if (trump_ != kNotrump && CountSuit(hand_[lho] | hand_[rho], trump_) > 0) {
    const unsigned mine = SuitBits(hand_[leader], trump_);
    const unsigned others = SuitBits(alive, trump_) & ~mine;
    const unsigned run = TopRun(mine, others);
    const int w = CountBits(run);
    if (CountSuit(hand_[lho], trump_) > w || CountSuit(hand_[rho], trump_) > w) {
      return ruffableQuickTricks(leader, tricksLeft, enough, relevant);
    }
    // The leader draws every opposing trump; from then on nobody can ruff our winners.
    trumpTricks = CountSuit(hand_[partner], trump_) <= w ? CountBits(mine) : w;
    trumpRelevant = FromSuitBits(run & (~run + 1), trump_);
    countedSuit = trump_;
  }
  // No suit gives more than the longer of the side's two holdings, nor, while an opponent
  // still follows, more than the side's cards above all of theirs; none whose top card the
  // opponents hold gives any. Many calls end here, before the runs are worked out.
  {
    const CardMask side = hand_[leader] | hand_[partner];
    const CardMask opponents = hand_[lho] | hand_[rho];
    int most = trumpTricks;
    for (int s = 0; s < 4; ++s) {
      const unsigned ours = SuitBits(side, s);
      const unsigned theirs = SuitBits(opponents, s);
      if (s == countedSuit || ours <= theirs) continue;
      const int longer = std::max(CountSuit(hand_[leader], s), CountSuit(hand_[partner], s));
      const int above = CountBits(TopRun(ours, theirs));
      const int follows = std::max(CountSuit(hand_[lho], s), CountSuit(hand_[rho], s));
      most += above >= follows ? longer : std::min(above, longer);
    }
    if (most < enough) return most;
  }
  // Nobody can ruff: the leader cashes its winners, then (given an entry) partner cashes its.
  // Only one hand holds a suit's top card, so each suit counts for one of them.
  struct Winners {
    int tricks;
    CardMask relevant;  // the lowest card of the run when its ranks matter
    bool partners;
  };
  std::array<Winners, 4> parts{};
  int partCount = 0;
  CardMask entry = 0;       // partner's top card in a suit the leader can lead
  CardMask splitEntry = 0;  // or the lower of two top cards split between the hands
  for (int s = 0; s < 4; ++s) {
    if (s == countedSuit) continue;
    const unsigned a = SuitBits(alive, s);
    if (a == 0) continue;
    const unsigned top = HighestBitOf(a);
    const unsigned mine = SuitBits(hand_[leader], s);
    const unsigned theirs = SuitBits(hand_[partner], s);
    const int cashing = (mine & top) != 0 ? leader : ((theirs & top) != 0 ? partner : -1);
    if (cashing < 0) continue;
    const unsigned holding = cashing == leader ? mine : theirs;
    const unsigned below = a & ~top;
    const unsigned otherHolding = (mine | theirs) & ~holding;
    // (Of two disjoint sets of cards the one with the higher card is the greater number.)
    if (otherHolding > (below ^ otherHolding) && CountBits(mine) >= 2 && CountBits(theirs) >= 2) {
      // The two top cards split between the hands, each with a card to lead to the other:
      // two tricks ending in either hand, or, once the opponents are out, all of the leader's
      // longer holding (partner's short one is gone by then).
      const int mineLength = CountBits(mine);
      const bool runs =
          CountSuit(hand_[lho], s) <= 2 && CountSuit(hand_[rho], s) <= 2 && CountBits(theirs) <= 2;
      const CardMask tops = FromSuitBits(HighestBitOf(below), s);
      parts[static_cast<std::size_t>(partCount++)] = Winners{runs ? mineLength : 2, tops, false};
      if (!runs && splitEntry == 0) splitEntry = tops;
      continue;
    }
    const unsigned others = a & ~holding;
    const unsigned run = TopRun(holding, others);
    const int w = CountBits(run);
    const int other = cashing ^ 2;
    const bool allFall = CountSuit(hand_[lho], s) <= w && CountSuit(hand_[rho], s) <= w &&
                         CountSuit(hand_[other], s) <= w;
    const CardMask runLow = others != 0 ? FromSuitBits(run & (~run + 1), s) : 0;
    parts[static_cast<std::size_t>(partCount++)] =
        Winners{allFall ? CountBits(holding) : w, runLow, cashing == partner};
    if (cashing == partner && mine != 0 && entry == 0) entry = FromSuitBits(top, s);
  }
  if (entry == 0) entry = splitEntry;
  int total = trumpTricks;
  for (int i = 0; i < partCount; ++i) {
    const Winners& p = parts[static_cast<std::size_t>(i)];
    if (!p.partners || entry != 0) total += p.tricks;
  }
  total = std::min(total, tricksLeft);
  if (total < enough) return total;
  // Enough for a cut-off: prove it with as few ranks as will do, so that the proof holds for
  // as many positions as possible. Suits needing no ranks first, then the richest.
  int counted = trumpTricks;
  if (countedSuit >= 0) relevant |= trumpRelevant;
  bool usedPartner = false;
  while (counted < enough) {
    int best = -1;
    for (int i = 0; i < partCount; ++i) {
      const Winners& p = parts[static_cast<std::size_t>(i)];
      if (p.tricks == 0 || (p.partners && entry == 0)) continue;
      if (best < 0) {
        best = i;
        continue;
      }
      const Winners& b = parts[static_cast<std::size_t>(best)];
      const int cost = (p.relevant != 0) + (p.partners && !usedPartner);
      const int bestCost = (b.relevant != 0) + (b.partners && !usedPartner);
      if (cost < bestCost || (cost == bestCost && p.tricks > b.tricks)) best = i;
    }
    if (best < 0) break;
    Winners& chosen = parts[static_cast<std::size_t>(best)];
    counted += chosen.tricks;
    relevant |= chosen.relevant;
    if (chosen.partners && !usedPartner) {
      relevant |= entry;
      usedPartner = true;
    }
    chosen.tricks = 0;
  }
  return total;
}

// With opposing trumps left after the leader's top trumps, one hand cashes what cannot be
// ruffed: the leader, or partner after a lead to its top card that nobody can ruff.
int SearchEngine::ruffableQuickTricks(int leader, int tricksLeft, int enough,
                                      CardMask& relevant) const {
  CardMask own = 0;
  int best = handQuickTricks(leader, enough, own);
  relevant = own;
  if (best >= enough) return std::min(best, tricksLeft);
  const int partner = leader ^ 2;
  const int lho = (leader + 1) & 3;
  const int rho = (leader + 3) & 3;
  const CardMask alive = AllCards(hand_);
  for (int e = 0; e < 4; ++e) {
    if (SuitBits(hand_[leader], e) == 0) continue;
    const unsigned top = HighestBitOf(SuitBits(alive, e));
    if ((SuitBits(hand_[partner], e) & top) == 0) continue;
    if (trump_ != kNotrump && e != trump_) {
      const bool lhoRuffs = CountSuit(hand_[lho], e) == 0 && CountSuit(hand_[lho], trump_) > 0;
      const bool rhoRuffs = CountSuit(hand_[rho], e) == 0 && CountSuit(hand_[rho], trump_) > 0;
      if (lhoRuffs || rhoRuffs) continue;
    }
    CardMask viaPartner = FromSuitBits(top, e);
    const int q = handQuickTricks(partner, enough, viaPartner);
    if (q > best) {
      best = q;
      relevant = viaPartner;
    }
    break;
  }
  return std::min(best, tricksLeft);
}

// After the lead, second hand's side is sure of the trick when its best card of the suit led
// beats the led card and all of third hand's, or when one of them can ruff; either way only
// if third hand cannot ruff.
bool SearchEngine::secondHandTakesTrick(const Trick& trick, int seat, CardMask& relevant) const {
  const int suit = trick.ledSuit;
  const int partner = seat ^ 2;
  const int third = (seat + 1) & 3;
  const bool sideSuit = trump_ != kNotrump && suit != trump_;
  auto ruffs = [&](int hand) {
    return SuitBits(hand_[hand], suit) == 0 && SuitBits(hand_[hand], trump_) != 0;
  };
  if (sideSuit && ruffs(third)) return false;
  if (sideSuit && (ruffs(seat) || ruffs(partner))) {
    relevant = 0;  // the lengths alone decide
    return true;
  }
  const unsigned ours = SuitBits(hand_[seat] | hand_[partner], suit);
  const unsigned top = HighestBitOf(ours);
  if (top < HighestBitOf(SuitBits(trick.winner | hand_[third], suit))) return false;
  relevant = FromSuitBits(top, suit);
  return true;
}

}  // namespace vexor::solver
