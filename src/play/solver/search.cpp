#include "play/solver/search.hpp"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace vexor::solver {

namespace {

// Squeezing out the cards no longer in play turns a holding into relative ranks. Done in two
// table steps (low seven ranks, high six) so no bit-extract instruction is needed.
struct CompressTables {
  std::array<std::array<std::uint8_t, 128>, 128> low{};
  std::array<std::array<std::uint8_t, 64>, 64> high{};
};
constexpr std::uint8_t CompressBits(unsigned bits, unsigned alive) {
  unsigned out = 0;
  int k = 0;
  for (int i = 0; i < 8; ++i) {
    if ((alive >> i) & 1) {
      if ((bits >> i) & 1) out |= 1u << k;
      ++k;
    }
  }
  return static_cast<std::uint8_t>(out);
}
constexpr CompressTables kCompress = [] {
  CompressTables t{};
  for (unsigned a = 0; a < 128; ++a)
    for (unsigned b = 0; b < 128; ++b) t.low[a][b] = CompressBits(b & a, a);
  for (unsigned a = 0; a < 64; ++a)
    for (unsigned b = 0; b < 64; ++b) t.high[a][b] = CompressBits(b & a, a);
  return t;
}();

inline unsigned Compress13(unsigned bits, unsigned alive) {
  const unsigned lo = kCompress.low[alive & 127][bits & 127];
  const unsigned hi = kCompress.high[alive >> 7][bits >> 7];
  return lo | (hi << CountBits(alive & 127));
}

inline int RankOf(CardMask card) { return std::countr_zero(card) & 15; }

// The cards of `holding` above every card of `others` (same suit): the holder's sure winners.
inline unsigned TopRun(unsigned holding, unsigned others) {
  if (others == 0) return holding;
  return holding & ~((HighestBitOf(others) << 1) - 1);
}

// The suit lengths of all hands, four bits each, kept up to date as cards are played.
constexpr std::uint64_t LengthBit(int seat, int suit) {
  return std::uint64_t{1} << (16 * seat + 4 * suit);
}

inline CardMask AllCards(const std::array<CardMask, 4>& h) { return h[0] | h[1] | h[2] | h[3]; }

}  // namespace

SearchEngine::SearchEngine() = default;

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
    const CardMask c = position.trick[static_cast<std::size_t>(i)];
    const int seat = (position.leader + i) & 3;
    if (i == 0) {
      root.ledSuit = SuitOfCard(c);
      root.winner = c;
      root.winnerSeat = seat;
    } else {
      const bool sameSuit = SuitOfCard(c) == SuitOfCard(root.winner);
      if ((sameSuit && c > root.winner) ||
          (!sameSuit && trump_ != kNotrump && SuitOfCard(c) == trump_)) {
        root.winner = c;
        root.winnerSeat = seat;
      }
    }
    root.cards |= c;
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
  if (rootPlayed_ == 0) return trickStart(0, tricks_[0].leader, target, relevant);
  return searchPly(0, rootPlayed_, target, relevant);
}

std::uint64_t SearchEngine::lengthKey() const {
  std::uint64_t key = 0;
  for (int h = 0; h < 4; ++h)
    for (int s = 0; s < 4; ++s) key += CountSuit(hand_[h], s) * LengthBit(h, s);
  return key;
}

RankPattern SearchEngine::rankPattern(CardMask alive) const {
  RankPattern p;
  const CardMask ew = hand_[kEast] | hand_[kWest];
  const CardMask sw = hand_[kSouth] | hand_[kWest];
  int offset = 0;
  for (int s = 0; s < 4; ++s) {
    const unsigned a = SuitBits(alive, s);
    p.eastWest |= static_cast<std::uint64_t>(Compress13(SuitBits(ew, s), a)) << offset;
    p.southWest |= static_cast<std::uint64_t>(Compress13(SuitBits(sw, s), a)) << offset;
    offset += CountBits(a);
  }
  return p;
}

