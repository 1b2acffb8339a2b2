// The search itself: the root's widening null-window tests, and alpha-beta over the cards
// of each trick with the bounds and the transposition table consulted at every trick's start.

#include "play/solver/search.hpp"

#include <algorithm>
#include <cassert>

namespace vexor::solver {

// Counts the tricks the side to play can still take by asking yes-or-no questions of the form "can
// it reach this target?". The solve method sets up the shared hands, suit lengths, trump and trick
// stack, then narrows a range with one test per step. Below it, searchPly plays a card and
// recurses, and trickStart takes over after each fourth card. Along with its answer a call passes
// up the cards whose ranks it relied on, so that a stored result also fits other layouts. Once
// aborted_ is set, answers on the way up mean nothing.
SearchEngine::SearchEngine() = default;

// Without a clock the search never stops early; with one, aborted_ stays set until the next solve.
bool SearchEngine::timeIsUp() {
  if (clock_ == nullptr) return false;
  if ((*clock_)() >= deadline_) aborted_ = true;
  return aborted_;
}

int SearchEngine::solve(const SearchPosition& position, const Clock* clock, std::int64_t deadline,
                        int guess, bool& outOfTime) {
  clock_ = (clock != nullptr && *clock) ? clock : nullptr;
  deadline_ = deadline;
  aborted_ = false;
  outOfTime = false;
  if (timeIsUp()) {
    outOfTime = true;
    return 0;
  }
  hand_ = position.hands;
  lengths_ = lengthKey();
  trump_ = position.trump;
  if (trump_ != tableTrump_) {
    table_.clear();
    tableTrump_ = trump_;
  }
  Trick& root = tricks_[0];
  root = Trick{};
  root.leader = position.leader;
  for (int i = 0; i < position.played; ++i) {
    root.play(position.trick[static_cast<std::size_t>(i)], (position.leader + i) & 3, trump_);
  }
  rootPlayed_ = position.played;
  const int toPlay = (position.leader + position.played) & 3;
  maxSide_ = SideOf(toPlay);
  const int tricksLeft = CountMask(hand_[toPlay]);

  int lower = 0;
  int upper = tricksLeft;
  int g = guess < 0 ? (tricksLeft + 1) / 2 : std::clamp(guess, 0, tricksLeft);
  nextClockCheck_ = nodes_ + 1024;
  while (lower < upper) {
    const int target = std::clamp(g == lower ? g + 1 : g, lower + 1, upper);
    const bool reached = test(target);
    if (aborted_) {
      outOfTime = true;
      return 0;
    }
    if (reached) {
      lower = target;
      g = lower;
    } else {
      upper = target - 1;
      g = upper;
    }
  }
  return lower;
}

bool SearchEngine::test(int target) {
  CardMask relevant = 0;
  // A trick already under way skips the bounds and the table, which apply only when a trick
  // starts.
  if (rootPlayed_ == 0) return trickStart(0, tricks_[0].leader, target, relevant);
  return searchPly(0, rootPlayed_, target, relevant);
}

bool SearchEngine::lastTrick(int leader, int need, CardMask& relevant) const {
  CardMask winner = hand_[leader];
  int winnerSeat = leader;
  CardMask all = winner;
  for (int i = 1; i < 4; ++i) {
    const int seat = (leader + i) & 3;
    const CardMask c = hand_[seat];
    all |= c;
    if (Beats(c, winner, trump_)) {
      winner = c;
      winnerSeat = seat;
    }
  }
  const bool byRank = CountSuit(all, SuitOfCard(winner)) > 1;
  relevant = byRank ? winner : 0;
  return need <= (SideOf(winnerSeat) == maxSide_ ? 1 : 0);
}

bool SearchEngine::trickStart(int t, int leader, int need, CardMask& relevant) {
  const int tricksLeft = CountMask(hand_[leader]);
  relevant = 0;
  if (need <= 0) return true;
  if (need > tricksLeft) return false;
  if (tricksLeft == 1) return lastTrick(leader, need, relevant);
  const bool leaderIsMax = SideOf(leader) == maxSide_;
  // The question in the leader's terms: does the leader's side take at least `ask`?
  const int ask = leaderIsMax ? need : tricksLeft - need + 1;

  const CardMask alive = AllCards(hand_);
  const PositionKey key{lengths_, leader};
  RankPattern pattern;
  bool havePattern = false;
  const TranspositionTable::Hit hit = probeTable(key, alive, ask, pattern, havePattern);
  if (hit.found) {
    relevant = topCards(hit.topCounts, alive);
    return leaderIsMax == hit.atLeast;
  }

  // The bounds come after the table, whose hits spare their cost (measured over 50 deals'
  // tables: 8% fewer nodes and 9% less time than with the bounds first).
  CardMask bound = 0;
  if (quickTricks(leader, tricksLeft, ask, bound) >= ask) {
    relevant = bound;
    return leaderIsMax;
  }
  bound = 0;
  if (tricksLeft - defenceSureTricks(leader, tricksLeft - ask + 1, bound) < ask) {
    relevant = bound;
    return !leaderIsMax;
  }
  bound = 0;
  if (ask == tricksLeft && leaderSideCannotTakeAll(leader, tricksLeft, bound)) {
    relevant = bound;
    return !leaderIsMax;
  }
  Trick& trick = tricks_[static_cast<std::size_t>(t)];
  trick = Trick{};
  trick.leader = leader;
  const bool result = searchPly(t, 0, need, relevant);
  if (aborted_) return false;
  assert((relevant & ~alive) == 0);
  const bool leaderAtLeast = leaderIsMax == result;
  const std::uint16_t topCounts = relevantTopCounts(relevant, alive);
  if (!havePattern) pattern = rankPattern(alive);
  storeTable(key, pattern, relevantPatternBits(topCounts, alive), topCounts,
             leaderAtLeast ? ask : 0, leaderAtLeast ? tricksLeft : ask - 1);
  return result;
}

TranspositionTable::Hit SearchEngine::probeTable(const PositionKey& key, CardMask alive, int ask,
                                                 RankPattern& pattern, bool& havePattern) const {
  if (shared_ != nullptr) {
    pattern = rankPattern(alive);
    havePattern = true;
    return shared_->probe(key, pattern, ask);
  }
  // The own table says first whether it knows the distribution at all, so that a position
  // never seen costs no rank pattern.
  const TranspositionTable::Families families = table_.families(key);
  if (families.empty()) return {};
  pattern = rankPattern(alive);
  havePattern = true;
  return table_.probe(families, pattern, ask);
}

void SearchEngine::storeTable(const PositionKey& key, const RankPattern& pattern,
                              std::uint64_t relevant, std::uint16_t topCounts, int lower,
                              int upper) {
  if (shared_ != nullptr) {
    shared_->store(key, pattern, relevant, topCounts, lower, upper);
  } else {
    table_.store(key, pattern, relevant, topCounts, lower, upper);
  }
}

bool SearchEngine::searchPly(int t, int pos, int need, CardMask& relevant) {
  if (++nodes_ >= nextClockCheck_) {
    nextClockCheck_ = nodes_ + 1024;
    if (timeIsUp()) return false;
  }
  Trick& trick = tricks_[static_cast<std::size_t>(t)];
  const int seat = (trick.leader + pos) & 3;
  const bool maxToMove = SideOf(seat) == maxSide_;
  if (pos == 1) {
    // When the current trick alone decides, second hand's side may be sure of it already.
    const int tricksLeft = CountMask(hand_[seat]);
    const bool trickDecides = maxToMove ? need <= 1 : need >= tricksLeft;
    if (trickDecides && secondHandTakesTrick(trick, seat, relevant)) return maxToMove;
  }
  std::array<Move, 13> moves;
  const bool follows = pos > 0 && (hand_[seat] & SuitLane(trick.ledSuit)) != 0;
  const int count = follows ? followMoves(trick, pos, seat, moves.data())
                            : generateMoves(trick, pos, seat, moves.data());

  CardMask all = 0;
  const Trick saved = trick;
  // Per suit, cards below this one give the same result as one already searched.
  std::array<CardMask, 4> sameAsSearched{};
  for (int i = 0; i < count; ++i) {
    const CardMask card = moves[static_cast<std::size_t>(i)].card;
    const int suit = SuitOfCard(card);
    if (card < sameAsSearched[suit]) continue;
    const std::uint64_t lengthBit = LengthBit(seat, suit);
    hand_[seat] ^= card;
    lengths_ -= lengthBit;
    trick.play(card, seat, trump_);

    CardMask childRelevant = 0;
    bool result;
    if (pos == 3) {
      const int winner = trick.winnerSeat;
      const int gained = SideOf(winner) == maxSide_ ? 1 : 0;
      result = trickStart(t + 1, winner, need - gained, childRelevant);
      if (CountSuit(trick.cards, SuitOfCard(trick.winner)) > 1) childRelevant |= trick.winner;
    } else {
      result = searchPly(t, pos + 1, need, childRelevant);
    }
    hand_[seat] ^= card;
    lengths_ += lengthBit;
    trick = saved;
    if (aborted_) return false;

    // When the card's rank mattered, so do the ranks of the cards it stood for. When it did
    // not, no card of the suit below the ranks that mattered can do better.
    const CardMask lane = childRelevant & SuitLane(suit);
    if (lane != 0 && card >= LowestCard(lane)) {
      childRelevant |= moves[static_cast<std::size_t>(i)].groupLow;
    } else {
      sameAsSearched[suit] = lane != 0 ? LowestCard(lane) : SuitLane(suit);
    }
    if (result == maxToMove) {
      if (pos == 0) killer_[static_cast<std::size_t>(t)][seat] = card;
      relevant = childRelevant;
      return result;
    }
    all |= childRelevant;
  }
  relevant = all;
  return !maxToMove;
}

}  // namespace vexor::solver
