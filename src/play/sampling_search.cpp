#include "play/sampling_search.hpp"

#include <algorithm>
#include <functional>

#include "model/contract_score.hpp"
#include "play/card_play.hpp"
#include "play/declarer.hpp"
#include "play/level.hpp"
#include "play/relative.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor {

namespace {

// Layouts whose time is spread evenly; beyond them each batch may use what is left.
constexpr int kPlannedLayouts = 10;
// Whole deals at the opening lead are slow to solve: fewer are planned.
constexpr int kPlannedLeadDeals = 3;
constexpr int kMostSampledLayouts = 1000;
// Layouts given to each solving thread at once.
constexpr int kLayoutsPerThread = 16;
// The longest time kept back from a search's solves for what follows them.
constexpr std::uint32_t kMostFinishingMs = 100;
// Layouts drawn to rate a defender's lead suits.
constexpr int kLeadRatingLayouts = 20;
// Random draws are 0 .. 32767; a target below the whole weight.
constexpr double kRandomSpan = 32768.0;

double Target(RandomState& random, double total) {
  return NextRandom(random) * total / kRandomSpan;
}

std::array<std::vector<int>, 14> RecordsOfLength(const SuitLayouts& suit) {
  std::array<std::vector<int>, 14> byLength;
  for (std::size_t i = 0; i < suit.records.size(); ++i) {
    byLength[static_cast<std::size_t>(suit.records[i].length)].push_back(static_cast<int>(i));
  }
  return byLength;
}

// Calls `each(lengths)` for every way the first hand's card count splits over the four suits
// (clubs, diamonds, hearts counted up in turn, spades implied); stops when it returns false.
template <typename Each>
void ForEachLengthSplit(int cards, Each each) {
  for (int a = 0; a <= std::min(cards, 13); ++a) {
    for (int b = 0; a + b <= cards && b <= 13; ++b) {
      for (int c = 0; a + b + c <= cards && c <= 13; ++c) {
        const int last = cards - a - b - c;
        if (last > 13) continue;
        if (!each(std::array<int, 4>{a, b, c, last})) return;
      }
    }
  }
}

}  // namespace

LayoutIterator::LayoutIterator(const LayoutModel& model, int maxLayouts) : model_(model) {
  for (Suit s = 0; s < 4; ++s) byLength_[s] = RecordsOfLength(model.suits[s]);
  const auto& byLength = byLength_;
  auto count = [&](const std::array<int, 4>& n) {
    std::size_t product = 1;
    for (Suit s = 0; s < 4; ++s) product *= byLength[s][static_cast<std::size_t>(n[s])].size();
    return product;
  };
  std::size_t total = 0;
  ForEachLengthSplit(model.firstCards, [&](const std::array<int, 4>& n) {
    total += count(n);
    return total <= static_cast<std::size_t>(maxLayouts);
  });
  enumerating_ = total <= static_cast<std::size_t>(maxLayouts);
  if (enumerating_) {
    ForEachLengthSplit(model.firstCards, [&](const std::array<int, 4>& n) {
      const auto& l0 = byLength[0][static_cast<std::size_t>(n[0])];
      const auto& l1 = byLength[1][static_cast<std::size_t>(n[1])];
      const auto& l2 = byLength[2][static_cast<std::size_t>(n[2])];
      const auto& l3 = byLength[3][static_cast<std::size_t>(n[3])];
      for (int r0 : l0) {
        for (int r1 : l1) {
          for (int r2 : l2) {
            for (int r3 : l3) {
              const std::array<int, 4> record{r0, r1, r2, r3};
              const double w = layoutWeight(record);
              if (w > 0) layouts_.push_back({record, w, static_cast<int>(layouts_.size())});
            }
          }
        }
      }
      return true;
    });
    usedMarks_.assign(layouts_.size(), false);
  } else {
    ForEachLengthSplit(model.firstCards, [&](const std::array<int, 4>& n) {
      double product = 1;
      for (Suit s = 0; s < 4; ++s) {
        product *= model.suits[s].lengthWeight[static_cast<std::size_t>(n[s])] *
                   (byLength[s][static_cast<std::size_t>(n[s])].empty() ? 0.0 : 1.0);
      }
      combinationWeight_ += product;
      return true;
    });
  }
  reset();
}