std::uint16_t SearchEngine::relevantTopCounts(CardMask relevant, CardMask alive) const {
  std::uint16_t counts = 0;
  for (int s = 0; s < 4; ++s) {
    const unsigned r = SuitBits(relevant, s);
    if (r == 0) continue;
    const unsigned low = r & (~r + 1);
    const int k = CountBits(SuitBits(alive, s) & ~(low - 1));
    counts = static_cast<std::uint16_t>(counts | (k << (4 * s)));
  }
  return counts;
}

std::uint64_t SearchEngine::relevantPatternBits(std::uint16_t topCounts, CardMask alive) const {
  std::uint64_t bits = 0;
  int offset = 0;
  for (int s = 0; s < 4; ++s) {
    const int n = CountSuit(alive, s);
    const int k = (topCounts >> (4 * s)) & 15;
    if (k > 0) bits |= ((std::uint64_t{1} << k) - 1) << (offset + n - k);
    offset += n;
  }
  return bits;
}

CardMask SearchEngine::topCards(std::uint16_t topCounts, CardMask alive) const {
  CardMask out = 0;
  for (int s = 0; s < 4; ++s) {
    int k = (topCounts >> (4 * s)) & 15;
    if (k == 0) continue;
    unsigned a = SuitBits(alive, s);
    while (--k > 0) a &= ~HighestBitOf(a);
    out |= FromSuitBits(HighestBitOf(a), s);
  }
  return out;
}

bool SearchEngine::lastTrick(int leader, int need, CardMask& relevant) const {
  CardMask winner = hand_[leader];
  int winnerSeat = leader;
  CardMask all = winner;
  for (int i = 1; i < 4; ++i) {
    const int seat = (leader + i) & 3;
    const CardMask c = hand_[seat];
    all |= c;
    const bool sameSuit = SuitOfCard(c) == SuitOfCard(winner);
    if ((sameSuit && c > winner) || (!sameSuit && trump_ != kNotrump && SuitOfCard(c) == trump_)) {
      winner = c;
      winnerSeat = seat;
    }
  }
  const bool byRank = CountSuit(all, SuitOfCard(winner)) > 1;
  relevant = byRank ? winner : 0;
  return need <= (SideOf(winnerSeat) == maxSide_ ? 1 : 0);
}

// Tricks `seat` can cash from the top when on lead, keeping the lead throughout: first its
// top trumps (all its trumps when that draws every other trump), then side-suit winners that no
// remaining opponent trump can ruff. A long suit's low cards count only when every other hand
// is out of the suit by then, so that partner is never forced to overtake.
int SearchEngine::handQuickTricks(int seat, CardMask& relevant) const {
  const CardMask alive = AllCards(hand_);
  const int lho = (seat + 1) & 3;
  const int rho = (seat + 3) & 3;
  const int partner = seat ^ 2;
  int total = 0;
  bool lhoRuffs = false;
  bool rhoRuffs = false;
  if (trump_ != kNotrump) {
    const unsigned mine = SuitBits(hand_[seat], trump_);
    const unsigned others = SuitBits(alive, trump_) & ~mine;
    const unsigned run = TopRun(mine, others);
    const int w = CountBits(run);
    const int lhoLen = CountSuit(hand_[lho], trump_);
    const int rhoLen = CountSuit(hand_[rho], trump_);
    const int partnerLen = CountSuit(hand_[partner], trump_);
    if (others != 0 && w > 0) relevant |= FromSuitBits(run & (~run + 1), trump_);
    if (lhoLen <= w && rhoLen <= w && partnerLen <= w) {
      total += CountBits(mine);
    } else {
      total += w;
      lhoRuffs = lhoLen > w;
      rhoRuffs = rhoLen > w;
    }
  }
  for (int s = 0; s < 4; ++s) {
    if (s == trump_) continue;
    const unsigned mine = SuitBits(hand_[seat], s);
    if (mine == 0) continue;
    const unsigned others = SuitBits(alive, s) & ~mine;
    const unsigned run = TopRun(mine, others);
    const int w = CountBits(run);
    if (w == 0) continue;
    int tricks = 0;
    const int lhoLen = CountSuit(hand_[lho], s);
    const int rhoLen = CountSuit(hand_[rho], s);
    if (!lhoRuffs && !rhoRuffs) {
      const int partnerLen = CountSuit(hand_[partner], s);
      tricks = (lhoLen <= w && rhoLen <= w && partnerLen <= w) ? CountBits(mine) : w;
    } else {
      int safe = w;
      if (lhoRuffs) safe = std::min(safe, lhoLen);
      if (rhoRuffs) safe = std::min(safe, rhoLen);
      tricks = safe;
    }
    if (tricks > 0) {
      total += tricks;
      if (others != 0) relevant |= FromSuitBits(run & (~run + 1), s);
    }
  }
  return total;
}

