// The card choice: rebuild the knowledge of the play, decide in relative ranks, map back to a
// real card of the hand.

#include <algorithm>
#include <optional>

#include "play/card_play.hpp"
#include "play/decision.hpp"
#include "play/layout_model.hpp"
#include "play/level.hpp"
#include "play/relative.hpp"
#include "play/sampling_search.hpp"
#include "play/scoped_value.hpp"

namespace vexor {

namespace {

bool IsPlayablePosition(const PlayPosition& position) {
  const PlayRecord& play = position.play;
  const Contract& c = position.contract;
  if (c.level < 1 || c.level > 7 || c.strain < 0 || c.strain > 4 || !IsSeat(c.declarer))
    return false;
  if (!IsSeat(play.seatToPlay) || play.trick < 0 || play.trick > 12) return false;
  if (play.cardsInTrick < 0 || play.cardsInTrick > 3) return false;
  if (position.remaining[play.seatToPlay].isEmpty()) return false;
  for (int t = 0; t < play.trick + 1; ++t) {
    if (!IsSeat(play.leaders[t])) return false;
  }
  return true;
}

Card OnlyCardOf(const CardSet& hand, Suit s) { return Card{s, LowestBit(hand.mask[s])}; }

Card OnlyCard(const CardSet& hand) {
  for (Suit s = 0; s < 4; ++s) {
    if (hand.count[s] > 0) return OnlyCardOf(hand, s);
  }
  return Card{};
}

// Replays each earlier turn of the defender to play, so that its plan flags (what it led, the
// signals it started) and what it has read of partner's signals stand as its own rules left
// them. The cards chosen by the replays are not used.
void RecordDefenderViews(Decision& d) {
  const PlayPosition& position = d.position;
  const PlayRecord& play = position.play;
  const Seat me = d.v.current;
  for (int i = 0; i < play.cardsPlayed(); ++i) {
    const int t = i / 4, j = i % 4;
    if (play.seatAt(t, j) != me) continue;
    const Card played = play.played[t][j];
    const PlayPosition earlier = PositionAfter(position, i);
    Decision then = MakeDecision(earlier);
    then.v.planFlags = d.v.planFlags;
    then.v.thirdHandMarkRead = d.v.thirdHandMarkRead;
    if (j == 0) {
      for (Suit s = 0; s < 4; ++s) PartnerAttitude(then, s);
      if (then.v.mineCount[played.suit] > 0) ChooseCardInSuit(then, played.suit);
    } else if (played.suit == then.v.suitLed && then.v.mineCount[played.suit] > 1) {
      ChooseDefenderFollow(then);
    }
    d.v.planFlags = then.v.planFlags;
    d.v.thirdHandMarkRead = then.v.thirdHandMarkRead;
  }
  // The memory of partner's signals read so far applies to this decision too.
  for (Suit s = 0; s < 4; ++s) {
    if (d.v.thirdHandMarkRead[s]) d.k.signalCard[d.v.partner][s] &= ~kThirdHandMark;
  }
}

// A defender on lead whose search settled nothing: the suit the sampled layouts rate best,
// when one rates clearly above nothing.
void LeadBySampledRatings(Decision& d, const LayoutModel& model) {
  constexpr double kClearRating = 0.1;
  const std::array<double, 4> ratings = RateLeadSuitsBySampling(d, model);
  Suit best = kNoSuit;
  for (Suit s = 0; s < 4; ++s) {
    if (d.v.mineCount[s] == 0 || !(ratings[s] > kClearRating)) continue;
    if (best == kNoSuit || ratings[s] > ratings[best]) best = s;
  }
  if (best == kNoSuit) return;
  d.v.chosenSuit = best;
  d.v.chosenCard = ChooseCardInSuit(d, best);
}

CardChoice Chosen(const PlayPosition& position, Card card) {
  return {ChoiceStatus::kChosen, card, position.trickPlan};
}

}  // namespace

Decision MakeDecision(const PlayPosition& position) {
  Decision d{position, RebuildPlayKnowledge(position), {}, nullptr, std::nullopt};
  d.v = BuildPlayView(position, d.k);
  return d;
}

Decision PrepareDefenderDecision(const PlayPosition& position) {
  Decision d = MakeDecision(position);
  RecordDefenderViews(d);
  return d;
}

bool IsDeclarerSideToPlay(const PlayPosition& position) {
  return IsSeat(position.play.seatToPlay) &&
         ArePartners(position.play.seatToPlay, position.contract.declarer);
}

Card LowestLegalCard(const CardSet& hand, const PlayRecord& play) {
  if (play.cardsInTrick > 0 && play.cardsInTrick < 4 && hand.count[play.suitLed] > 0) {
    return OnlyCardOf(hand, play.suitLed);
  }
  Card best{};
  for (Suit s = 0; s < 4; ++s) {
    if (hand.count[s] == 0) continue;
    const Card c = OnlyCardOf(hand, s);
    if (!best.isValid() || c.bit < best.bit) best = c;
  }
  return best;
}

Card MapToRealCard(const PlayView& view, const CardSet& hand, const PlayRecord& play) {
  const Suit s = view.chosenSuit;
  const bool mustFollow = play.cardsInTrick > 0 && hand.count[play.suitLed] > 0;
  if (s < 0 || s > 3 || hand.count[s] == 0 || (mustFollow && s != play.suitLed)) {
    return LowestLegalCard(hand, play);
  }
  const int real = RealCardAt(view.mine[s], hand.mask[s], view.chosenCard);
  if (real == 0 || (hand.mask[s] & real) == 0) return OnlyCardOf(hand, s);
  return Card{s, real};
}

CardChoice ChooseCard(const PlayPosition& position) {
  if (!IsPlayablePosition(position)) return {ChoiceStatus::kNoCardToPlay, {}, position.trickPlan};
  if (IsDeclarerSideToPlay(position)) return ChooseDeclarerSideCard(position);
  const PlayRecord& play = position.play;
  const CardSet& hand = position.remaining[play.seatToPlay];
  if (hand.length() == 1) return Chosen(position, OnlyCard(hand));
  if (play.cardsInTrick > 0 && hand.count[play.suitLed] == 1 && !position.fullAnalysis) {
    return Chosen(position, OnlyCardOf(hand, play.suitLed));
  }
  const std::optional<std::uint32_t> startedAt =
      position.clock ? std::optional<std::uint32_t>(position.clock()) : std::nullopt;
  Decision d = PrepareDefenderDecision(position);
  d.startedAt = startedAt;
  PlayView& v = d.v;
  v.bestScore = 0;
  // Late in the deal, at the levels that search, the hidden hands are read from the auction
  // and the play, and the rule-based card is checked by the search.
  std::optional<LayoutModel> model;
  v.modelBuilt = ModelAndSearchApply(v.playingLevel, v.trick) && play.cardsPlayed() > 0;
  if (v.modelBuilt) {
    model = BuildLayoutModel(d, v.partner, v.declarer, true);
    d.model = &*model;
  }
  if (v.dummy == kNoSeat) {
    // At the opening lead the dummy's seat is known but its cards are not.
    ScopedValue<Seat> dummy(v.dummy, PartnerOf(v.declarer));
    ChooseDefenderCard(d);
    SearchOpeningLead(d);
  } else {
    // The plan flags the decision itself writes belong to the trick it is choosing for; the
    // next decision rebuilds them from the play record.
    ScopedValue<std::array<int, 4>> plan(v.planFlags, v.planFlags);
    ChooseDefenderCard(d);
    if (model && !SearchBestCard(d, *model).settled && v.cardsInTrick == 0) {
      LeadBySampledRatings(d, *model);
    }
  }
  CardChoice choice = Chosen(position, MapToRealCard(v, hand, play));
  choice.rule = v.rule;
  choice.detail = v.detail;
  return choice;
}

void ChooseAmongEquals(PlayView& v) {
  const Suit s = v.chosenSuit;
  if (s < 0 || s > 3 || v.playingLevel < 2) return;
  const int mine = v.mine[s];
  const CardRun run = RunContaining(mine, v.chosenCard);
  if (run.length == 0) return;
  const int x = v.mine[0] ^ v.mine[1] ^ v.mine[2] ^ v.mine[3];
  int card = run.lowest << (x % run.length);
  // The low cards may be varied early in the deal, but only among cards that stand the same
  // towards the trick: all losing to the card on the table. A trump played to a trick of
  // another suit is never varied, since a lower one could under-ruff.
  if (card <= 0x10 && v.trick < 4) {
    const bool trickOpen = v.cardsInTrick > 0;
    const bool following = trickOpen && s == v.suitLed;
    const bool ruffing = trickOpen && !following && s == v.trump;
    int low = mine & 0x1F;
    bool vary = !ruffing;
    if (following && v.winningSuit == s) {
      vary = vary && card < v.winningCard;
      low &= v.winningCard - 1;
    }
    const int k = CountHolding(low);
    if (vary && k > 0) card = RankFromBottom(low, x % k + 1);
  }
  v.chosenCard = card;
}

void UnblockFromShortHand(PlayView& v) {
  const Suit s = v.chosenSuit;
  if (s < 0 || s > 3 || v.cardsInTrick < 2) return;
  if (v.mineCount[s] >= v.visibleCount[s]) return;
  int out = v.unseen[s];
  if (v.cardsInTrick > 0 && v.winningSuit == s) out |= v.winningCard;
  const int next = CheapestAbove(out, v.chosenCard);
  const int limit = next == 0 ? (kFullSuit + 1) : next;
  const int card = HighestBelow(v.mine[s], limit);
  if (card > v.chosenCard) v.chosenCard = card;
}

namespace {

// Whether declarer's side is sure to win the trick on the table, and the card each of its
// hands still to play would give to it.
struct TrickOutcome {
  bool certain = false;
  std::array<Card, 4> plays{};  // by seat, declarer's side only
};

TrickOutcome SettleCurrentTrick(const PlayPosition& position) {
  TrickOutcome result;
  const PlayRecord& play = position.play;
  const Strain trump = position.contract.strain;
  const Seat declarer = position.contract.declarer;
  const Suit led = play.suitLed;
  Card best = play.winningCard;
  bool oursWins = ArePartners(play.winner, declarer);
  Seat winnerSeat = kNoSeat;
  // The best card each of declarer's hands still to play can give.
  for (int j = play.cardsInTrick; j < 4; ++j) {
    const Seat seat = play.seatAt(play.trick, j);
    if (!ArePartners(seat, declarer)) continue;
    const CardSet& hand = position.remaining[seat];
    Card top{};
    if (hand.count[led] > 0) {
      top = Card{led, HighestBit(hand.mask[led])};
    } else if (trump != kNotrump && hand.count[trump] > 0) {
      top = Card{trump, HighestBit(hand.mask[trump])};
    }
    if (top.isValid() && CardBeats(top, best, trump)) {
      best = top;
      oursWins = true;
      winnerSeat = seat;
    }
  }
  if (!oursWins) return result;
  for (int j = play.cardsInTrick; j < 4; ++j) {
    const Seat seat = play.seatAt(play.trick, j);
    if (ArePartners(seat, declarer)) continue;
    const CardSet& hand = position.remaining[seat];
    if (hand.count[led] > 0 && CardBeats(Card{led, HighestBit(hand.mask[led])}, best, trump)) {
      return result;
    }
    if (hand.count[led] == 0 && trump != kNotrump && hand.count[trump] > 0) return result;
  }
  result.certain = true;
  for (int j = play.cardsInTrick; j < 4; ++j) {
    const Seat seat = play.seatAt(play.trick, j);
    if (!ArePartners(seat, declarer)) continue;
    const CardSet& hand = position.remaining[seat];
    if (seat == winnerSeat) {
      result.plays[seat] = best;
    } else if (hand.count[led] > 0) {
      result.plays[seat] = Card{led, LowestBit(hand.mask[led])};
    } else {
      // A discard: the lowest card outside trumps if there is one.
      Card low{};
      for (Suit s = 0; s < 4; ++s) {
        if (hand.count[s] == 0 || s == trump) continue;
        const Card c{s, LowestBit(hand.mask[s])};
        if (!low.isValid() || c.bit < low.bit) low = c;
      }
      if (!low.isValid()) low = Card{trump, LowestBit(hand.mask[trump])};
      result.plays[seat] = low;
    }
  }
  return result;
}

bool QuickClaimTest(const Hands& hands, Seat declarer, Strain trump, int tricksLeft,
                    const std::array<int, 4>& played) {
  const Seat dummy = PartnerOf(declarer);
  const CardSet& a = hands[declarer];
  const CardSet& b = hands[dummy];
  const CardSet& l = hands[NextSeat(declarer)];
  const CardSet& r = hands[PreviousSeat(declarer)];
  if (tricksLeft <= 0) return true;
  if (l.count[trump] + r.count[trump] > 0) return false;
  if (a.count[trump] + b.count[trump] == 0) return false;
  if (a.count[trump] == tricksLeft || b.count[trump] == tricksLeft) return true;
  int winners = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (s == trump) continue;
    int limit = std::min(a.count[s], b.count[s]);
    int defenders = l.mask[s] | r.mask[s];
    const int ours = a.mask[s] | b.mask[s];
    for (int bit = kAceBit; bit != 0 && limit > 0; bit >>= 1) {
      if ((played[s] & bit) != 0) continue;
      if (defenders == 0) {
        winners += limit;
        break;
      }
      if ((ours & bit) != 0) {
        ++winners;
        --limit;
        defenders &= ~LowestBit(defenders);
      } else if ((defenders & bit) != 0) {
        return false;
      }
    }
  }
  return a.count[trump] + b.count[trump] >= tricksLeft - winners;
}

}  // namespace