double LayoutIterator::layoutWeight(const std::array<int, 4>& record) const {
  double w = 1;
  int points = 0;
  for (Suit s = 0; s < 4; ++s) {
    const LayoutRecord& r = model_.suits[s].records[static_cast<std::size_t>(record[s])];
    w *= r.weight;
    points += r.honourClass;
  }
  return w * model_.honourPointFactor[static_cast<std::size_t>(std::min(points, 37))];
}

void LayoutIterator::reset() {
  SeedRandom(random_, 0);
  std::fill(usedMarks_.begin(), usedMarks_.end(), false);
  used_ = 0;
}

std::optional<Layout> LayoutIterator::draw() {
  if (empty()) return std::nullopt;
  if (enumerating_) return drawEnumerated();
  return drawSampled();
}

std::optional<Layout> LayoutIterator::drawEnumerated() {
  if (used_ == layouts_.size()) return std::nullopt;
  // The target is taken over the layouts still unused, so the walk always ends on one.
  double left = 0;
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    if (!usedMarks_[i]) left += layouts_[i].weight;
  }
  const double r = Target(random_, left);
  double sum = 0;
  std::size_t pick = layouts_.size();
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    if (usedMarks_[i]) continue;
    pick = i;  // rounding can leave the sum short: the last unused layout then
    sum += layouts_[i].weight;
    if (sum > r) break;
  }
  usedMarks_[pick] = true;
  ++used_;
  return layouts_[pick];
}

Layout LayoutIterator::drawSampled() {
  const auto& byLength = byLength_;
  const double r = Target(random_, combinationWeight_);
  double sum = 0;
  std::array<int, 4> lengths{};
  ForEachLengthSplit(model_.firstCards, [&](const std::array<int, 4>& n) {
    double product = 1;
    for (Suit s = 0; s < 4; ++s) {
      const auto un = static_cast<std::size_t>(n[s]);
      product *= byLength[s][un].empty() ? 0.0 : model_.suits[s].lengthWeight[un];
    }
    if (product <= 0) return true;
    lengths = n;
    sum += product;
    return sum <= r;
  });
  Layout layout;
  int points = 0;
  for (Suit s = 0; s < 4; ++s) {
    const auto& candidates = byLength[s][static_cast<std::size_t>(lengths[s])];
    const auto& records = model_.suits[s].records;
    double total = 0;
    for (int i : candidates) total += records[static_cast<std::size_t>(i)].weight;
    const double rs = Target(random_, total);
    double running = 0;
    int pick = candidates.empty() ? 0 : candidates.back();
    for (int i : candidates) {
      running += records[static_cast<std::size_t>(i)].weight;
      if (running > rs) {
        pick = i;
        break;
      }
    }
    layout.record[s] = pick;
    points += records[static_cast<std::size_t>(pick)].honourClass;
  }
  // Drawn in proportion to the records' weights already: only the honour-point factor is
  // left to weigh it by.
  layout.weight = model_.honourPointFactor[static_cast<std::size_t>(std::min(points, 37))];
  ++used_;
  return layout;
}

std::array<int, 14> BuildScoreTable(const PlayView& v, const PlayPosition& position) {
  std::array<int, 14> table{};
  const Contract& c = position.contract;
  const bool vulnerable = IsSeatVulnerable(position.vulnerability, c.declarer);
  for (int k = 0; k < 14; ++k) {
    const int declarerTricks = v.onDeclarerSide ? v.declarerTricks + k : 13 - v.defenceTricks - k;
    const int score = ContractScoreTotal(c.level, c.strain, c.doubling(),
                                         std::clamp(declarerTricks, 0, 13), vulnerable);
    table[static_cast<std::size_t>(k)] = v.onDeclarerSide ? score : -score;
  }
  return table;
}

std::uint32_t SearchBudgetMs(const PlayPosition& position) {
  if (PlayLevel(position.playingLevel).searchBudgetMs == 0) return 0;  // never searches
  if (position.thinkMs >= 0) return static_cast<std::uint32_t>(position.thinkMs);
  return static_cast<std::uint32_t>(PlayLevel(position.playingLevel).searchBudgetMs);
}