// Sure tricks for the leader's side: the leader's own cashing tricks, or partner's after a lead
// to partner's top card in a suit the opponents cannot ruff on the way.
int SearchEngine::quickTricks(int leader, int tricksLeft, int enough, CardMask& relevant) const {
  const int partner = leader ^ 2;
  const int lho = (leader + 1) & 3;
  const int rho = (leader + 3) & 3;
  const CardMask alive = AllCards(hand_);
  relevant = 0;
  int trumpTricks = 0;
  CardMask trumpRelevant = 0;
  int countedSuit = -1;
  if (trump_ != kNotrump && CountSuit(hand_[lho] | hand_[rho], trump_) > 0) {
    const unsigned mine = SuitBits(hand_[leader], trump_);
    const unsigned others = SuitBits(alive, trump_) & ~mine;
    const unsigned run = TopRun(mine, others);
    const int w = CountBits(run);
    if (CountSuit(hand_[lho], trump_) > w || CountSuit(hand_[rho], trump_) > w) {
      return ruffableQuickTricks(leader, tricksLeft, enough, relevant);
    }
    // The leader draws every opposing trump; from then on nobody can ruff our winners.
    trumpTricks = CountSuit(hand_[partner], trump_) <= w ? CountBits(mine) : w;
    trumpRelevant = FromSuitBits(run & (~run + 1), trump_);
    countedSuit = trump_;
  }
  // Nobody can ruff: the leader cashes its winners, then (given an entry) partner cashes its.
  // Only one hand holds a suit's top card, so each suit counts for one of them.
  struct Winners {
    int tricks;
    CardMask relevant;  // the lowest card of the run when its ranks matter
    bool partners;
  };
  std::array<Winners, 4> parts{};
  int partCount = 0;
  CardMask entry = 0;  // partner's top card in a suit the leader can lead
  for (int s = 0; s < 4; ++s) {
    if (s == countedSuit) continue;
    const unsigned a = SuitBits(alive, s);
    if (a == 0) continue;
    const unsigned top = HighestBitOf(a);
    const unsigned mine = SuitBits(hand_[leader], s);
    const unsigned theirs = SuitBits(hand_[partner], s);
    const int cashing = (mine & top) != 0 ? leader : ((theirs & top) != 0 ? partner : -1);
    if (cashing < 0) continue;
    const unsigned holding = cashing == leader ? mine : theirs;
    const unsigned others = a & ~holding;
    const unsigned run = TopRun(holding, others);
    const int w = CountBits(run);
    const int other = cashing ^ 2;
    const bool allFall = CountSuit(hand_[lho], s) <= w && CountSuit(hand_[rho], s) <= w &&
                         CountSuit(hand_[other], s) <= w;
    const CardMask runLow = others != 0 ? FromSuitBits(run & (~run + 1), s) : 0;
    parts[static_cast<std::size_t>(partCount++)] =
        Winners{allFall ? CountBits(holding) : w, runLow, cashing == partner};
    if (cashing == partner && mine != 0 && entry == 0) entry = FromSuitBits(top, s);
  }
  int total = trumpTricks;
  for (int i = 0; i < partCount; ++i) {
    const Winners& p = parts[static_cast<std::size_t>(i)];
    if (!p.partners || entry != 0) total += p.tricks;
  }
  total = std::min(total, tricksLeft);
  if (total < enough) return total;
  // Enough for a cut-off: prove it with as few ranks as will do, so that the proof holds for
  // as many positions as possible. Suits needing no ranks first, then the richest.
  int counted = trumpTricks;
  if (countedSuit >= 0) relevant |= trumpRelevant;
  bool usedPartner = false;
  while (counted < enough) {
    int best = -1;
    for (int i = 0; i < partCount; ++i) {
      const Winners& p = parts[static_cast<std::size_t>(i)];
      if (p.tricks == 0 || (p.partners && entry == 0)) continue;
      if (best < 0) {
        best = i;
        continue;
      }
      const Winners& b = parts[static_cast<std::size_t>(best)];
      const int cost = (p.relevant != 0) + (p.partners && !usedPartner);
      const int bestCost = (b.relevant != 0) + (b.partners && !usedPartner);
      if (cost < bestCost || (cost == bestCost && p.tricks > b.tricks)) best = i;
    }
    if (best < 0) break;
    Winners& chosen = parts[static_cast<std::size_t>(best)];
    counted += chosen.tricks;
    relevant |= chosen.relevant;
    if (chosen.partners && !usedPartner) {
      relevant |= entry;
      usedPartner = true;
    }
    chosen.tricks = 0;
  }
  return total;
}

