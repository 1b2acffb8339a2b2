/*
 * Positions and deals are checked here before they reach the search, and refusals come back as a
 * reason in words, an empty string meaning accepted. DoubleDummySolver owns one search engine, so
 * what a solve stores there can serve the next. Its table method checks the hands and then works
 * strain by strain, while solve leaves the check to SolvePosition. The two free functions do the
 * same work through a solver that lives for a single call.
 */
#include "play/solver/solver.hpp"

#include "play/solver/card_mask.hpp"
#include "play/solver/search.hpp"
#include "play/solver/table_work.hpp"

namespace vexor {

namespace {

// The counts are stored beside the masks, and later checks read counts and lengths instead of
// counting bits, so both must agree: three cards in a mask with a count of 2 is refused.
bool HandIsWellFormed(const CardSet& hand) {
  for (int s = 0; s < 4; ++s) {
    if ((hand.mask[s] & ~kFullSuit) != 0) return false;
    if (hand.count[s] != CountHolding(hand.mask[s])) return false;
  }
  return true;
}

// Cards held twice, or bits outside a suit, make hands unusable.
std::string CheckHands(const Hands& hands) {
  solver::CardMask seen = 0;
  for (Seat s = 0; s < 4; ++s) {
    if (!HandIsWellFormed(hands[s])) {
      return std::string(SeatName(s)) + "'s hand is damaged (counts do not match its cards)";
    }
    const solver::CardMask m = solver::MaskOfHand(hands[s]);
    if ((m & seen) != 0) return "a card is in two hands";
    seen |= m;
  }
  return "";
}

}  // namespace

// The order of the checks matters: the seat, strain and trick count must be in range before they
// serve as indexes or loop bounds below.
std::string CheckDoubleDummyPosition(const DoubleDummyPosition& p) {
  if (!IsSeat(p.toPlay)) return "the seat to play is not a seat";
  if (p.trump < 0 || p.trump > kNotrump) return "the trump strain is not a strain";
  if (p.trickCount < 0 || p.trickCount > 3) return "a trick holds 0 to 3 cards before the last";
  if (auto error = CheckHands(p.hands); !error.empty()) return error;
  solver::CardMask held = 0;
  for (const auto& h : p.hands) held |= solver::MaskOfHand(h);
  solver::CardMask onTable = 0;
  // Counts back from the seat to play: with seat 1 to play and two cards down, (1 + 4 - 2) & 3
  // makes seat 3 the leader.
  const Seat leader = p.trickLeader();
  for (int i = 0; i < p.trickCount; ++i) {
    const Card c = p.trick[static_cast<std::size_t>(i)];
    if (!c.isValid()) return "a card in the trick is not a card";
    const solver::CardMask m = solver::MaskOfCard(c);
    if ((m & (held | onTable)) != 0) return "card " + CardText(c) + " is given twice";
    onTable |= m;
    const Seat player = (leader + i) & 3;
    const Suit led = p.trick[0].suit;
    // The hands exclude cards already played, so a card of the led suit still held proves that the
    // player could have followed.
    if (i > 0 && c.suit != led && p.hands[player].count[led] > 0) {
      return CardText(c) + " does not follow suit, yet " + std::string(SeatName(player)) +
             " still holds the suit led";
    }
  }
  // The seat to play has not yet added its card, so its length counts the current trick too. With
  // 5 cards there and two played, the leader and the next seat must hold 4.
  const int tricksLeft = p.hands[p.toPlay].length();
  if (tricksLeft == 0) return "no cards left to play";
  for (int i = 0; i < 4; ++i) {
    const Seat seat = (leader + i) & 3;
    const int expected = i < p.trickCount ? tricksLeft - 1 : tricksLeft;
    if (p.hands[seat].length() != expected) {
      return std::string(SeatName(seat)) + " should hold " + std::to_string(expected) +
             " cards, not " + std::to_string(p.hands[seat].length());
    }
  }
  return "";
}

std::string CheckTableHands(const Hands& hands) {
  if (auto error = CheckHands(hands); !error.empty()) return error;
  const int n = hands[0].length();
  if (n == 0) return "the hands are empty";
  for (Seat s = 1; s < 4; ++s) {
    if (hands[s].length() != n) return "all four hands must hold the same number of cards";
  }
  return "";
}

struct DoubleDummySolver::Impl {
  solver::SearchEngine engine;
};

DoubleDummySolver::DoubleDummySolver() : impl_(std::make_unique<Impl>()) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
DoubleDummySolver::~DoubleDummySolver() = default;
DoubleDummySolver::DoubleDummySolver(DoubleDummySolver&&) noexcept = default;
DoubleDummySolver& DoubleDummySolver::operator=(DoubleDummySolver&&) noexcept = default;

std::uint64_t DoubleDummySolver::nodes() const { return impl_->engine.nodes(); }

DoubleDummyResult DoubleDummySolver::solve(const DoubleDummyPosition& position,
                                           const SolveLimits& limits, int guess) {
  return solver::SolvePosition(impl_->engine, position, limits, guess);
}

DoubleDummyTable DoubleDummySolver::table(const Hands& hands) {
  DoubleDummyTable out;
  if (!CheckTableHands(hands).empty()) return out;
  // Strain is the outer loop so that all four leaders of one trump run together and share stored
  // bounds.
  for (Strain strain = 0; strain <= kNotrump; ++strain) {
    solver::SolveTableLeaders(impl_->engine, hands, strain, solver::kTableLeaders, out);
  }
  return out;
}

DoubleDummyResult SolveDoubleDummy(const DoubleDummyPosition& position, const SolveLimits& limits) {
  DoubleDummySolver solver;
  return solver.solve(position, limits);
}

DoubleDummyTable SolveDealTable(const Hands& hands) {
  DoubleDummySolver solver;
  return solver.table(hands);
}

}  // namespace vexor