namespace {

struct Candidate {
  Suit suit = kNoSuit;
  int relative = 0;
  Card real{};
  int same = -1;  // the earlier candidate it is equivalent to, or -1
};

std::vector<Candidate> BuildCandidates(const PlayView& v, const PlayPosition& position) {
  std::vector<Candidate> out;
  const PlayRecord& play = position.play;
  const CardSet& hand = position.remaining[play.seatToPlay];
  const bool follow = play.cardsInTrick > 0 && hand.count[play.suitLed] > 0;
  for (Suit s = 0; s < 4; ++s) {
    if (follow && s != play.suitLed) continue;
    int previous = 0;
    for (int bits = v.mine[s]; bits != 0; bits &= bits - 1) {
      const int rel = LowestBit(bits);
      Candidate c;
      c.suit = s;
      c.relative = rel;
      c.real = Card{s, RealCardAt(v.mine[s], hand.mask[s], rel)};
      if (previous != 0 && rel == previous << 1) {
        c.same = out.back().same >= 0 ? out.back().same : static_cast<int>(out.size()) - 1;
      }
      out.push_back(c);
      previous = rel;
    }
  }
  return out;
}

int Distinct(const std::vector<Candidate>& candidates) {
  return static_cast<int>(std::count_if(candidates.begin(), candidates.end(),
                                        [](const Candidate& c) { return c.same < 0; }));
}

Hands HandsOf(const Decision& d, const LayoutModel& m, const Layout& layout) {
  Hands hands = d.position.remaining;
  CardSet first, second;
  for (Suit s = 0; s < 4; ++s) {
    const SuitLayouts& suit = m.suits[s];
    const int mask = suit.records[static_cast<std::size_t>(layout.record[s])].realMask;
    first.mask[s] = mask;
    first.count[s] = CountHolding(mask);
    second.mask[s] = suit.unseen & ~mask;
    second.count[s] = CountHolding(second.mask[s]);
  }
  hands[m.first] = first;
  hands[m.second] = second;
  return hands;
}

// What one candidate needs: a solve (and how to turn its answer into the tricks of the side to
// play), or the tricks at once at the last trick.
struct CandidateSolve {
  bool needsSolve = false;
  DoubleDummyPosition position{};
  bool ourSideLeadsNext = false;  // the candidate completes the trick and our side won it
  int wonNow = 0;                 // the trick just completed, for our side
  int tricksLeftAfter = 0;
  bool completes = false;
  int tricksNow = 0;  // the answer when no solve is needed
};

CandidateSolve PrepareCandidate(const Decision& d, const Hands& hands, Card card) {
  const PlayPosition& p = d.position;
  const PlayRecord& play = p.play;
  const Strain trump = p.contract.strain;
  const Seat me = play.seatToPlay;
  CandidateSolve out;
  Hands after = hands;
  after[me].remove(card);
  const int tricksLeft = 13 - play.trick;
  if (play.cardsInTrick == 3) {
    Card best = play.winningCard;
    Seat winner = play.winner;
    if (CardBeats(card, best, trump)) winner = me;
    out.completes = true;
    out.wonNow = ArePartners(winner, me) ? 1 : 0;
    out.ourSideLeadsNext = out.wonNow == 1;
    out.tricksLeftAfter = tricksLeft - 1;
    if (out.tricksLeftAfter == 0) {
      out.tricksNow = out.wonNow;
      return out;
    }
    out.needsSolve = true;
    out.position.hands = after;
    out.position.trump = trump;
    out.position.toPlay = winner;
    out.position.trickCount = 0;
    return out;
  }
  out.needsSolve = true;
  out.position.hands = after;
  out.position.trump = trump;
  for (int j = 0; j < play.cardsInTrick; ++j) {
    out.position.trick[static_cast<std::size_t>(j)] = play.played[play.trick][j];
  }
  out.position.trick[static_cast<std::size_t>(play.cardsInTrick)] = card;
  out.position.trickCount = play.cardsInTrick + 1;
  out.position.toPlay = NextSeat(me);
  out.tricksLeftAfter = tricksLeft;
  return out;
}

int TricksOfOurSide(const CandidateSolve& c, int solved) {
  if (!c.needsSolve) return c.tricksNow;
  if (c.completes) return c.ourSideLeadsNext ? 1 + solved : c.tricksLeftAfter - solved;
  return c.tricksLeftAfter - solved;  // the next seat is an opponent
}

// The tricks of every distinct candidate in one layout, in candidate order.
struct SolvedLayout {
  double weight = 0;
  int index = -1;           // its place among the enumerated layouts
  std::vector<int> tricks;  // per candidate (equivalent ones repeat the answer)
};

int RuleCandidate(const Decision& d, const std::vector<Candidate>& candidates) {
  const PlayPosition& p = d.position;
  const Card rule = MapToRealCard(d.v, p.remaining[p.play.seatToPlay], p.play);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].real == rule) return static_cast<int>(i);
  }
  return 0;
}

