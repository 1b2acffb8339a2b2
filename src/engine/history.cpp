// Take back and forward. The auction and play records keep their entries beyond the current
// position; the forward counter says how many of them are still a valid continuation.

#include "engine/engine.hpp"

namespace vexor {

bool CanTakeBackCall(const EngineState& e) {
  for (int i = 0; i < e.auction.count; ++i) {
    if (e.human[e.auction.seatOfPosition(i)]) return true;
  }
  return false;
}

void TakeBackCall(EngineState& e) {
  if (!CanTakeBackCall(e)) return;
  Auction& a = e.auction;
  do {
    a.seatToAct = PreviousSeat(a.seatToAct);
    --a.count;
    ++e.forwardCounter;
  } while (!e.human[a.seatToAct]);
  e.cachedCall.reset();
  a.update();
}

bool CanForward(const EngineState& e) { return e.forwardCounter > 0; }

void ForwardCall(EngineState& e) {
  while (CanForward(e) && !IsAuctionComplete(e) && e.auction.count < kMaxCalls) {
    if (!MakeCall(e, e.auction.calls[e.auction.count])) break;
    if (e.human[e.auction.seatToAct]) break;
  }
}

bool CanTakeBackCard(const EngineState& e) {
  const PlayRecord& p = e.play;
  for (int i = 0; i < p.cardsPlayed(); ++i) {
    if (p.playedByUser[i / 4][i % 4]) return true;
  }
  return false;
}

namespace {

// Back to the opening lead with the dealt hands, keeping the stored cards and the counter.
void RewindPlay(EngineState& e) {
  PlayRecord& p = e.play;
  p.trick = 0;
  p.cardsInTrick = 0;
  p.seatToPlay = p.leaders[0];
  p.winner = kNoSeat;
  p.dummy = kNoSeat;
  p.nsTricks = p.ewTricks = 0;
  e.remaining = e.dealt;
  e.cachedCard.reset();
  e.trickPlan = 0;
}

// Replays the first `cards` stored cards through the ordinary play verbs, so winners, leaders,
// the dummy, trick counts and the played-by-user marks come out as in the original play.
void ReplayStoredCards(EngineState& e, int cards) {
  for (int i = 0; i < cards; ++i) {
    const int t = i / 4;
    const int pos = i % 4;
    if (pos == 0 && t > 0) {
      CountTrick(e);
      CloseTrick(e);
    }
    PlayCard(e, e.play.played[t][pos]);
  }
  if (cards > 0 && cards % 4 == 0) {
    // The user's card led a trick: the trick before it is over and the lead is to be made.
    CountTrick(e);
    CloseTrick(e);
  }
}

}  // namespace

void TakeBackCard(EngineState& e) {
  if (!CanTakeBackCard(e)) return;
  PlayRecord& p = e.play;
  const int played = p.cardsPlayed();
  int last = played - 1;
  while (!p.playedByUser[last / 4][last % 4]) --last;
  e.forwardCounter += played;
  RewindPlay(e);
  ReplayStoredCards(e, last);
}

void ForwardCard(EngineState& e) {
  while (CanForward(e)) {
    PlayRecord& p = e.play;
    if (p.isComplete()) return;
    if (p.isTrickComplete()) CloseTrick(e);
    PlayCard(e, p.played[p.trick][p.cardsInTrick]);
    const int next = p.cardsPlayed();
    if (!CanForward(e) || next >= 52 || p.playedByUser[next / 4][next % 4]) return;
    if (p.isTrickComplete()) CountTrick(e);
  }
}

}  // namespace vexor
