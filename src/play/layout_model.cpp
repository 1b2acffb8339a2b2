/*
 * Estimates how the unseen cards of each suit lie between two hidden hands. For each suit, subsets
 * of the unseen cards are tried as the first hand's share and weighted by how well the play so far
 * fits them. The suits are then tied together by the first hand's known card count, which turns
 * weights into length probabilities. From these come the odds of holding single cards, adjusted at
 * higher playing levels by the point ranges shown. Evidence comes from replaying the play record
 * into events, and a defender also reruns the defenders' rules in partner's place.
 */
#include "play/layout_model.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "play/card_play.hpp"
#include "play/declarer.hpp"
#include "play/level.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

// One card of the play record with the public state just before it was played.
struct PlayEvent {
  int index = 0;  // the card's place in the play, from 0
  int position = 0;
  Seat seat = kNoSeat;
  Card card{};
  Suit led = kNoSuit;
  Card winning{};  // the card winning the trick before this one (none at a lead)
  Seat winner = kNoSeat;
  bool suitLedBefore = false;
  std::array<int, 4> gone{};          // real cards played before this one, the trick's included
  std::array<int, 4> dummyHolds{};    // dummy's cards then (empty before the opening lead)
  std::array<int, 4> playedBySeat{};  // what this seat had played of each suit before
};

std::vector<PlayEvent> PlayEvents(const PlayPosition& position) {
  std::vector<PlayEvent> events;
  const PlayRecord& play = position.play;
  const Strain trump = position.contract.strain;
  const Seat dummy = PartnerOf(position.contract.declarer);
  std::array<int, 4> gone{};
  std::array<std::array<int, 4>, 4> bySeat{};
  std::array<bool, 4> ledBefore{};
  std::array<int, 4> dummyHolds = position.dealt[dummy].mask;
  for (int i = 0; i < play.cardsPlayed(); ++i) {
    const int t = i / 4, j = i % 4;
    PlayEvent e;
    e.index = i;
    e.position = j;
    e.seat = play.seatAt(t, j);
    e.card = play.played[t][j];
    e.led = play.played[t][0].suit;
    // The winner is worked out over the earlier cards of the trick alone, so each event sees what
    // its player saw. A lead keeps the default winning card and kNoSeat.
    if (j > 0) {
      Card best = play.played[t][0];
      Seat bestSeat = play.seatAt(t, 0);
      for (int q = 1; q < j; ++q) {
        if (CardBeats(play.played[t][q], best, trump)) {
          best = play.played[t][q];
          bestSeat = play.seatAt(t, q);
        }
      }
      e.winning = best;
      e.winner = bestSeat;
    }
    e.suitLedBefore = ledBefore[e.card.suit];
    // Copied before this card is added below, so an event's gone, dummyHolds and playedBySeat
    // describe the moment before the play. Moving the updates up would make a card count as gone
    // in its own event.
    e.gone = gone;
    if (i > 0) e.dummyHolds = dummyHolds;
    e.playedBySeat = bySeat[e.seat];
    events.push_back(e);
    gone[e.card.suit] |= e.card.bit;
    bySeat[e.seat][e.card.suit] |= e.card.bit;
    if (e.seat == dummy) dummyHolds[e.card.suit] &= ~e.card.bit;
    // A suit counts as led before only once the trick has four cards, and it is the suit led that
    // is marked. A suit shown by discards alone stays unmarked, so its first lead is still checked
    // against the lead conventions.
    if (j == 3) ledBefore[e.led] = true;
  }
  return events;
}

bool WinsTrick(const PlayEvent& e, Strain trump) {
  return e.position > 0 && CardBeats(e.card, e.winning, trump);
}

// The holding's cards ranked against what was gone then, dummy's cards counted as touching.
struct ThenView {
  int holding;  // relative
  int card;     // relative
  int dummy;    // relative
  int outside;  // relative: cards of other hands still out
};

ThenView ViewThen(const PlayEvent& e, int holdingThen) {
  const Suit s = e.card.suit;
  const int gone = e.gone[s];
  ThenView t{};
  // Relative ranks close the gaps left by cards already gone, so the thresholds used by the rules
  // mean "among the highest still out" and not fixed ranks. Gone includes the earlier cards of the
  // trick in progress.
  t.holding = ToRelative(holdingThen, gone);
  t.card = ToRelative(e.card.bit, gone);
  t.dummy = ToRelative(e.dummyHolds[s] & ~holdingThen, gone);
  t.outside = ToRelative(kFullSuit & ~gone & ~holdingThen, gone);
  return t;
}

