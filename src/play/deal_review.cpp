/*
 * Builds a reviewable deal from a stored record, then solves and replays it. A bad record yields
 * no deal and a reason in `error`; a bad deal yields a review holding only its error. The table is
 * solved first because par is computed from it.
 */
#include "play/deal_review.hpp"

#include "play/solver/parallel_solver.hpp"

namespace vexor {

std::optional<DealToReview> DealToReviewFromRecord(const PplDeal& record, std::string& error) {
  DealToReview deal;
  for (Seat s = kNorth; s <= kWest; ++s) {
    std::array<int, 4> masks{};
    for (Suit suit = kClubs; suit <= kSpades; ++suit) masks[suit] = record.hands[s].mask[suit];
    deal.hands[s] = CardSet::FromMasks(masks);
  }
  error = CheckTableHands(deal.hands);
  if (error.empty() && deal.hands[kNorth].length() != 13) error = "the hands are not complete";
  if (!error.empty()) return std::nullopt;
  deal.dealer = record.dealer & 3;
  deal.vulnerability = record.vulnerability & 3;
  const bool bid = record.level >= 1 && record.level <= 7 && record.strain <= kNotrump &&
                   record.declarer <= kWest;
  if (bid) {
    deal.contract = Contract{record.level, static_cast<Strain>(record.strain), record.doubled != 0,
                             record.redoubled != 0, static_cast<Seat>(record.declarer)};
    const int played = std::min<int>(record.cardsPlayed, 52);
    for (int i = 0; i < played; ++i) {
      // Four cards to a trick: i = 6 reads playedCard(1, 2). The cap of 52 keeps the first index
      // at 12 or below.
      const Card card = record.playedCard(i / 4, i % 4);
      if (!card.isValid()) break;
      deal.cards.push_back(card);
    }
  }
  return deal;
}

DealReview ReviewDeal(const DealToReview& deal) {
  DealReview review;
  review.error = CheckTableHands(deal.hands);
  if (!review.error.empty()) return review;
  review.table = ParallelSolver().table(deal.hands);
  review.par = CalcPar(review.table, deal.dealer, deal.vulnerability);
  // `play` stays empty for a passed-out deal or one with no cards.
  if (deal.contract && !deal.cards.empty()) {
    review.play = AnalysePlay(deal.hands, *deal.contract, deal.cards, true);
  }
  return review;
}

}  // namespace vexor