// With opposing trumps left after the leader's top trumps, one hand cashes what cannot be
// ruffed: the leader, or partner after a lead to its top card that nobody can ruff.
int SearchEngine::ruffableQuickTricks(int leader, int tricksLeft, int enough,
                                      CardMask& relevant) const {
  CardMask own = 0;
  int best = handQuickTricks(leader, own);
  relevant = own;
  if (best >= enough) return std::min(best, tricksLeft);
  const int partner = leader ^ 2;
  const int lho = (leader + 1) & 3;
  const int rho = (leader + 3) & 3;
  const CardMask alive = AllCards(hand_);
  for (int e = 0; e < 4; ++e) {
    if (SuitBits(hand_[leader], e) == 0) continue;
    const unsigned top = HighestBitOf(SuitBits(alive, e));
    if ((SuitBits(hand_[partner], e) & top) == 0) continue;
    if (trump_ != kNotrump && e != trump_) {
      const bool lhoRuffs = CountSuit(hand_[lho], e) == 0 && CountSuit(hand_[lho], trump_) > 0;
      const bool rhoRuffs = CountSuit(hand_[rho], e) == 0 && CountSuit(hand_[rho], trump_) > 0;
      if (lhoRuffs || rhoRuffs) continue;
    }
    CardMask viaPartner = FromSuitBits(top, e);
    const int q = handQuickTricks(partner, viaPartner);
    if (q > best) {
      best = q;
      relevant = viaPartner;
    }
    break;
  }
  return std::min(best, tricksLeft);
}

// Sure tricks for the leader's opponents: trumps above all of the leading side's, held in one
// hand, each take a trick; in notrump, a trick now when they hold the top of every suit the
// leader can lead.
int SearchEngine::defenceSureTricks(int leader, CardMask& relevant) const {
  const int lho = (leader + 1) & 3;
  const int rho = (leader + 3) & 3;
  const CardMask alive = AllCards(hand_);
  if (trump_ != kNotrump) {
    const unsigned ours = SuitBits(hand_[leader] | hand_[leader ^ 2], trump_);
    const unsigned lhoT = SuitBits(hand_[lho], trump_);
    const unsigned rhoT = SuitBits(hand_[rho], trump_);
    if (ours == 0) return std::max(CountBits(lhoT), CountBits(rhoT));
    const unsigned top = HighestBitOf(ours);
    const unsigned above = ~((top << 1) - 1);
    const int sure = std::max(CountBits(lhoT & above), CountBits(rhoT & above));
    if (sure > 0) relevant |= FromSuitBits(top, trump_);
    return sure;
  }
  CardMask tops = 0;
  const CardMask theirs = hand_[lho] | hand_[rho];
  for (int s = 0; s < 4; ++s) {
    if (SuitBits(hand_[leader], s) == 0) continue;
    const CardMask top = FromSuitBits(HighestBitOf(SuitBits(alive, s)), s);
    if ((theirs & top) == 0) return 0;
    tops |= top;
  }
  relevant |= tops;
  return 1;
}