// The card just below c's run of the holding, stepping over dummy's cards.
int CardBelowRun(const ThenView& t) {
  // With K and J held and Q in dummy, the run of the king is the king alone. The step down meets
  // the queen, skips it and returns the jack. The result is 0 when nothing lies below.
  const CardRun run = RunContaining(t.holding, t.card);
  int below = run.lowest >> 1;
  while (below != 0 && (t.dummy & below) != 0) below >>= 1;
  return below;
}

// Scores one candidate card from a supposed holding: 1 fits the rules, 0.1 is unlikely, 0 is ruled
// out. The scores are not probabilities; ShareOfPlays divides the score of the card played by the
// sum over the holding.
double DefenderRuleWeight(const Decision& d, const PlayEvent& e, int holdingThen, int cardBit) {
  const Strain trump = d.position.contract.strain;
  const Suit s = e.card.suit;
  PlayEvent as = e;
  // The event is copied with the candidate in place of the real card, so the tests below judge the
  // candidate. Suit, seat and trick state stay as they were.
  as.card.bit = cardBit;
  if (e.position == 0) {
    if (e.suitLedBefore || s == trump) return 1.0;
    return LeadConventionCheck(holdingThen, cardBit, trump == kNotrump) != 0 ? 1.0 : 0.1;
  }
  if (s != e.led) return 1.0;
  const ThenView t = ViewThen(as, holdingThen);
  const Seat declarersRight = PreviousSeat(d.position.contract.declarer);
  // This defender plays after dummy, so cards separated only by dummy's cards are equals to it.
  // Playing the higher one is ruled out: with K and J behind dummy's Q, the king scores 0.
  if (e.seat == declarersRight && t.card >= 0x400) {
    const int below = CardBelowRun(t);
    if (below != 0 && (t.holding & below) != 0) return 0.0;
  }
  const bool wins = WinsTrick(as, trump);
  const bool sameSuitWinning = e.winning.suit == s;
  if (!wins) {
    if (e.position == 3 && e.winner != PartnerOf(e.seat) && sameSuitWinning) {
      // Cards above the current winner. Last to play against an opponent's winning queen, a
      // holding of A 5 that plays the 5 scores 0.1, since holding up the top card is possible.
      // With K 5 and the ace still out, the king is not the top card and the 5 scores 0.
      const int higher = holdingThen & ~((e.winning.bit << 1) - 1);
      if (higher != 0) {
        const int relHigher = ToRelative(higher, e.gone[s]);
        return relHigher == 0x1000 ? 0.1 : 0.0;
      }
    }
    // A losing card among the three highest still out is ruled out when the holding has something
    // below its run. A holding with no lower card keeps the full score, as the play was forced.
    if (t.card >= 0x400) {
      const CardRun run = RunContaining(t.holding, t.card);
      if ((t.holding & (run.lowest - 1)) != 0) return 0.0;
    }
    return 1.0;
  }
  if (e.position == 3 && sameSuitWinning) {
    // In last seat a trick needs winning no higher than necessary. Over a ten with A Q J held and
    // the king out, the cheapest winner is the jack and its run ends at the queen, so J and Q
    // score 1 and the ace scores 0.
    const int cheapest = LowestBit(holdingThen & ~((e.winning.bit << 1) - 1));
    const CardRun run = RunContaining(t.holding, ToRelative(cheapest, e.gone[s]));
    const int runTop = run.lowest << (run.length - 1);
    if (t.card > runTop) return 0.0;
  }
  return 1.0;
}

