// A defender's cards that do not matter to the trick: attitude and count signals, unblocking
// under partner's winner or taking the trick as cheaply as will do, and the overtake that keeps
// control of the suit; also the defence's estimate of the tricks it can still take.
#include <algorithm>

#include "play/defence_rules.hpp"

namespace vexor {

int DefenderFollow::signalCard() {
  int& plan = v.planFlags[s];
  if (plan == 4) return highest();
  if (plan == 1 || plan == 3) return lowest();
  if (IsTrump(v, s)) {
    plan = 2;
    if (length == 3) {
      const int middle = RankFromTop(holding, 2);
      return middle >= kTen ? lowest() : middle;
    }
    return lowest();
  }
  if (length == 2) {
    plan = 2;
    const int limit = notrump() ? kJack : kQueen;
    if (holding < limit && (position() == 2 || holding < kTen))
      return notrump() ? lowest() : highest();
    return lowest();
  }
  // Partner's lead stands when nothing of its suit beat it; the card judged is the one led
  // when the trick has been ruffed.
  const bool ruffed = v.winningSuit != s;
  const bool partnersLeadStands = v.winningSeat == v.partner || ruffed;
  const int judged = ruffed ? v.cardLed : winning;
  const bool attitudeWanted = position() == 2 && dummyHolding(s) < kAceKingQueen &&
                              partnersLeadStands && judged > kTen &&
                              (judged > kQueen || partnerWinning());
  if (attitudeWanted) {
    plan = 3;
    const bool queenLed = v.cardLed == kQueen;
    if ((ruffed || !queenLed || holding <= kTen || length < 3) && holding < kQueen) return lowest();
    const int spot = HighestBelow(holding, kTen);
    return spot != 0 ? spot : lowest();
  }
  if (plan == 2) {
    plan = 3;
    if (holding >= kQueen) {
      const int spot = HighestBelow(holding, kTen);
      return spot != 0 ? spot : lowest();
    }
    return lowest();
  }
  plan = 2;
  if (length % 2 == 0) {
    if (length == 2) return holding < kJack ? highest() : lowest();
    const int third = RankFromBottom(holding, 3);
    return third <= kNine ? third : RankFromBottom(holding, 2);
  }
  return lowest();
}

// Third hand over partner's winning card: take over with the cheapest winner when the
// defender's length outlasts the other hands and what is left still controls the suit.
int DefenderFollow::overtake() const {
  if (position() != 2 || !partnerWinning()) return 0;
  const int card = cheapestAboveWinning();
  if (card == 0) return 0;
  const int dummyCount = dummyPlayed() ? dummyLength(s) : dummyLength(s) - 1;
  if (length <= unseenLength(s) || length <= dummyCount) return 0;
  const int rest = holding & ~card;
  const int out = std::max(unseenLength(s), dummyCount);
  if (out <= 0) return card;
  const int control = out > 13 ? 1 : kAceBit >> (out - 1);
  return HighestCard(rest) >= control ? card : 0;
}

int DefenderFollow::unblock() {
  if (partnerWinning()) {
    const int over = holding >= winning ? overtake() : 0;
    return over != 0 ? over : signalCard();
  }
  const int cheap = cheapestAboveWinning();
  return cheap != 0 ? cheap : signalCard();
}

void DefenderFollow::computeEstimate() {
  estimate = 0;
  if (!notrump() && trumpsOut() && s != v.trump) {
    const int t = v.mine[v.trump] & kTopFive;
    const int dt = dummyHolding(v.trump);
    if (t >= kAceKingQueen) {
      estimate = 3;
    } else if (t >= kAceKingJack) {
      estimate = (dt & kQueen) && isLeft() ? 2 : 3;
    } else if (t >= kAceKing) {
      estimate = 2;
    } else if (t >= kAceQueenJack) {
      estimate = (dt & kKing) && isRight() ? 3 : 2;
    } else if (t >= kAceQueen) {
      estimate = (dt & kKing) && isRight() ? 2 : 1;
    } else if (t >= kAce) {
      estimate = 2;
    } else if (t >= kKingQueen) {
      estimate = (dt & kAce) || v.mineCount[v.trump] == 2 ? 1 : 2;
    } else if (t >= kKing) {
      estimate = !(dt & kAce) || isRight() ? 1 : 0;
    }
    return;
  }
  // Sure tricks in the other suits; dummy's short honours fall under the defender's and
  // promote the cards below them.
  for (Suit t = 0; t < 4; ++t) {
    if (t == s || !(v.mine[t] & kAce)) continue;
    const int promoted = v.mine[t] | (DummyShortHonours(d, t) ? dummyHolding(t) : 0);
    const int run = TopSequenceLength(promoted);
    const int runCards = run == 0 ? 0 : (kFullSuit << (13 - run)) & kFullSuit;
    estimate += std::min(CountHolding(v.mine[t] & runCards), 5);
  }
}

}  // namespace vexor