int ChooseByScores(Decision& d, const std::vector<Candidate>& candidates,
                   const std::vector<double>& score, double w) {
  const int rule = RuleCandidate(d, candidates);
  int best = rule;
  if (d.v.onDeclarerSide) {
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
      if (i == best) continue;
      const double si = score[static_cast<std::size_t>(i)];
      const double sb = score[static_cast<std::size_t>(best)];
      if (si > sb - w && (si > sb || i == rule) && (si >= sb + w || best != rule)) best = i;
    }
    return best;
  }
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    if (i == best) continue;
    const Candidate& c = candidates[static_cast<std::size_t>(i)];
    Decision asked = d;  // the re-run writes the choice fields of its view
    const bool own = DefenderRulesWouldPlay(asked, c.suit, c.relative);
    const double si = score[static_cast<std::size_t>(i)];
    const double sb = score[static_cast<std::size_t>(best)];
    if (own ? si > sb : si >= sb + w) best = i;
  }
  return best;
}

std::vector<double> ScoresOf(const std::vector<SolvedLayout>& solved,
                             const std::array<int, 14>& table, std::size_t candidates,
                             double& totalWeight) {
  std::vector<double> score(candidates, 0.0);
  totalWeight = 0;
  for (const SolvedLayout& layout : solved) {
    totalWeight += layout.weight;
    for (std::size_t i = 0; i < candidates; ++i) {
      const int k = std::clamp(layout.tricks[i], 0, 13);
      score[i] += table[static_cast<std::size_t>(k)] * layout.weight;
    }
  }
  return score;
}

}  // namespace

namespace {

// One deal of the cards the seat to play cannot see, and its weight.
struct DrawnDeal {
  Hands hands{};
  double weight = 0;
  int index = -1;  // its place in the enumeration (-1 when drawn by sampling)
};
using DealSource = std::function<std::optional<DrawnDeal>()>;

// Solves every distinct candidate in the deals `next` gives, until it gives none, `most` have
// been solved or the budget is spent. The time is spread evenly over the first `planned`
// deals; a deal counts only when every candidate was solved in it within its time.
std::vector<SolvedLayout> SolveDrawnDeals(const Decision& d,
                                          const std::vector<Candidate>& candidates, int planned,
                                          std::uint32_t start, std::uint32_t wholeBudget, int most,
                                          const DealSource& next) {
  // The solves end a little before the budget does: the threads finishing their last nodes,
  // and the choice after them, take the rest.
  const std::uint32_t budget = wholeBudget - std::min(wholeBudget / 10, kMostFinishingMs);
  const PlayPosition& p = d.position;
  std::shared_ptr<ParallelSolver> solvers = p.solvers;
  if (!solvers) solvers = std::make_shared<ParallelSolver>(1);
  const PlayClock clock = p.clock;
  auto elapsed = [&] {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(clock() - start));
  };
  SolveLimits limits;
  limits.clock = elapsed;