double DeclarerRuleWeight(const Decision& d, const PlayEvent& e, int holdingThen, int cardBit) {
  const Strain trump = d.position.contract.strain;
  const Suit s = e.card.suit;
  // Leads, ruffs and discards say nothing here about the holding, so each candidate scores alike.
  if (e.position == 0 || s != e.led) return 1.0;
  PlayEvent as = e;
  as.card.bit = cardBit;
  // What the defender could not see then: neither gone, nor its own, nor dummy's.
  const Seat me = d.v.current;
  const int ownThen = d.position.dealt[me].mask[s] & ~e.gone[s];
  // The supposed holding's own cards stay in this set, because the defender could not see them
  // either. A gap between two cards therefore matters unless the cards in it were gone, in dummy
  // or in the defender's own hand.
  const int unseen = kFullSuit & ~e.gone[s] & ~ownThen & ~e.dummyHolds[s];
  auto between = [&](int low, int high) { return (unseen & (high - 1) & ~((low << 1) - 1)) != 0; };
  if (!WinsTrick(as, trump)) {
    // A losing card should look like the lowest. From 7 4 the 7 scores 1 if the 5 and 6 were
    // visible or gone, and 0.1 if either was unseen.
    return between(LowestBit(holdingThen), cardBit) ? 0.1 : 1.0;
  }
  if (e.position == 3 && e.winning.suit == s) {
    const int cheapest = LowestBit(holdingThen & ~((e.winning.bit << 1) - 1));
    return between(cheapest, cardBit) ? 0.0 : 1.0;
  }
  return 1.0;
}

// Multiplies, over the seat's plays in the suit, the chance of picking the card played from the
// holding at that moment. For A 5 last in hand behind an opponent's queen, the ace scores 1 and
// the 5 scores 0.1, so playing the 5 contributes 0.1 / 1.1, about 0.09. The holding must be the
// one dealt, including cards since played; if it lacks a played card the result is 0.
template <typename RuleWeight>
double ShareOfPlays(const Decision& d, const std::vector<PlayEvent>& events, Seat seat, Suit s,
                    int dealtHolding, RuleWeight weight) {
  double product = 1.0;
  for (const PlayEvent& e : events) {
    if (e.seat != seat || e.card.suit != s) continue;
    const int holdingThen = dealtHolding & ~e.playedBySeat[s];
    if ((holdingThen & e.card.bit) == 0) return 0.0;
    double sum = 0;
    for (int bits = holdingThen; bits != 0; bits &= bits - 1) {
      sum += weight(d, e, holdingThen, LowestBit(bits));
    }
    const double own = weight(d, e, holdingThen, e.card.bit);
    if (sum <= 0 || own <= 0) return 0.0;
    product *= own / sum;
  }
  return product;
}

bool LengthWithin(const InferredHand& shown, Suit s, int length, int slack) {
  return length >= shown.suitMin[s] - slack && length <= shown.suitMax[s] + slack;
}

// The defender's rules asked in partner's place at earlier turns, with partner's holding of
// one suit supposed. Only the supposed suit is given to partner: what partner holds elsewhere
// is not known to the defender asking.
class PartnerReRun {
 public:
  explicit PartnerReRun(const Decision& d) : d_(d), events_(PlayEvents(d.position)) {}

  // Yes or no, unlike the graded weights: the lengths must fit both hidden hands and the rules
  // must accept each lead and follow of partner's. Declarer's length is what remains of thirteen
  // after dummy, the seat to play and partner, so the asking seat must be a defender. One card of
  // slack is allowed for declarer and none for partner.
  bool consistent(Suit s, int dealtHolding) {
    const Seat partner = d_.v.partner;
    const Seat declarer = d_.v.declarer;
    const int length = CountHolding(dealtHolding);
    if (!LengthWithin(d_.position.shown[partner], s, length, 0)) return false;
    const int declarerLength = 13 - CountHolding(d_.position.dealt[PartnerOf(declarer)].mask[s]) -
                               CountHolding(d_.position.dealt[d_.v.current].mask[s]) - length;
    if (!LengthWithin(d_.position.shown[declarer], s, declarerLength, 1)) return false;
    for (const PlayEvent& e : events_) {
      if (e.seat != partner || e.card.suit != s) continue;
      if (e.position > 0 && e.led != s) continue;  // discards and ruffs are not read
      const int holdingThen = dealtHolding & ~e.playedBySeat[s];
      if ((holdingThen & e.card.bit) == 0) return false;
      if (!wouldPlay(e, holdingThen, dealtHolding)) return false;
    }
    return true;
  }