bool SearchEngine::trickStart(int t, int leader, int need, CardMask& relevant) {
  const int tricksLeft = CountMask(hand_[leader]);
  relevant = 0;
  if (need <= 0) return true;
  if (need > tricksLeft) return false;
  if (tricksLeft == 1) return lastTrick(leader, need, relevant);
  const bool leaderIsMax = SideOf(leader) == maxSide_;

  CardMask quickRelevant = 0;
  const int quick =
      quickTricks(leader, tricksLeft, leaderIsMax ? need : tricksLeft - need + 1, quickRelevant);
  if (leaderIsMax ? quick >= need : tricksLeft - quick < need) {
    relevant = quickRelevant;
    return leaderIsMax;
  }
  CardMask sureRelevant = 0;
  const int sure = defenceSureTricks(leader, sureRelevant);
  if (leaderIsMax ? tricksLeft - sure < need : sure >= need) {
    relevant = sureRelevant;
    return !leaderIsMax;
  }

  const CardMask alive = AllCards(hand_);
  const PositionKey key{lengths_, leader};
  // The question in the leader's terms: does the leader's side take at least `ask`?
  const int ask = leaderIsMax ? need : tricksLeft - need + 1;
  const std::uint32_t families = table_.families(key);
  RankPattern pattern;
  bool havePattern = false;
  if (families != TranspositionTable::kNoFamilies) {
    pattern = rankPattern(alive);
    havePattern = true;
    const auto hit = table_.probe(families, pattern, ask);
    if (hit.found) {
      relevant = topCards(hit.topCounts, alive);
      return leaderIsMax == hit.atLeast;
    }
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
  table_.store(key, pattern, relevantPatternBits(topCounts, alive), topCounts,
               leaderAtLeast ? ask : 0, leaderAtLeast ? tricksLeft : ask - 1);
  return result;
}

bool SearchEngine::searchPly(int t, int pos, int need, CardMask& relevant) {
  if (++nodes_ >= nextClockCheck_) {
    nextClockCheck_ = nodes_ + 1024;
    if (timeIsUp()) return false;
  }
  Trick& trick = tricks_[static_cast<std::size_t>(t)];
  const int seat = (trick.leader + pos) & 3;
  const bool maxToMove = SideOf(seat) == maxSide_;
  std::array<Move, 13> moves;
  const int count = generateMoves(trick, pos, moves.data());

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
    if (pos == 0) {
      trick.ledSuit = SuitOfCard(card);
      trick.winner = card;
      trick.winnerSeat = seat;
    } else {
      const bool sameSuit = SuitOfCard(card) == SuitOfCard(trick.winner);
      if ((sameSuit && card > trick.winner) ||
          (!sameSuit && trump_ != kNotrump && SuitOfCard(card) == trump_)) {
        trick.winner = card;
        trick.winnerSeat = seat;
      }
    }
    trick.cards |= card;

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
      if (pos == 0) killer_[static_cast<std::size_t>(t)][maxToMove] = card;
      relevant = childRelevant;
      return result;
    }
    all |= childRelevant;
  }
  relevant = all;
  return !maxToMove;
}

