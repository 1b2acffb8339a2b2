#pragma once
// A finished (or stored, or imported) deal reviewed with all four hands seen: its double-dummy
// table and par, and its play card by card with what each card cost and what would have kept
// the tricks.

#include <optional>
#include <string>
#include <vector>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/deal.hpp"
#include "model/ppl_deal.hpp"
#include "play/play_review.hpp"
#include "play/solver/solver.hpp"

namespace vexor {

struct DealToReview {
  Hands hands{};
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  std::optional<Contract> contract;  // none for a passed-out or unbid deal
  std::vector<Card> cards;           // in the order played, as far as they go
};

// The deal of a stored record; nothing, with the reason in `error`, when its hands are not four
// hands of thirteen different cards. A contract out of range counts as none, and the played
// cards stop at the first that is no card.
std::optional<DealToReview> DealToReviewFromRecord(const PplDeal& record, std::string& error);

struct DealReview {
  std::string error;  // the deal could not be solved ("" when it was)
  DoubleDummyTable table{};
  ParResult par;
  // The play, when there was a contract and at least one card; `play->ok` false with its error
  // when the cards could not be replayed.
  std::optional<PlayAnalysis> play;
};

// Solves the table and reviews the play, best cards included. Takes a second or so: the
// windows run it off their own thread.
DealReview ReviewDeal(const DealToReview& deal);

}  // namespace vexor
