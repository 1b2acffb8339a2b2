// Later tricks: tricks the side not on lead is sure to take, whatever the leader does.

#include "play/solver/search.hpp"

#include <algorithm>
#include <array>

namespace vexor::solver {

// The two best trumps, or the second best behind the best: tricks for the leader's opponents
// that the count of their trumps above the leading side's misses. With the two best in both
// their hands, one of them holding another trump, neither can be made to fall under the other:
// two tricks. With the second best guarded and sitting over the leading side's best, or
// guarded with the third best theirs too: one. `relevant` gets the lowest of the top trumps
// the count rests on.
int SearchEngine::splitTopTrumps(int leader, CardMask& relevant) const {
  const unsigned all = SuitBits(AllCards(hand_), trump_);
  const unsigned best = HighestBitOf(all);
  const unsigned second = HighestBitOf(all & ~best);
  if (second == 0) return 0;
  auto holder = [&](unsigned card) {
    for (int seat = 0; seat < 4; ++seat) {
      if ((SuitBits(hand_[seat], trump_) & card) != 0) return seat;
    }
    return -1;
  };
  const int bestSeat = holder(best);
  const int secondSeat = holder(second);
  const int ourSide = SideOf(leader);
  if (SideOf(secondSeat) == ourSide) return 0;
  const int secondLength = CountSuit(hand_[secondSeat], trump_);
  relevant = FromSuitBits(second, trump_);
  if (SideOf(bestSeat) != ourSide) {
    const bool guarded = secondLength >= 2 || CountSuit(hand_[bestSeat], trump_) >= 2;
    return bestSeat != secondSeat && guarded ? 2 : 0;
  }
  if (secondLength < 2) return 0;
  if (secondSeat == ((bestSeat + 1) & 3)) return 1;
  // Or with the third best theirs as well: the best falls on one of the two at most.
  const unsigned third = HighestBitOf(all & ~best & ~second);
  relevant = FromSuitBits(third, trump_);
  return third != 0 && SideOf(holder(third)) != ourSide ? 1 : 0;
}

// Sure tricks for the leader's opponents: trumps above all of the leading side's, held in one
// hand, each take a trick. In notrump (or with no trump left), when they hold the top of every
// suit the leader can lead, whoever of them wins this trick is then on lead with all its
// cashing tricks but the card that won it: the fewest of those over the leader's suits.
// `enough` is how many would settle the question; one needs no more than the top cards.
int SearchEngine::defenceSureTricks(int leader, int enough, CardMask& relevant) const {
  const int lho = (leader + 1) & 3;
  const int rho = (leader + 3) & 3;
  const CardMask alive = AllCards(hand_);
  if (trump_ != kNotrump && SuitBits(alive, trump_) != 0) {
    const unsigned ours = SuitBits(hand_[leader] | hand_[leader ^ 2], trump_);
    const unsigned lhoT = SuitBits(hand_[lho], trump_);
    const unsigned rhoT = SuitBits(hand_[rho], trump_);
    if (ours == 0) return std::max(CountBits(lhoT), CountBits(rhoT));
    const unsigned top = HighestBitOf(ours);
    const unsigned above = ~((top << 1) - 1);
    const int sure = std::max(CountBits(lhoT & above), CountBits(rhoT & above));
    CardMask splitRelevant = 0;
    const int split = splitTopTrumps(leader, splitRelevant);
    if (split > sure) {
      relevant |= splitRelevant;
      return split;
    }
    if (sure > 0) relevant |= FromSuitBits(top, trump_);
    return sure;
  }
  CardMask tops = 0;
  std::array<int, 2> winners{};  // by opponent (lho, rho): 1 when it holds one of the tops
  for (int s = 0; s < 4; ++s) {
    if (SuitBits(hand_[leader], s) == 0) continue;
    const CardMask top = FromSuitBits(HighestBitOf(SuitBits(alive, s)), s);
    if ((hand_[lho] & top) != 0) {
      winners[0] = 1;
    } else if ((hand_[rho] & top) != 0) {
      winners[1] = 1;
    } else {
      return 0;
    }
    tops |= top;
  }
  relevant |= tops;
  if (enough <= 1) return 1;
  int fewest = CountMask(hand_[leader]);
  for (int i = 0; i < 2; ++i) {
    if (winners[static_cast<std::size_t>(i)] != 0) {
      fewest = std::min(fewest, handQuickTricks(i == 0 ? lho : rho, enough, relevant));
    }
  }
  return fewest;
}

// With no trumps left, a side that takes every remaining trick leads every one of them, and
// never in a suit whose top card an opponent still holds: that card would win. In a suit it
// holds the top of, each trick takes a card from each of its hands still holding the suit,
// so there are no more such tricks than its longer holding. When those holdings add up to
// fewer than the tricks left, the leader's side cannot take them all.
bool SearchEngine::leaderSideCannotTakeAll(int leader, int tricksLeft, CardMask& relevant) const {
  const CardMask alive = AllCards(hand_);
  if (trump_ != kNotrump && SuitBits(alive, trump_) != 0) return false;
  const int partner = leader ^ 2;
  const CardMask ours = hand_[leader] | hand_[partner];
  int most = 0;
  CardMask theirTops = 0;
  for (int s = 0; s < 4; ++s) {
    const unsigned a = SuitBits(alive, s);
    if (a == 0) continue;
    const CardMask top = FromSuitBits(HighestBitOf(a), s);
    if ((ours & top) != 0) {
      most += std::max(CountSuit(hand_[leader], s), CountSuit(hand_[partner], s));
    } else {
      // The top card is theirs; its rank matters unless its holder alone has the suit.
      const CardMask holder =
          (hand_[(leader + 1) & 3] & top) != 0 ? hand_[(leader + 1) & 3] : hand_[(leader + 3) & 3];
      if (CountSuit(holder, s) < CountBits(a)) theirTops |= top;
    }
  }
  if (most >= tricksLeft) return false;
  relevant = theirTops;
  return true;
}

}  // namespace vexor::solver