bool CanClaimAllTricks(const PlayPosition& position, bool onlyIfComputer,
                       const std::array<bool, 4>& human) {
  const Contract& c = position.contract;
  if (c.level < 1 || !IsSeat(c.declarer)) return false;
  const Seat declarer = c.declarer;
  if (onlyIfComputer && (human[declarer] || human[PartnerOf(declarer)])) return false;
  if (c.strain == kNotrump) return false;
  const PlayRecord& play = position.play;
  Hands hands = position.remaining;
  std::array<int, 4> played{};
  for (Suit s = 0; s < 4; ++s) {
    int out = 0;
    for (Seat seat = 0; seat < 4; ++seat) out |= hands[seat].mask[s];
    played[s] = kFullSuit & ~out;
  }
  int tricksLeft = 13 - play.trick;
  if (play.cardsInTrick > 0 && play.cardsInTrick < 4) {
    // The trick on the table must be ours first; then the rest is judged after it.
    const TrickOutcome outcome = SettleCurrentTrick(position);
    if (!outcome.certain) return false;
    for (Seat seat = 0; seat < 4; ++seat) {
      const Card card = outcome.plays[seat];
      if (card.isValid()) {
        hands[seat].remove(card);
        played[card.suit] |= card.bit;
      }
    }
    // The defenders' cards to this trick are unknown; leaving them in their hands only makes
    // the test stricter.
    --tricksLeft;
  } else if (play.cardsInTrick == 4) {
    return false;
  }
  return QuickClaimTest(hands, declarer, c.strain, tricksLeft, played);
}

}  // namespace vexor