  std::vector<SolvedLayout> solved;
  // A few deals a thread at once: a solve late in the deal is so short that handing out one
  // deal a thread would cost more in waking the threads than it saves.
  const int threads = std::max(1, solvers->threads());
  const auto batchSize = static_cast<std::size_t>(threads == 1 ? 1 : threads * kLayoutsPerThread);
  bool outOfTime = false;
  bool drawnAll = false;
  while (!outOfTime && !drawnAll) {
    const std::int64_t now = elapsed();
    if (now >= budget) break;
    const auto done = static_cast<std::int64_t>(solved.size());
    // The time still free is spread over the planned deals still to solve; once they are
    // solved every batch may use what is left.
    const std::int64_t perLayout =
        done >= planned ? budget - now
                        : (done * budget / planned - now + budget) / (planned - done);
    const std::int64_t perBatch =
        std::max<std::int64_t>(perLayout, 0) * static_cast<std::int64_t>(batchSize) / threads;
    limits.deadline = std::min<std::int64_t>(budget, now + perBatch);
    std::vector<DrawnDeal> batch;
    while (batch.size() < batchSize && static_cast<int>(solved.size() + batch.size()) < most) {
      // Drawing costs time too (a deal that fits a narrow auction takes many shuffles): it
      // stops at the batch's deadline like the solves.
      if (!batch.empty() && elapsed() >= limits.deadline) break;
      std::optional<DrawnDeal> deal = next();
      if (!deal) {
        drawnAll = true;
        break;
      }
      batch.push_back(std::move(*deal));
    }
    if (batch.empty()) break;
    std::vector<std::vector<CandidateSolve>> prepared(batch.size());
    std::vector<std::vector<DoubleDummyPosition>> groups(batch.size());
    for (std::size_t b = 0; b < batch.size(); ++b) {
      for (const Candidate& c : candidates) {
        prepared[b].push_back(c.same < 0 ? PrepareCandidate(d, batch[b].hands, c.real)
                                         : CandidateSolve{});
        if (prepared[b].back().needsSolve) groups[b].push_back(prepared[b].back().position);
      }
    }
    // One deal's candidates go to one thread: their positions differ by a card, so the
    // transposition table of one solve serves the next.
    const std::vector<std::vector<DoubleDummyResult>> results =
        solvers->solveGroups(groups, limits);
    for (std::size_t b = 0; b < batch.size(); ++b) {
      SolvedLayout layout;
      layout.weight = batch[b].weight;
      layout.index = batch[b].index;
      bool complete = true;
      std::size_t at = 0;
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (c.same >= 0) {
          layout.tricks.push_back(layout.tricks[static_cast<std::size_t>(c.same)]);
          continue;
        }
        const CandidateSolve& prep = prepared[b][i];
        int solvedTricks = 0;
        if (prep.needsSolve) {
          const DoubleDummyResult& r = results[b][at++];
          if (r.outOfTime || r.invalid) complete = false;
          solvedTricks = r.tricks;
        }
        layout.tricks.push_back(TricksOfOurSide(prep, solvedTricks));
      }
      if (complete) {
        solved.push_back(std::move(layout));
      } else {
        outOfTime = true;
      }
    }
    if (static_cast<int>(solved.size()) >= most) break;
  }
  return solved;
}

void SetChoice(PlayView& v, const Candidate& chosen) {
  v.chosenSuit = chosen.suit;
  v.chosenCard = chosen.relative;
}

// The budget is the whole decision's: the reading of the cards before the search counts.
std::uint32_t DecisionStart(const Decision& d) {
  return d.startedAt ? *d.startedAt : d.position.clock();
}

bool SearchApplies(const PlayView& v, const PlayPosition& p) {
  return ModelAndSearchApply(v.playingLevel, v.trick) && p.clock && SearchBudgetMs(p) > 0;
}

// Whole deals of the three hands the opening leader cannot see, drawn at random and kept when
// every seat's suit lengths and points fit what it showed in the auction. A deal that fits
// nowhere near is not forced: after many misses the ranges are widened once, and after as many
// more nothing is drawn. Nor is anything drawn once `timeUp` says the budget is spent: the
// misses can take longer than a short budget.
class OpeningLeadDeals {
 public:
  OpeningLeadDeals(const PlayPosition& p, Seat leader, std::function<bool()> timeUp)
      : p_(p), leader_(leader), timeUp_(std::move(timeUp)) {
    SeedRandom(random_, 0);
    for (Suit s = 0; s < 4; ++s) {
      for (int bit = 1; bit <= kAceBit; bit <<= 1) {
        if ((p.remaining[leader].mask[s] & bit) == 0) pack_.push_back(Card{s, bit});
      }
    }
  }

  std::optional<DrawnDeal> next() {
    while (slack_ <= kMostSlack) {
      for (int tries = 0; tries < kTriesPerSlack; ++tries) {
        if (tries % kTriesPerClockRead == 0 && timeUp_()) return std::nullopt;
        Hands hands = shuffled();
        if (fits(hands)) return DrawnDeal{hands, 1.0, -1};
      }
      // Every try at this width missed: the auction is read more loosely from now on.
      ++slack_;
    }
    return std::nullopt;
  }

 private:
  static constexpr int kTriesPerSlack = 4000;
  static constexpr int kMostSlack = 1;
  static constexpr int kTriesPerClockRead = 256;

  Hands shuffled() {
    for (std::size_t i = pack_.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(RandomBelow(random_, static_cast<int>(i)));
      std::swap(pack_[i - 1], pack_[j]);
    }
    Hands hands{};
    hands[leader_] = p_.remaining[leader_];
    std::size_t at = 0;
    for (Seat seat = 0; seat < 4; ++seat) {
      if (seat == leader_) continue;
      for (int n = 0; n < 13; ++n) hands[seat].add(pack_[at++]);
    }
    return hands;
  }