int SearchEngine::generateMoves(const Trick& trick, int pos, Move* moves) const {
  const int seat = (trick.leader + pos) & 3;
  const CardMask held = hand_[seat];
  CardMask legal = held;
  if (pos > 0) {
    const CardMask follow = held & SuitLane(trick.ledSuit);
    if (follow != 0) legal = follow;
  }
  const CardMask alive = AllCards(hand_) | trick.cards;
  int count = 0;
  const bool following = legal != held || (pos > 0 && (held & ~SuitLane(trick.ledSuit)) == 0);
  const int firstSuit = following ? trick.ledSuit : 0;
  const int lastSuit = following ? trick.ledSuit : 3;
  for (int s = firstSuit; s <= lastSuit; ++s) {
    unsigned h = SuitBits(legal, s);
    if (h == 0) continue;
    const unsigned others = SuitBits(alive, s) & ~h;
    while (h != 0) {
      const unsigned top = HighestBitOf(h);
      unsigned low = top;
      for (unsigned rest = h & (top - 1); rest != 0; rest = h & (low - 1)) {
        const unsigned next = HighestBitOf(rest);
        if ((others & (low - 1) & ~((next << 1) - 1)) != 0) break;
        low = next;
      }
      moves[count++] = Move{FromSuitBits(top, s), FromSuitBits(low, s), 0};
      h &= ~(((top << 1) - 1) & ~(low - 1));
    }
  }
  if (count > 1) {
    if (pos == 0) {
      weighLead(seat, moves, count);
    } else {
      weighFollow(trick, pos, seat, moves, count);
    }
    if (pos == 0) {
      // The lead that last settled a search at this trick, for this side, often settles its
      // neighbours too.
      const CardMask killer =
          killer_[static_cast<std::size_t>(&trick - tricks_.data())][SideOf(seat) == maxSide_];
      if ((held & killer) != 0) {
        for (int i = 0; i < count; ++i) {
          if (killer <= moves[i].card && killer >= moves[i].groupLow) moves[i].weight += 15;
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
  for (int i = 0; i < count; ++i) {
    Move& m = moves[i];
    const int s = SuitOfCard(m.card);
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
    if (((top | second) & rhoBits) != 0) suitWeight -= 9;
    // A finesse that works: partner's tenace over second hand's honour, or partner's king
    // behind second hand's ace.
    const unsigned third = HighestBitOf(a & ~top & ~second);
    if ((partners & top) != 0 && (partners & third) != 0 && (lhoBits & second) != 0) {
      suitWeight += 20;
    }
    if ((partners & second) != 0 && (lhoBits & top) != 0) suitWeight += 40;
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
    suitWeight -= (lhoChoices + rhoChoices) * 16 / 5;

    // Then the card: cash a top card, lead low to partner's, lead a sequence below the top.
    // (Weights found by measuring search sizes over many positions.)
    const int rank = RankOf(m.card);
    const unsigned card = SuitBits(m.card, s);
    const bool oppSingletonTop = (CountBits(lhoBits) == 1 && (lhoBits & top) != 0) ||
                                 (CountBits(rhoBits) == 1 && (rhoBits & top) != 0);
    const bool sequence = card != SuitBits(m.groupLow, s);
    const bool wins = ((mine | partners) & top) != 0 && !lhoRuffs && !rhoRuffs;
    const int lose = wins ? 0 : 6;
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
    } else if ((mine & second) != 0 && sequence) {
      w = 20 - lose;
    } else {
      w = (wins ? 30 : 13) - rank;
    }
    m.weight = suitWeight + w;
  }
}

void SearchEngine::weighFollow(const Trick& trick, int pos, int seat, Move* moves,
                               int count) const {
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
  const int winnerSuit = SuitOfCard(trick.winner);
  for (int i = 0; i < count; ++i) {
    Move& m = moves[i];
    const int rank = RankOf(m.card);
    const int s = SuitOfCard(m.card);
    const bool beats =
        s == winnerSuit ? m.card > trick.winner : (trump_ != kNotrump && s == trump_);
    int w;
    if (partnerHolds) {
      w = 50 - rank;  // partner has the trick: play low
    } else if (beats) {
      // The cheapest sure winner first; a card that only forces out a higher one ranks with
      // playing low.
      w = beatenLater(m.card) ? 45 - rank : (s == ledSuit ? 90 : 80) - rank;
    } else {
      w = -rank;
    }
    if (s != ledSuit && s != trump_) {
      // A discard: keep winners, throw from long suits.
      if ((FromSuitBits(HighestBitOf(SuitBits(alive, s)), s) & m.card) != 0) w -= 15;
      w += 4 * CountSuit(hand_[seat], s);
    }
    m.weight = w;
  }
}

}  // namespace vexor::solver