 private:
  bool wouldPlay(const PlayEvent& e, int holdingThen, int dealtHolding) {
    const Suit s = e.card.suit;
    // The holding as dealt is left out of the key because, for holdings that include partner's
    // played cards, it follows from the event and the cards then held. The event index also fixes
    // the suit, so one object can serve four suits.
    const auto key = std::make_pair(e.index, holdingThen);
    if (const auto found = memo_.find(key); found != memo_.end()) return found->second;
    // A deque keeps references to its elements valid when it grows at the end, so earlier
    // decisions still point at their own positions. A vector could move them.
    PlayPosition& earlier = positions_.emplace_back(PositionAfter(d_.position, e.index));
    const Seat partner = e.seat;
    CardSet supposed;
    supposed.mask[s] = holdingThen;
    supposed.count[s] = CountHolding(holdingThen);
    earlier.remaining[partner] = supposed;
    earlier.dealt[partner].mask[s] = dealtHolding;
    earlier.dealt[partner].count[s] = CountHolding(dealtHolding);
    earlier.playingLevel = 1;  // the re-run asks the rules alone
    Decision then = MakeDecision(earlier);
    then.v.modelBuilt = false;
    // The card must be ranked on the same scale as the replayed view, whose played cards leave out
    // the one winning the trick. Ranking it against the event's gone cards could give a different
    // relative bit.
    const bool answer = DefenderRulesWouldPlay(then, s, ToRelative(e.card.bit, then.v.played[s]));
    memo_.emplace(key, answer);
    return answer;
  }

  const Decision& d_;
  std::vector<PlayEvent> events_;
  std::deque<PlayPosition> positions_;  // the decisions refer to them
  std::map<std::pair<int, int>, bool> memo_;
};

int HonourClassOf(int realMask) { return HonourPoints(realMask); }

// Binomial coefficients for the uniform weights.
constexpr std::int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  // The division is exact at each step, since r is itself a binomial coefficient after it. For n =
  // 4 and k = 2, r goes 1, 3, 6.
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

class SuitBuilder {
 public:
  SuitBuilder(SuitLayouts& suit, int unseenCount, int played)
      : suit_(suit),
        cap_(kLayoutRecordCap[static_cast<std::size_t>(unseenCount)]),
        played_(played) {}

  void add(int realMask, double weight) {
    LayoutRecord r;
    r.realMask = realMask;
    r.mask = ToRelative(realMask, played_);
    r.weight = weight;
    r.length = CountHolding(realMask);
    r.honourClass = HonourClassOf(realMask);
    const auto n = static_cast<std::size_t>(r.length);
    // The length and honour sums are taken before any merging, so they stay exact when records are
    // later combined.
    suit_.lengthWeight[n] += weight;
    ++suit_.lengthRecords[n];
    for (std::size_t i = 0; i < 5; ++i) {
      if ((r.mask & (kAceBit >> i)) != 0) suit_.honourWeight[n][i] += weight;
    }
    // Merging starts when a new record would pass the cap and then stays on. The records already
    // stored are combined first, so that later ones can find their match by key.
    if (!merging_ && static_cast<int>(suit_.records.size()) >= cap_) mergeAll();
    if (!merging_) {
      suit_.records.push_back(r);
      return;
    }
    const int key = keyOf(r);
    if (const auto at = byKey_.find(key); at != byKey_.end()) {
      suit_.records[at->second].weight += weight;
    } else {
      byKey_.emplace(key, suit_.records.size());
      suit_.records.push_back(r);
    }
  }

 private:
  // Records merge when length and the five highest relative ranks agree. Any ace, king, queen or
  // jack still out lies within those ranks, so merged holdings also share their honour points;
  // only the small cards of the first one are kept.
  static int keyOf(const LayoutRecord& r) { return r.length << 8 | (r.mask >> 8); }

  void mergeAll() {
    merging_ = true;
    std::vector<LayoutRecord> merged;
    for (const LayoutRecord& r : suit_.records) {
      const int key = keyOf(r);
      if (const auto at = byKey_.find(key); at != byKey_.end()) {
        merged[at->second].weight += r.weight;
      } else {
        byKey_.emplace(key, merged.size());
        merged.push_back(r);
      }
    }
    suit_.records = std::move(merged);
  }

  SuitLayouts& suit_;
  int cap_;
  int played_;
  bool merging_ = false;
  std::map<int, std::size_t> byKey_;
};

struct ModelInputs {
  std::array<int, 4> hidden{};     // real, the two hidden hands' cards now
  std::array<int, 4> playedAll{};  // real, every card of the suit played (the trick's too)
  std::array<int, 4> playedByFirst{}, playedBySecond{};
  std::array<int, 4> lastTrick{};
};