  bool fits(const Hands& hands) const {
    for (Seat seat = 0; seat < 4; ++seat) {
      if (seat == leader_) continue;
      const InferredHand& shown = p_.shown[seat];
      int points = 0;
      for (Suit s = 0; s < 4; ++s) {
        const int n = hands[seat].count[s];
        if (n < shown.suitMin[s] - slack_ || n > shown.suitMax[s] + slack_) return false;
        points += HonourPoints(hands[seat].mask[s]);
      }
      const int pointSlack = 2 * slack_;
      if (points < shown.hcpMin - pointSlack || points > shown.hcpMax + pointSlack) return false;
    }
    return true;
  }

  const PlayPosition& p_;
  Seat leader_;
  std::vector<Card> pack_;
  std::function<bool()> timeUp_;
  RandomState random_{};
  int slack_ = 0;
};

// The cards worth solving at the opening lead: in every suit the card the lead rules would
// lead from it, and the rules' own lead. A whole deal is slow to solve, and a card the rules
// would not lead could only replace theirs by a clear margin.
std::vector<Candidate> LeadCandidates(Decision& d) {
  const PlayPosition& p = d.position;
  const CardSet& hand = p.remaining[p.play.seatToPlay];
  const Card rule = MapToRealCard(d.v, hand, p.play);
  std::vector<Candidate> out;
  for (Suit s = 0; s < 4; ++s) {
    if (d.v.mineCount[s] == 0) continue;
    Decision asked = d;  // the lead rules write the choice fields and the plan flags
    const int relative = ChooseCardInSuit(asked, s);
    Candidate c;
    c.suit = s;
    c.relative = relative;
    c.real = Card{s, RealCardAt(d.v.mine[s], hand.mask[s], relative)};
    if (rule.suit == s && rule != c.real) {
      Candidate r = c;
      r.real = rule;
      r.relative = d.v.chosenCard;
      out.push_back(r);
    }
    if (c.real.isValid() && (hand.mask[s] & c.real.bit) != 0) out.push_back(c);
  }
  return out;
}

}  // namespace

SearchOutcome SearchBestCard(Decision& d, const LayoutModel& model) {
  SearchOutcome outcome;
  const PlayPosition& p = d.position;
  PlayView& v = d.v;
  if (!SearchApplies(v, p)) return outcome;
  const std::uint32_t budget = SearchBudgetMs(p);
  // A defender on lead weighs the card its rules would lead in each suit: the choice prefers
  // those anyway, and solving every card would halve the layouts the budget allows.
  const bool defenderLeads = !v.onDeclarerSide && v.cardsInTrick == 0;
  const std::vector<Candidate> candidates =
      defenderLeads ? LeadCandidates(d) : BuildCandidates(v, p);
  if (Distinct(candidates) <= 1) return outcome;
  LayoutIterator layouts(model, PlayLevel(v.playingLevel).maxLayouts);
  if (layouts.empty()) return outcome;
  const std::array<int, 14> table = BuildScoreTable(v, p);
  const int planned =
      layouts.enumerating() ? std::min(layouts.enumerated(), kPlannedLayouts) : kPlannedLayouts;
  layouts.reset();
  const DealSource next = [&]() -> std::optional<DrawnDeal> {
    const std::optional<Layout> layout = layouts.draw();
    if (!layout) return std::nullopt;
    return DrawnDeal{HandsOf(d, model, *layout), layout->weight, layout->index};
  };
  // Past this many sampled layouts the weighted average no longer moves the choice, and a
  // clock that has stopped cannot keep the search going for ever.
  const int most = layouts.enumerating() ? layouts.enumerated() : kMostSampledLayouts;
  const std::uint32_t start = DecisionStart(d);
  const std::vector<SolvedLayout> solved =
      SolveDrawnDeals(d, candidates, planned, start, budget, most, next);
  outcome.layoutsSolved = static_cast<int>(solved.size());
  if (outcome.layoutsSolved < planned) return outcome;

  double w = 0;
  std::vector<double> score = ScoresOf(solved, table, candidates.size(), w);
  int best = ChooseByScores(d, candidates, score, w);
  const bool allUsed =
      layouts.enumerating() && static_cast<int>(solved.size()) == layouts.enumerated();
  const std::uint32_t spent = p.clock() - start;
  if (allUsed && spent * 3 < budget) {
    // Every layout once more, in the order they were enumerated. The solves are exact, so
    // their answers are reused; only the order of the sums changes.
    std::vector<SolvedLayout> inOrder(solved.size());
    for (const SolvedLayout& layout : solved)
      inOrder[static_cast<std::size_t>(layout.index)] = layout;
    score = ScoresOf(inOrder, table, candidates.size(), w);
    best = ChooseByScores(d, candidates, score, w);
    outcome.secondPass = true;
  }
  SetChoice(v, candidates[static_cast<std::size_t>(best)]);
  outcome.settled = true;
  return outcome;
}

