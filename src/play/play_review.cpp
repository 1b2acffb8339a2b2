/*
 * Replays a play card by card and charges each card with the change it makes in declarer's
 * double-dummy total. The total after one card serves as the total before the next, so the main
 * pass needs one solve a card; naming the best cards takes more, on copies of the replay.
 * AnalysePlay does this work and stops at the first illegal card or failed solve. ReviewPlay feeds
 * it a complete record and lays the costs out by trick.
 */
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
// `expected` (or -1) is the total the caller expects: a near guess only makes the solve quicker.
int DoubleDummyTotal(DoubleDummySolver& solver, const Replay& r, int expected = -1) {
  const PlayRecord& p = r.play;
  // With no cards left there is nothing to solve: the credited tricks are the total.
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
  const int left = 13 - p.trick;  // the trick in progress is not credited yet
  const bool declarerToPlay = ArePartners(p.seatToPlay, r.declarer);
  // The guess must be in the solver's terms, tricks still to come for the side to play. Expecting
  // 9 with 4 credited and 7 left, declarer needs 5, so the guess is 5 on declarer's side and 2 for
  // a defender.
  const int expectedForDeclarer = expected - DeclarerTricksSoFar(p, r.declarer);
  int guess = -1;
  if (expected >= 0 && expectedForDeclarer >= 0 && expectedForDeclarer <= left) {
    guess = declarerToPlay ? expectedForDeclarer : left - expectedForDeclarer;
  }
  const DoubleDummyResult result = solver.solve(pos, {}, guess);
  if (result.invalid || result.outOfTime) return -1;
  const int side = declarerToPlay ? result.tricks : left - result.tricks;
  return DeclarerTricksSoFar(p, r.declarer) + side;
}

void Play(Replay& r, Card card) {
  RecordCard(r.play, r.remaining[r.play.seatToPlay], card, r.trump, r.declarer, false);
  // Credit and advance go together: the count of tricks left drops with the advance, so the
  // finished trick must already be in declarer's or the defenders' total.
  if (r.play.cardsInTrick == 4) {
    CreditTrick(r.play);
    AdvanceTrick(r.play);
  }
}

// The legal cards of the seat to play that keep declarer's total at `target`.
std::vector<Card> BestCards(DoubleDummySolver& solver, const Replay& r, int target) {
  std::vector<Card> best;
  const CardSet& hand = r.remaining[r.play.seatToPlay];
  for (Suit s = kClubs; s <= kSpades; ++s) {
    for (int rank = 0; rank < kRankCount; ++rank) {
      const Card card = MakeCard(s, rank);
      if (!hand.holds(card) || !IsLegalPlay(r.play, hand, card)) continue;
      Replay tried = r;
      Play(tried, card);
      // A failed solve gives -1, which never equals a target of zero or more, so that card is left
      // out.
      if (DoubleDummyTotal(solver, tried, target) == target) best.push_back(card);
    }
  }
  return best;
}

}  // namespace

PlayAnalysis AnalysePlay(const Hands& dealt, const Contract& contract, std::span<const Card> cards,
                         bool bestCards) {
  PlayAnalysis analysis;
  if (contract.level < 1 || contract.level > 7 || !IsSeat(contract.declarer)) {
    analysis.error = "no contract to review";
    return analysis;
  }
  if (cards.size() > 52) {
    analysis.error = "more than 52 cards";
    return analysis;
  }
  DoubleDummySolver solver;
  Replay r{dealt, {}, contract.strain, contract.declarer};
  r.play.start(contract.declarer);
  int before = DoubleDummyTotal(solver, r);
  if (before < 0) {
    analysis.error = "the hands cannot be solved";
    return analysis;
  }
  analysis.doubleDummyTricks = before;
  for (const Card card : cards) {
    const Seat seat = r.play.seatToPlay;
    if (!card.isValid() || !IsLegalPlay(r.play, r.remaining[seat], card)) {
      analysis.error = "card " + std::to_string(analysis.cards.size() + 1) + " cannot be played";
      return analysis;
    }
    // Kept because the best cards must be tried from the position before this card.
    const Replay prior = r;
    Play(r, card);
    // A card that costs nothing leaves the total unchanged, which makes the old total a good
    // guess.
    const int after = DoubleDummyTotal(solver, r, before);
    if (after < 0) {
      analysis.error = "a position cannot be solved";
      return analysis;
    }
    const bool declarerSide = ArePartners(seat, contract.declarer);
    // The total is declarer's, so the sign depends on the side: a fall from 10 to 9 costs
    // declarer's side 1, a rise from 9 to 10 costs the defenders 1.
    CardReview review{card, seat, declarerSide ? before - after : after - before, after, {}};
    if (review.cost > 0 && bestCards) review.best = BestCards(solver, prior, before);
    (declarerSide ? analysis.declarerLost : analysis.defenceLost) += review.cost;
    analysis.cards.push_back(std::move(review));
    before = after;
  }
  analysis.ok = true;
  return analysis;
}

PlayReview ReviewPlay(const Hands& dealt, const Contract& contract, const PlayRecord& play) {
  PlayReview review;
  if (!play.isComplete()) return review;
  std::vector<Card> cards;
  for (int i = 0; i < 52; ++i) {
    // Card 17, counted from 0, is trick 4, position 1; the costs below are put back by the same
    // division.
    cards.push_back(play.played[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)]);
  }
  const PlayAnalysis analysis = AnalysePlay(dealt, contract, cards, false);
  // The error text is dropped here: the caller sees only a default review with ok false.
  if (!analysis.ok) return review;
  review.doubleDummyTricks = analysis.doubleDummyTricks;
  for (std::size_t i = 0; i < analysis.cards.size(); ++i) {
    review.cost[i / 4][i % 4] = analysis.cards[i].cost;
  }
  review.declarerLost = analysis.declarerLost;
  review.defenceLost = analysis.defenceLost;
  review.ok = true;
  return review;
}

}  // namespace vexor