ModelInputs ReadInputs(const Decision& d, Seat first, Seat second) {
  ModelInputs in;
  const PlayPosition& p = d.position;
  const PlayRecord& play = p.play;
  for (Suit s = 0; s < 4; ++s) {
    // The two hands are joined at once, so the model learns which cards are hidden but not who
    // holds them.
    in.hidden[s] = p.remaining[first].mask[s] | p.remaining[second].mask[s];
    in.lastTrick[s] = SuitLayouts::kNever;
  }
  for (int i = 0; i < play.cardsPlayed(); ++i) {
    const int t = i / 4;
    const Card c = play.played[t][i % 4];
    const Seat seat = play.seatAt(t, i % 4);
    in.playedAll[c.suit] |= c.bit;
    if (seat == first) in.playedByFirst[c.suit] |= c.bit;
    if (seat == second) in.playedBySecond[c.suit] |= c.bit;
    if (seat == first || seat == second) in.lastTrick[c.suit] = t;
  }
  return in;
}

int FirstHandCards(const Decision& d, Seat first) {
  const PlayRecord& play = d.position.play;
  // A hand that has already played to the current trick holds one card fewer. On trick index 3
  // that gives 9 cards if the first hand has played and 10 if not.
  int n = 13 - play.trick;
  for (int j = 0; j < play.cardsInTrick; ++j) {
    if (play.seatAt(play.trick, j) == first) --n;
  }
  return n;
}

void BuildSuit(const Decision& d, const ModelInputs& in, LayoutModel& m, Suit s, bool uniform,
               PartnerReRun& rerun, const std::vector<PlayEvent>& events) {
  SuitLayouts& suit = m.suits[s];
  suit = SuitLayouts{};
  suit.unseen = in.hidden[s];
  suit.lastTrick = in.lastTrick[s];
  const int unseenCount = CountHolding(in.hidden[s]);
  SuitBuilder builder(suit, unseenCount, in.playedAll[s]);
  const PlayKnowledge& k = d.k;
  // A hand that has shown out leaves a single possible split, so no weighing is needed. These
  // cases also apply on the uniform rebuild.
  if (unseenCount == 0 || k.shownOut[m.first][s]) {
    builder.add(0, 1.0);
    return;
  }
  if (k.shownOut[m.second][s]) {
    builder.add(in.hidden[s], 1.0);
    return;
  }
  auto weigh = [&](int x) -> double {
    if (uniform) return 1.0;
    // The weighing functions need holdings as dealt, so the cards each hand has played are added
    // back to its supposed share.
    const int firstDealt = x | in.playedByFirst[s];
    const int secondDealt = (in.hidden[s] & ~x) | in.playedBySecond[s];
    if (!m.defends) {
      const double a = ShareOfPlays(d, events, m.first, s, firstDealt, DefenderRuleWeight);
      const double lengthA =
          LengthWithin(d.position.shown[m.first], s, CountHolding(firstDealt), 0) ? a : 0.0;
      if (lengthA == 0) return 0.0;
      const double b = ShareOfPlays(d, events, m.second, s, secondDealt, DefenderRuleWeight);
      const bool lengthB =
          LengthWithin(d.position.shown[m.second], s, CountHolding(secondDealt), 0);
      return lengthB ? lengthA * b : 0.0;
    }
    // When defending, the first hand must be partner and the second declarer, because these two
    // calls take their seats from the view and not from the model.
    if (!rerun.consistent(s, firstDealt)) return 0.0;
    return DeclarerWeight(d, s, secondDealt);
  };
  // Every subset of the unseen cards, the first hand's share, from the empty one up.
  const int all = in.hidden[s];
  // Subtracting the full mask and masking again steps to the next subset. With bits 101 the values
  // are 000, 001, 100, 101; the test at the end of the loop stops it before it wraps to 000.
  for (int x = 0;; x = (x - all) & all) {
    const double w = weigh(x);
    if (w > 0) builder.add(x, w);
    if (x == all) break;
  }
  if (!suit.records.empty()) return;
  // The play contradicts every holding: weigh them all alike.
  suit = SuitLayouts{};
  suit.unseen = in.hidden[s];
  suit.lastTrick = in.lastTrick[s];
  SuitBuilder plain(suit, unseenCount, in.playedAll[s]);
  for (int x = 0;; x = (x - all) & all) {
    plain.add(x, 1.0);
    if (x == all) break;
  }
  // The length and honour weights are exact counts.
  for (int n = 0; n <= 13; ++n) {
    const auto un = static_cast<std::size_t>(n);
    suit.lengthWeight[un] = static_cast<double>(Choose(unseenCount, n));
    for (std::size_t i = 0; i < 5; ++i) {
      const bool present = i < static_cast<std::size_t>(unseenCount);
      suit.honourWeight[un][i] = present ? static_cast<double>(Choose(unseenCount - 1, n - 1)) : 0;
    }
  }
}

