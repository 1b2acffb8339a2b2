// Move generation and ordering: one card of each group of equivalent cards, the likeliest
// best first, so that alpha-beta cuts off early.

#include "play/solver/search.hpp"

#include <algorithm>

namespace vexor::solver {

namespace {
// The bonus of the lead that last settled a search at the same trick from the same seat
// (measured over many deals: 30 searches a few per cent fewer nodes than 15 or 40).
constexpr int kKillerWeight = 30;

// The cards of a holding above `card` (one bit; 0 for all of them, 1 << 13 for none).
constexpr unsigned Above(unsigned card) {
  return static_cast<unsigned>(kLaneMask) & ~((card << 1) - 1);
}
constexpr unsigned kNoCard = 1u << 13;

}  // namespace

// Following suit, the order needs no weights: the cheapest card that takes the trick for good,
// then the cheapest that takes it until the next hand beats it, then the lowest; only the lowest
// when partner keeps the trick anyway or, playing last, beats everything.
int SearchEngine::followMoves(const Trick& trick, int pos, int seat, Move* moves) const {
  const int suit = trick.ledSuit;
  const unsigned held = SuitBits(hand_[seat], suit);
  const unsigned others = SuitBits(AllCards(hand_) | trick.cards, suit) & ~held;
  int count = 0;
  // Each group of `cards`, lowest first.
  auto addUpward = [&](unsigned cards) {
    while (cards != 0) {
      const unsigned low = cards & (~cards + 1);
      const unsigned above = others & ~(low - 1);
      const unsigned group = above == 0 ? cards : cards & ((above & (~above + 1)) - 1);
      moves[count++] = Move{FromSuitBits(HighestBitOf(group), suit), FromSuitBits(low, suit), 0};
      cards &= ~group;
    }
  };
  const CardMask next = hand_[(seat + 1) & 3];  // partner of the trick's winner-to-be at pos 3
  const unsigned nextFollows = pos < 3 ? SuitBits(next, suit) : 0;
  const bool nextRuffs = pos < 3 && nextFollows == 0 && trump_ != kNotrump && suit != trump_ &&
                         SuitBits(next, trump_) != 0;
  // Our cards above this one the next hand cannot beat: its top card, or every card if it ruffs.
  const unsigned nextBeats = nextRuffs ? kNoCard : HighestBitOf(nextFollows);
  const bool ruffed = SuitOfCard(trick.winner) != suit;
  const unsigned toBeat = ruffed ? kNoCard : SuitBits(trick.winner, suit);
  if (SideOf(trick.winnerSeat) == SideOf(seat)) {
    const bool overtaken =
        ruffed ? nextRuffs && SuitBits(next, trump_) > SuitBits(trick.winner, trump_)
               : nextBeats > toBeat;
    if (!overtaken) {
      addUpward(held);
      return count;
    }
  }
  if (pos == 1) {
    // Partner, last to play, beats the card led and all third hand holds: second hand low.
    const unsigned partners = HighestBitOf(SuitBits(hand_[(seat + 2) & 3], suit));
    if (toBeat != kNoCard && partners > toBeat && partners > nextBeats) {
      addUpward(held);
      return count;
    }
  }
  const unsigned winners = held & Above(toBeat);
  const unsigned sure = winners & Above(std::max(toBeat, nextBeats));
  addUpward(sure);
  addUpward(winners & ~sure);
  addUpward(held & ~winners);
  return count;
}

int SearchEngine::generateMoves(const Trick& trick, int pos, int seat, Move* moves) const {
  const CardMask held = hand_[seat];
  const CardMask alive = AllCards(hand_) | trick.cards;
  int count = 0;
  for (int s = 0; s < 4; ++s) {
    unsigned h = SuitBits(held, s);
    if (h == 0) continue;
    const unsigned others = SuitBits(alive, s) & ~h;
    while (h != 0) {
      // A group runs down from the top card held to just above the next card held elsewhere.
      const unsigned top = HighestBitOf(h);
      const unsigned below = others & (top - 1);
      const unsigned group = below == 0 ? h : h & ~((HighestBitOf(below) << 1) - 1);
      moves[count++] = Move{FromSuitBits(top, s), FromSuitBits(group & (~group + 1), s), 0};
      h &= ~group;
    }
  }
  if (count > 1) {
    if (pos == 0) {
      weighLead(seat, moves, count);
    } else {
      weighVoid(trick, pos, seat, moves, count);
    }
    if (pos == 0) {
      // The lead that last settled a search at this trick, from this seat, often settles its
      // neighbours too.
      const CardMask killer = killer_[static_cast<std::size_t>(&trick - tricks_.data())][seat];
      if ((held & killer) != 0) {
        for (int i = 0; i < count; ++i) {
          if (killer <= moves[i].card && killer >= moves[i].groupLow) {
            moves[i].weight += kKillerWeight;
          }
        }
      }
    }
    // Insertion sort: at most thirteen moves, usually nearly in order.
    for (int i = 1; i < count; ++i) {
      const Move m = moves[i];
      int j = i - 1;
      while (j >= 0 && moves[j].weight < m.weight) {
        moves[j + 1] = moves[j];
        --j;
      }
      moves[j + 1] = m;
    }
  }
  return count;
}

void SearchEngine::weighLead(int seat, Move* moves, int count) const {
  const int partner = seat ^ 2;
  const int lho = (seat + 1) & 3;
  const int rho = (seat + 3) & 3;
  const CardMask alive = AllCards(hand_);
  const int tricksLeft = CountMask(hand_[seat]);
  // The moves come suit by suit: what depends on the suit only is weighed once for it.
  for (int i = 0; i < count;) {
    const int s = SuitOfCard(moves[i].card);
    const unsigned a = SuitBits(alive, s);
    const unsigned top = HighestBitOf(a);
    const unsigned second = HighestBitOf(a & ~top);
    const unsigned mine = SuitBits(hand_[seat], s);
    const unsigned partners = SuitBits(hand_[partner], s);
    const unsigned lhoBits = SuitBits(hand_[lho], s);
    const unsigned rhoBits = SuitBits(hand_[rho], s);
    const bool lhoRuffs =
        trump_ != kNotrump && s != trump_ && lhoBits == 0 && CountSuit(hand_[lho], trump_) > 0;
    const bool rhoRuffs =
        trump_ != kNotrump && s != trump_ && rhoBits == 0 && CountSuit(hand_[rho], trump_) > 0;
    // Suits where the opponents have few choices give small subtrees; a void opponent may
    // throw anything, which costs most. Leading into fourth hand's top cards rarely pays.
    int suitWeight = 0;
    // (Not when that card is a singleton: it falls anyway.)
    if (((top | second) & rhoBits) != 0 && CountBits(rhoBits) != 1) suitWeight -= 9;
    // A finesse that works: partner's tenace over second hand's honour, or partner's king
    // behind second hand's ace.
    const unsigned third = HighestBitOf(a & ~top & ~second);
    if ((partners & top) != 0 && (partners & third) != 0 && (lhoBits & second) != 0) {
      suitWeight += 20;
    }
    // (Not with a singleton: it falls under the top card.)
    if ((partners & second) != 0 && (lhoBits & top) != 0 && CountBits(partners) != 1) {
      suitWeight += 40;
    }
    // The second and third ranks on our side, the top out: one lead knocks it out and the
    // suit is ours.
    const unsigned ours = mine | partners;
    if ((ours & top) == 0 && (ours & second) != 0 && (ours & third) != 0) suitWeight += 30;
    if (trump_ != kNotrump) {
      if (s != trump_) {
        // A ruff for partner that fourth hand cannot spoil.
        const bool partnerRuffs = partners == 0 && CountSuit(hand_[partner], trump_) > 0;
        if (partnerRuffs && !rhoRuffs) suitWeight += 40;
      } else if (CountSuit(hand_[seat] | hand_[partner], trump_) >
                 CountSuit(hand_[lho] | hand_[rho], trump_)) {
        suitWeight += 10;  // drawing trumps
      }
    }
    const int lhoChoices = lhoBits != 0 ? 4 * CountBits(lhoBits) : tricksLeft + 16;
    const int rhoChoices = rhoBits != 0 ? 4 * CountBits(rhoBits) : tricksLeft + 16;
    // (At notrump nobody ruffs, and the opponents' choices weigh less against the rest.)
    suitWeight -= (lhoChoices + rhoChoices) * (trump_ == kNotrump ? 10 : 16) / 5;

    // Then the card: cash a top card, lead low to partner's, lead a sequence below the top.
    // (Weights found by measuring search sizes over many positions.)
    const bool oppSingletonTop = (CountBits(lhoBits) == 1 && (lhoBits & top) != 0) ||
                                 (CountBits(rhoBits) == 1 && (rhoBits & top) != 0);
    const bool wins = ((mine | partners) & top) != 0 && !lhoRuffs && !rhoRuffs;
    const int lose = wins ? 0 : 6;
    const CardMask lane = SuitLane(s);
    for (; i < count && (moves[i].card & lane) != 0; ++i) {
      Move& m = moves[i];
      const int rank = RankOf(m.card);
      const unsigned card = SuitBits(m.card, s);
      int w;
      if (oppSingletonTop) {
        w = 20 - lose - rank;
      } else if ((mine & top) != 0) {
        if ((partners & second) != 0) {
          w = 50 - lose - rank;
        } else if (card == top) {
          w = 40 - lose;
        } else {
          w = -10 - lose - rank;
        }
      } else if ((partners & top) != 0) {
        w = ((mine & second) != 0 ? 50 : 35) - lose - rank;
      } else if ((mine & second) != 0 && card != SuitBits(m.groupLow, s)) {
        w = 20 - lose;  // a sequence
      } else {
        w = (wins ? 30 : 13) - rank;
      }
      m.weight = suitWeight + w;
    }
  }
}

// Void in the suit led: a ruff, or a discard from a long suit that keeps the winners.
void SearchEngine::weighVoid(const Trick& trick, int pos, int seat, Move* moves, int count) const {
  const bool partnerWinning = SideOf(trick.winnerSeat) == SideOf(seat);
  const int ledSuit = trick.ledSuit;
  const CardMask alive = AllCards(hand_);
  // Only the next hand can still beat this one's card (the one after is partner): with its top
  // card of the led suit, or with a trump when void.
  unsigned nextTop = 0;
  unsigned nextTrump = 0;
  bool nextFollows = false;
  if (pos < 3) {
    const CardMask next = hand_[(seat + 1) & 3];
    const unsigned follow = SuitBits(next, ledSuit);
    nextFollows = follow != 0;
    nextTop = HighestBitOf(follow);
    if (!nextFollows && trump_ != kNotrump) nextTrump = HighestBitOf(SuitBits(next, trump_));
  }
  auto beatenLater = [&](CardMask card) {
    if (pos == 3) return false;
    const int s = SuitOfCard(card);
    if (nextFollows) return s == ledSuit && nextTop > SuitBits(card, s);
    return nextTrump != 0 && (s != trump_ || nextTrump > SuitBits(card, s));
  };
  const bool partnerHolds = partnerWinning && !beatenLater(trick.winner);
  for (int i = 0; i < count;) {
    const int s = SuitOfCard(moves[i].card);
    const CardMask lane = SuitLane(s);
    if (s == trump_) {
      for (; i < count && (moves[i].card & lane) != 0; ++i) {
        Move& m = moves[i];
        const int rank = RankOf(m.card);
        if (partnerHolds) {
          m.weight = 50 - rank;  // partner has the trick: play low
        } else if (Beats(m.card, trick.winner, trump_)) {
          // The cheapest sure winner first; a ruff the next hand overruffs ranks lower.
          m.weight = beatenLater(m.card) ? 45 - rank : 80 - rank;
        } else {
          m.weight = -rank;
        }
      }
      continue;
    }
    // A discard: keep winners, throw from long suits.
    const CardMask topCard = FromSuitBits(HighestBitOf(SuitBits(alive, s)), s);
    const int base = (partnerHolds ? 50 : 0) + 4 * CountSuit(hand_[seat], s);
    for (; i < count && (moves[i].card & lane) != 0; ++i) {
      Move& m = moves[i];
      m.weight = base - RankOf(m.card) - ((topCard & m.card) != 0 ? 15 : 0);
    }
  }
}

}  // namespace vexor::solver
