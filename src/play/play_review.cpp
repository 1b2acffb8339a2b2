#include "play/play_review.hpp"

#include "play/solver/solver.hpp"

namespace vexor {

namespace {

struct Replay {
  Hands remaining;
  PlayRecord play;
  Strain trump;
  Seat declarer;
};

int DeclarerTricksSoFar(const PlayRecord& play, Seat declarer) {
  return SideOf(declarer) == 0 ? play.nsTricks : play.ewTricks;
}

// Declarer's total with best play from here on; -1 when the solver refuses the position.
int DoubleDummyTotal(DoubleDummySolver& solver, const Replay& r) {
  const PlayRecord& p = r.play;
  if (p.isComplete()) return DeclarerTricksSoFar(p, r.declarer);
  DoubleDummyPosition pos;
  pos.hands = r.remaining;
  pos.trump = r.trump;
  pos.toPlay = p.seatToPlay;
  pos.trickCount = p.cardsInTrick;
  for (int j = 0; j < p.cardsInTrick; ++j) {
    pos.trick[static_cast<std::size_t>(j)] =
        p.played[static_cast<std::size_t>(p.trick)][static_cast<std::size_t>(j)];
  }
  const DoubleDummyResult result = solver.solve(pos);
  if (result.invalid || result.outOfTime) return -1;
  const int left = 13 - p.trick;  // the trick in progress is not credited yet
  const int side = ArePartners(p.seatToPlay, r.declarer) ? result.tricks : left - result.tricks;
  return DeclarerTricksSoFar(p, r.declarer) + side;
}

}  // namespace

PlayReview ReviewPlay(const Hands& dealt, const Contract& contract, const PlayRecord& play) {
  PlayReview review;
  if (!play.isComplete() || contract.level < 1 || !IsSeat(contract.declarer)) return review;
  DoubleDummySolver solver;
  Replay r{dealt, {}, contract.strain, contract.declarer};
  r.play.start(contract.declarer);
  int before = DoubleDummyTotal(solver, r);
  if (before < 0) return review;
  review.doubleDummyTricks = before;
  for (int i = 0; i < 52; ++i) {
    const int t = i / 4, j = i % 4;
    const Seat seat = r.play.seatToPlay;
    const Card card = play.played[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)];
    if (!IsLegalPlay(r.play, r.remaining[seat], card)) return review;
    RecordCard(r.play, r.remaining[seat], card, contract.strain, contract.declarer, false);
    if (r.play.cardsInTrick == 4) {
      CreditTrick(r.play);
      AdvanceTrick(r.play);
    }
    const int after = DoubleDummyTotal(solver, r);
    if (after < 0) return review;
    const bool declarerSide = ArePartners(seat, contract.declarer);
    const int cost = declarerSide ? before - after : after - before;
    review.cost[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)] = cost;
    (declarerSide ? review.declarerLost : review.defenceLost) += cost;
    before = after;
  }
  review.ok = true;
  return review;
}

}  // namespace vexor