using LengthTable = std::array<double, 14>;

LengthTable Convolve(const LengthTable& a, const LengthTable& b) {
  LengthTable out{};
  for (std::size_t i = 0; i < 14; ++i) {
    if (a[i] == 0) continue;
    for (std::size_t j = 0; i + j < 14; ++j) out[i + j] += a[i] * b[j];
  }
  return out;
}

LengthTable UsableLengths(const SuitLayouts& suit) {
  LengthTable w{};
  for (std::size_t n = 0; n < 14; ++n) {
    if (suit.lengthRecords[n] > 0) w[n] = suit.lengthWeight[n];
  }
  return w;
}

// The length probabilities over the combinations that give the first hand its card count.
// False when some suit gets no share at all.
bool NormaliseLengths(LayoutModel& m) {
  std::array<LengthTable, 4> w;
  for (Suit s = 0; s < 4; ++s) w[s] = UsableLengths(m.suits[s]);
  const auto target = static_cast<std::size_t>(std::clamp(m.firstCards, 0, 13));
  for (Suit s = 0; s < 4; ++s) {
    LengthTable others{};
    others[0] = 1.0;
    for (Suit o = 0; o < 4; ++o) {
      if (o != s) others = Convolve(others, w[o]);
    }
    double total = 0;
    LengthTable p{};
    for (std::size_t n = 0; n <= target; ++n) {
      // A length counts by its own weight times the ways the other three suits can supply the
      // rest. With two unseen cards in each of two suits, none elsewhere, weights 1, 2, 1 and a
      // target of 2, the products are 1, 4, 1, so the lengths get 1/6, 4/6 and 1/6.
      p[n] = w[s][n] * others[target - n];
      total += p[n];
    }
    if (!(total > 0)) return false;
    for (std::size_t n = 0; n < 14; ++n) m.lengthProbability[s][n] = p[n] / total;
  }
  return true;
}

void DropImpossibleLengths(LayoutModel& m) {
  for (Suit s = 0; s < 4; ++s) {
    auto& records = m.suits[s].records;
    std::erase_if(records, [&](const LayoutRecord& r) {
      return m.lengthProbability[s][static_cast<std::size_t>(r.length)] <= 0;
    });
  }
}

struct PointRange {
  int low = 0, high = 40;
};

PointRange HonourPointRange(const Decision& d, Seat seat) {
  const InferredHand& shown = d.position.shown[seat];
  const int playedPoints = d.k.honourPointsShown[seat];
  PointRange r;
  // Points already played are taken off, because the range is compared with cards still held. With
  // 12 to 14 shown, a total-point minimum of 13 and an ace played, the range left is 8 to 10.
  r.low = std::max(shown.hcpMin, shown.tpMin - 3) - playedPoints;
  // A total-point maximum caps the honour points too (length points only add to them).
  const int high = std::min(shown.hcpMax, shown.tpMax);
  r.high = high - playedPoints;
  return r;
}

// The penalty is soft, so a hand outside its range stays possible. For 8 to 10, a count of 7 or 11
// gives 0.5 and 6 or 12 gives 0.1.
double RangeFactor(int h, const PointRange& r) {
  double f = 1.0;
  if (h < r.low - 1) f *= 0.1;
  if (h == r.low - 1) f *= 0.5;
  if (h > r.high + 1) f *= 0.1;
  if (h == r.high + 1) f *= 0.5;
  return f;
}

void FillHonourPointFactor(const Decision& d, LayoutModel& m) {
  int total = 0;
  for (Suit s = 0; s < 4; ++s) total += HonourPoints(m.suits[s].unseen);
  const PointRange a = HonourPointRange(d, m.first);
  const PointRange b = HonourPointRange(d, m.second);
  for (int h = 0; h < kHonourPointTotals; ++h) {
    const auto uh = static_cast<std::size_t>(h);
    // The unseen points are shared between two hands, so what the first does not hold the second
    // must. Both ranges therefore judge the same split.
    m.honourPointFactor[uh] = h > total ? 0.0 : RangeFactor(h, a) * RangeFactor(total - h, b);
  }
}