SearchOutcome SearchOpeningLead(Decision& d) {
  SearchOutcome outcome;
  const PlayPosition& p = d.position;
  PlayView& v = d.v;
  if (p.play.cardsPlayed() != 0 || !SearchApplies(v, p)) return outcome;
  const std::vector<Candidate> candidates = LeadCandidates(d);
  if (Distinct(candidates) <= 1) return outcome;
  const std::uint32_t start = DecisionStart(d);
  const std::uint32_t budget = SearchBudgetMs(p);
  OpeningLeadDeals deals(p, p.play.seatToPlay,
                         [&] { return static_cast<std::uint32_t>(p.clock() - start) >= budget; });
  const DealSource next = [&] { return deals.next(); };
  const std::vector<SolvedLayout> solved =
      SolveDrawnDeals(d, candidates, kPlannedLeadDeals, start, budget, kMostSampledLayouts, next);
  outcome.layoutsSolved = static_cast<int>(solved.size());
  if (outcome.layoutsSolved < kPlannedLeadDeals) return outcome;
  double w = 0;
  const std::vector<double> score = ScoresOf(solved, BuildScoreTable(v, p), candidates.size(), w);
  SetChoice(v, candidates[static_cast<std::size_t>(ChooseByScores(d, candidates, score, w))]);
  outcome.settled = true;
  return outcome;
}

std::array<double, 4> RateLeadSuitsBySampling(const Decision& d, const LayoutModel& model) {
  std::array<double, 4> ratings{};
  const PlayPosition& p = d.position;
  const PlayView& v = d.v;
  LayoutIterator layouts(model, PlayLevel(v.playingLevel).maxLayouts);
  if (layouts.empty()) return ratings;
  layouts.reset();
  const Seat declarer = v.declarer;
  const Seat dummy = PartnerOf(declarer);
  const Seat partner = v.partner;
  const bool suitContract = v.trump != kNotrump;
  double total = 0;
  for (int n = 0; n < kLeadRatingLayouts; ++n) {
    const std::optional<Layout> layout = layouts.draw();
    if (!layout) break;
    total += layout->weight;
    PlayPosition asDeclarer = p;
    asDeclarer.remaining = HandsOf(d, model, *layout);
    asDeclarer.play.seatToPlay = declarer;
    asDeclarer.playingLevel = 1;
    const Decision analysed = MakeDecision(asDeclarer);
    DeclarerPlan plan;
    AnalyseAllSuits(analysed.v, analysed.k, LayoutOdds{}, plan);
    if ((plan.flags[kMineWord] & kFlagTricksCounted) == 0) continue;
    const Hands& h = asDeclarer.remaining;
    const Strain trump = v.trump;
    for (Suit s = 0; s < 4; ++s) {
      if (h[v.current].count[s] == 0 || (suitContract && s == trump)) continue;
      if (suitContract) {
        const bool dummyOk = h[dummy].count[s] > 0 || h[dummy].count[trump] == 0;
        const bool declarerOk = h[declarer].count[s] > 0 || h[declarer].count[trump] == 0;
        if (!dummyOk || !declarerOk) continue;
      }
      int out = 0;
      for (Seat seat = 0; seat < 4; ++seat) out |= h[seat].mask[s];
      const int ace = HighestBit(out);
      const bool oursAce = (h[v.current].mask[s] & ace) != 0 || (h[partner].mask[s] & ace) != 0;
      const bool partnerRuffs =
          suitContract && h[partner].count[s] == 0 && h[partner].count[trump] > 0;
      if (oursAce || partnerRuffs) ratings[s] += layout->weight;
    }
  }
  if (!(total > 0)) return std::array<double, 4>{};
  for (double& r : ratings) r /= total;
  return ratings;
}

}  // namespace vexor
