#pragma once
// The double-dummy search: null-window alpha-beta over card groups, with trick-count bounds
// at each trick's start and a transposition table of rank-pattern families (partition search).
//
// Every search answers "does the side to play take at least `target` tricks?" and also returns
// the cards whose ranks its proof used; the table stores that proof's family, not the exact
// position, so later searches meet it far more often.

#include <array>
#include <cstdint>
#include <functional>

#include "play/solver/card_mask.hpp"
#include "play/solver/shared_transposition.hpp"
#include "play/solver/transposition.hpp"

namespace vexor::solver {

struct SearchPosition {
  std::array<CardMask, 4> hands{};  // cards still held, by seat
  int trump = kNotrump;
  int leader = kNorth;              // who led the current trick
  int played = 0;                   // cards already in the current trick, 0 to 3
  std::array<CardMask, 3> trick{};  // those cards in the order played
};

class SearchEngine {
 public:
  using Clock = std::function<std::int64_t()>;

  SearchEngine();

  // Tricks the side of the seat to play takes from now on, counting the current trick. With a
  // clock, the search gives up once clock() reaches `deadline` and sets `outOfTime` (the answer
  // is then meaningless). `guess` (or -1) is where the search starts looking.
  int solve(const SearchPosition& position, const Clock* clock, std::int64_t deadline, int guess,
            bool& outOfTime);

  std::uint64_t nodes() const { return nodes_; }

  // The transposition table at its full size from now on (see TranspositionTable::reserveAll).
  void reserveTable() { table_.reserveAll(); }

  // Solves from now on read and write `shared` (its trump must be the positions' trump)
  // instead of the engine's own table; nullptr goes back to the own table.
  void shareTable(SharedTranspositionTable* shared) { shared_ = shared; }

 private:
  struct Trick {
    CardMask cards = 0;   // played so far
    CardMask winner = 0;  // the card winning so far
    int leader = 0;
    int winnerSeat = 0;
    int ledSuit = 0;

    void play(CardMask card, int seat, int trump) {
      if (cards == 0) {
        ledSuit = SuitOfCard(card);
        winner = card;
        winnerSeat = seat;
      } else if (Beats(card, winner, trump)) {
        winner = card;
        winnerSeat = seat;
      }
      cards |= card;
    }
  };
  struct Move {
    CardMask card;
    CardMask groupLow;  // lowest card equivalent to `card`
    int weight;
  };

  bool test(int target);
  bool trickStart(int t, int leader, int need, CardMask& relevant);
  bool searchPly(int t, int pos, int need, CardMask& relevant);
  bool lastTrick(int leader, int need, CardMask& relevant) const;
  int quickTricks(int leader, int tricksLeft, int enough, CardMask& relevant) const;
  int ruffableQuickTricks(int leader, int tricksLeft, int enough, CardMask& relevant) const;
  int handQuickTricks(int seat, int enough, CardMask& relevant) const;
  int defenceSureTricks(int leader, int enough, CardMask& relevant) const;
  int splitTopTrumps(int leader, CardMask& relevant) const;
  bool leaderSideCannotTakeAll(int leader, int tricksLeft, CardMask& relevant) const;
  bool secondHandTakesTrick(const Trick& trick, int seat, CardMask& relevant) const;
  // The moves of a hand on lead or void in the suit led, and of one following suit.
  int generateMoves(const Trick& trick, int pos, int seat, Move* moves) const;
  int followMoves(const Trick& trick, int pos, int seat, Move* moves) const;
  void weighLead(int seat, Move* moves, int count) const;
  void weighVoid(const Trick& trick, int pos, int seat, Move* moves, int count) const;
  std::uint64_t lengthKey() const;
  RankPattern rankPattern(CardMask alive) const;
  CardMask topCards(std::uint16_t topCounts, CardMask alive) const;
  std::uint16_t relevantTopCounts(CardMask relevant, CardMask alive) const;
  std::uint64_t relevantPatternBits(std::uint16_t topCounts, CardMask alive) const;
  TranspositionTable::Hit probeTable(const PositionKey& key, CardMask alive, int ask,
                                     RankPattern& pattern, bool& havePattern) const;
  void storeTable(const PositionKey& key, const RankPattern& pattern, std::uint64_t relevant,
                  std::uint16_t topCounts, int lower, int upper);
  bool timeIsUp();

  std::array<CardMask, 4> hand_{};
  std::uint64_t lengths_ = 0;  // four bits a hand and suit: the table's key
  int trump_ = kNotrump;
  int maxSide_ = 0;
  std::array<Trick, 14> tricks_{};
  // Per trick and leading seat, the last lead that settled a search.
  std::array<std::array<CardMask, 4>, 14> killer_{};
  int rootTrick_ = 0;
  int rootPlayed_ = 0;

  TranspositionTable table_;
  int tableTrump_ = -1;
  SharedTranspositionTable* shared_ = nullptr;

  const Clock* clock_ = nullptr;
  std::int64_t deadline_ = 0;
  bool aborted_ = false;
  std::uint64_t nodes_ = 0;
  std::uint64_t nextClockCheck_ = 0;
};

}  // namespace vexor::solver