// Averages over lengths: the chance of each length times the share of that length's weight that
// holds the card. The sums add onto the model's tables, so this runs once per model and after the
// lengths are normalised.
void FillHoldProbabilities(LayoutModel& m) {
  for (Suit s = 0; s < 4; ++s) {
    const SuitLayouts& suit = m.suits[s];
    std::array<std::array<double, 13>, 14> holds{};
    for (const LayoutRecord& r : suit.records) {
      for (int bits = r.mask; bits != 0; bits &= bits - 1) {
        holds[static_cast<std::size_t>(r.length)]
             [static_cast<std::size_t>(RankIndexOf(LowestBit(bits)))] += r.weight;
      }
    }
    for (std::size_t n = 0; n < 14; ++n) {
      const double raw = suit.lengthWeight[n];
      const double p = m.lengthProbability[s][n];
      if (!(raw > 0) || !(p > 0)) continue;  // 0/0 is no share, never NaN
      for (std::size_t i = 0; i < 5; ++i)
        m.honourProbability[s][i] += p * suit.honourWeight[n][i] / raw;
      // Past the cap merged records stand for several holdings; the positions are read from
      // the kept mask, weighed by the records' own total.
      double recordWeight = 0;
      for (const LayoutRecord& r : suit.records) {
        if (static_cast<std::size_t>(r.length) == n) recordWeight += r.weight;
      }
      if (!(recordWeight > 0)) continue;
      for (std::size_t i = 0; i < 13; ++i)
        m.holdsProbability[s][i] += p * holds[n][i] / recordWeight;
    }
    // The five highest ranks are overwritten with the figures from the exact honour sums, which
    // merging does not touch.
    for (std::size_t i = 0; i < 5; ++i) m.holdsProbability[s][12 - i] = m.honourProbability[s][i];
  }
}

using PointTable = std::array<double, kHonourPointTotals>;

PointTable ConvolvePoints(const PointTable& a, const PointTable& b) {
  PointTable out{};
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == 0) continue;
    for (std::size_t j = 0; i + j < a.size(); ++j) out[i + j] += a[i] * b[j];
  }
  return out;
}

// The first hand's honour points of a suit, as a distribution; `honour` (relative, or 0)
// keeps only the records holding it.
PointTable ClassDistribution(const LayoutModel& m, Suit s, int honour) {
  PointTable out{};
  const SuitLayouts& suit = m.suits[s];
  std::array<double, 14> byLength{};
  for (const LayoutRecord& r : suit.records)
    byLength[static_cast<std::size_t>(r.length)] += r.weight;
  for (const LayoutRecord& r : suit.records) {
    if (honour != 0 && (r.mask & honour) == 0) continue;
    const auto n = static_cast<std::size_t>(r.length);
    if (!(byLength[n] > 0)) continue;
    // Weights are rescaled within each length so that a length contributes its normalised
    // probability. With an honour given, the table is not scaled back to 1; its mass is the chance
    // of holding that honour, and callers divide by it.
    out[static_cast<std::size_t>(r.honourClass)] +=
        m.lengthProbability[s][n] * r.weight / byLength[n];
  }
  return out;
}

double FactorWeight(const PointTable& points, const PointTable& factor, double& mass) {
  double w = 0;
  mass = 0;
  for (std::size_t h = 0; h < points.size(); ++h) {
    w += points[h] * factor[h];
    mass += points[h];
  }
  return w;
}

// The honours of every suit weighed against the point ranges of both hidden hands: a card
// whose holding pushes the totals outside the ranges becomes less likely.
void RefineHonourProbabilities(LayoutModel& m) {
  std::array<PointTable, 4> dist;
  for (Suit s = 0; s < 4; ++s) dist[s] = ClassDistribution(m, s, 0);
  PointTable all{};
  all[0] = 1.0;
  for (Suit s = 0; s < 4; ++s) all = ConvolvePoints(all, dist[s]);
  double allMass = 0;
  const double allWeight = FactorWeight(all, m.honourPointFactor, allMass);
  // With nothing to compare against, the unrefined probabilities are left in place, which also
  // avoids a division by zero below.
  if (!(allWeight > 0) || !(allMass > 0)) return;
  const double average = allWeight / allMass;
  for (Suit s = 0; s < 4; ++s) {
    PointTable others{};
    others[0] = 1.0;
    for (Suit o = 0; o < 4; ++o) {
      if (o != s) others = ConvolvePoints(others, dist[o]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      const int honour = kAceBit >> i;
      const PointTable with = ConvolvePoints(others, ClassDistribution(m, s, honour));
      double mass = 0;
      const double weight = FactorWeight(with, m.honourPointFactor, mass);
      if (!(mass > 0)) continue;
      // Scales the chance by how much better or worse the point ranges fit when the honour is
      // held. With 0.5 before, an average factor of 0.3 with the honour and 0.6 overall, the
      // result is 0.25. The clamp is needed because the ratio can exceed 1.
      const double refined =
          std::clamp(m.honourProbability[s][i] * (weight / mass) / average, 0.0, 1.0);
      m.honourProbability[s][i] = refined;
      m.holdsProbability[s][12 - i] = refined;
    }
  }
}

}  // namespace

// Uses the defender rules whatever seat is given, and allows no slack on the length shown.
double PlayLikelihood(const Decision& d, Seat seat, Suit s, int dealtHolding) {
  if (!LengthWithin(d.position.shown[seat], s, CountHolding(dealtHolding), 0)) return 0.0;
  return ShareOfPlays(d, PlayEvents(d.position), seat, s, dealtHolding, DefenderRuleWeight);
}

double DeclarerWeight(const Decision& d, Suit s, int dealtHolding) {
  const Seat declarer = d.v.declarer;
  const InferredHand& shown = d.position.shown[declarer];
  const int length = CountHolding(dealtHolding);
  double w = 1.0;
  if (!LengthWithin(shown, s, length, 0)) {
    // One card outside the length shown costs three quarters of the weight, and more rules the
    // holding out. If 5 to 6 were shown, a length of 4 starts at 0.25 and a length of 3 gives 0.
    if (!LengthWithin(shown, s, length, 1)) return 0.0;
    w = 0.25;
  }
  return w * ShareOfPlays(d, PlayEvents(d.position), declarer, s, dealtHolding, DeclarerRuleWeight);
}

bool PartnerHoldingConsistent(const Decision& d, Suit s, int dealtHolding) {
  // The memo lasts for this one call; BuildLayoutModel shares a single rerun across its suits so
  // that repeated questions are answered once.
  PartnerReRun rerun(d);
  return rerun.consistent(s, dealtHolding);
}

LayoutModel BuildLayoutModel(const Decision& d, Seat first, Seat second, bool defends) {
  LayoutModel m;
  m.first = first;
  m.second = second;
  m.defends = defends;
  m.firstCards = FirstHandCards(d, first);
  const ModelInputs in = ReadInputs(d, first, second);
  const std::vector<PlayEvent> events = PlayEvents(d.position);
  PartnerReRun rerun(d);
  for (Suit s = 0; s < 4; ++s) BuildSuit(d, in, m, s, false, rerun, events);
  // Each suit may be plausible alone and still leave no combination of lengths that adds up to the
  // first hand's card count. The suits are then rebuilt with equal weights, and restarted records
  // that the play evidence was dropped.
  if (!NormaliseLengths(m)) {
    m.restarted = true;
    for (Suit s = 0; s < 4; ++s) BuildSuit(d, in, m, s, true, rerun, events);
    NormaliseLengths(m);
  }
  DropImpossibleLengths(m);
  FillHonourPointFactor(d, m);
  FillHoldProbabilities(m);
  // Refinement reads both the point factors and the hold probabilities, so it must come after the
  // two calls that fill them.
  if (d.v.playingLevel >= 3) RefineHonourProbabilities(m);
  return m;
}

void FillLayoutOdds(const LayoutModel& m, LayoutOdds& odds) {
  odds.built = true;
  for (Suit s = 0; s < 4; ++s) {
    // The left-hand tables receive the first hand's figures, so the model passed in must have been
    // built with that hand first.
    odds.leftLength[s] = m.lengthProbability[s];
    odds.leftHolds[s] = m.holdsProbability[s];
  }
}

}  // namespace vexor
