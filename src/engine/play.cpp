// The engine's play verbs: the trick rules live in the model; here they meet the seats'
// players, the forward counter and the cached computer card.

#include "engine/engine.hpp"

namespace vexor {

void StartPlay(EngineState& e) {
  e.claimDeclined = false;
  // The auction uses the same counter, so calls taken back there must not count as cards to
  // replay.
  e.forwardCounter = 0;
  e.cachedCard.reset();
  e.trickPlan = 0;
  e.play.start(e.auction.contract.declarer);
}

bool IsLegalCard(const EngineState& e, Card card) {
  const Seat s = e.play.seatToPlay;
  if (!IsSeat(s) || !card.isValid()) return false;
  return IsLegalPlay(e.play, e.remaining[s], card);
}

// A human declarer also plays dummy's cards, and a human dummy plays declarer's. Nobody is asked
// in the last trick (index 12), in a full trick or during the replay at the other table. With
// autoSingletons, a lone card in the suit led is not the user's choice either.
bool IsHumanToPlay(const EngineState& e, bool autoSingletons) {
  const PlayRecord& p = e.play;
  if (e.replayInProgress || p.trick == 12 || p.cardsInTrick >= 4 || !IsSeat(p.seatToPlay))
    return false;
  const Seat s = p.seatToPlay;
  if (autoSingletons && p.cardsInTrick > 0 && e.remaining[s].count[p.suitLed] == 1) return false;
  if (e.human[s]) return true;
  const Seat declarer = e.auction.contract.declarer;
  const Seat dummy = PartnerOf(declarer);
  if (s == dummy && e.human[declarer]) return true;
  return s == declarer && e.human[dummy];
}

void PlayCard(EngineState& e, Card card) {
  PlayRecord& p = e.play;
  if (p.cardsInTrick >= 4 || !IsSeat(p.seatToPlay) || !card.isValid()) return;
  const int position = p.cardsInTrick;
  // Asked before RecordCard changes the position. Forced cards and last-trick cards are passed as
  // not the user's, so TakeBackCard goes past them to a real choice.
  const bool byUser = IsHumanToPlay(e, true);
  // A lead other than the proposed one makes the plan for this trick meaningless. The test needs
  // the cached card, which is cleared only at the end.
  if (e.cachedCard && position == 0 && *e.cachedCard != card) e.trickPlan = 0;
  // Playing the stored card uses up one entry, so five become four. A different card drops the
  // rest to zero, because the stored continuation no longer follows from this position. The
  // comparison must come before the new card is recorded.
  if (e.forwardCounter > 0) {
    --e.forwardCounter;
    if (p.played[p.trick][position] != card) e.forwardCounter = 0;
  }
  const Contract& c = e.auction.contract;
  RecordCard(p, e.remaining[p.seatToPlay], card, c.strain, c.declarer, byUser);
  e.cachedCard.reset();
}

bool IsTrickComplete(const EngineState& e) { return e.play.isTrickComplete(); }
// Credits the winner only when the trick is full. Callers count a trick before they close it.
void CountTrick(EngineState& e) {
  if (e.play.isTrickComplete()) CreditTrick(e.play);
}

void CloseTrick(EngineState& e) {
  AdvanceTrick(e.play);
  e.cachedCard.reset();
  e.trickPlan = 0;
}

bool IsPlayComplete(const EngineState& e) { return e.play.isComplete(); }
int GetTrickNumber(const EngineState& e) { return e.play.trick; }
int GetCardsInTrick(const EngineState& e) { return e.play.cardsInTrick; }
Seat GetDummy(const EngineState& e) { return e.play.dummy; }
Seat GetTrickLeader(const EngineState& e, int trick) {
  // Index 13 is accepted here, one past the last trick, while GetPlayedCard stops at 12.
  return trick >= 0 && trick < 14 ? e.play.leaders[trick] : kNoSeat;
}
Card GetPlayedCard(const EngineState& e, int trick, int position) {
  if (trick < 0 || trick > 12 || position < 0 || position > 3) return Card{};
  return e.play.played[trick][position];
}
Seat GetTrickWinner(const EngineState& e) { return e.play.winner; }
Suit GetSuitLed(const EngineState& e) { return e.play.suitLed; }
int GetNorthSouthTricks(const EngineState& e) { return e.play.nsTricks; }
int GetEastWestTricks(const EngineState& e) { return e.play.ewTricks; }
int GetDeclarerTricks(const EngineState& e) {
  return SideOf(e.auction.contract.declarer) == 0 ? e.play.nsTricks : e.play.ewTricks;
}
int GetTricksOverContract(const EngineState& e) {
  // Negative until the contract is made: at level 4, 9 tricks give -1 and 11 give 1.
  return GetDeclarerTricks(e) - e.auction.contract.level - 6;
}
// Needs at least one card played and ends before the last trick, index 12.
bool CanClaim(const EngineState& e) { return e.play.cardsPlayed() > 0 && e.play.trick <= 11; }

// ---------------------------------------------------------------------------------------------
// Recorded play

namespace {

// The cap keeps i / 4 and i % 4 inside thirteen tricks of four cards, whatever count the record
// states.
int RecordedCardCount(const PplDeal& record) { return std::min<int>(record.cardsPlayed, 52); }

// Cards of `suit` that cannot tell the played card from the recorded one at (t, p): those in
// the hand of the seat that played there, those gone in earlier tricks, and those played earlier
// in this trick by a seat other than the one winning it so far.
int IndifferentCards(const EngineState& e, int t, int p, Suit suit) {
  const PlayRecord& play = e.play;
  const Seat seat = play.seatAt(t, p);
  // The dealt hand is used, not the remaining one, so earlier plays can still be judged after the
  // cards have left the hand.
  int mask = e.dealt[seat].mask[suit];
  for (int tt = 0; tt < t; ++tt) {
    for (int pp = 0; pp < 4; ++pp) {
      const Card c = play.played[tt][pp];
      if (c.suit == suit) mask |= c.bit;
    }
  }
  // The winner among the cards before position p of trick t.
  Seat winner = kNoSeat;
  Card winning{};
  for (int pp = 0; pp < p; ++pp) {
    const Card c = play.played[t][pp];
    if (pp == 0 || CardBeats(c, winning, e.auction.contract.strain)) {
      winning = c;
      winner = play.seatAt(t, pp);
    }
  }
  // The card winning so far stays out of the mask, because a card above it and a card below it
  // have different effects on the trick.
  for (int pp = 0; pp < p; ++pp) {
    const Card c = play.played[t][pp];
    if (c.suit == suit && play.seatAt(t, pp) != winner) mask |= c.bit;
  }
  return mask;
}

bool IsEquivalentForRecord(const EngineState& e, Card played, Card recorded, int t, int p) {
  if (!played.isValid() || !recorded.isValid() || played.suit != recorded.suit) return false;
  if (played == recorded) return true;
  // Leaves the ranks strictly between the two cards. For bits 16 and 2, 15 xor 1 is 14, and
  // removing bit 2 leaves 12, the bits 8 and 4. The cards are equivalent when each of these is
  // indifferent.
  const int between = ((played.bit - 1) ^ (recorded.bit - 1)) & ~(played.bit | recorded.bit);
  return (between & ~IndifferentCards(e, t, p, played.suit)) == 0;
}

}  // namespace

bool MatchesRecordedCard(const EngineState& e, PplDeal& record, Card card, int trick,
                         int position) {
  if (trick < 0 || trick > 12 || position < 0 || position > 3) return false;
  const Card recorded = record.playedCard(trick, position);
  if (!IsEquivalentForRecord(e, card, recorded, trick, position)) return false;
  if (card == recorded) return true;
  // Follow the play: the later record entry holding the played card takes the recorded one.
  const int here = trick * 4 + position;
  // If the record holds the 9 here and the 8 later, playing the 8 swaps them, so the 9 is expected
  // at the later place. When no later entry holds the card, the record stays unchanged and the
  // answer is still true.
  for (int i = here + 1; i < RecordedCardCount(record); ++i) {
    auto& entry = record.play[i / 4][i % 4];
    if (record.playedCard(i / 4, i % 4) == card) {
      entry = {static_cast<std::uint8_t>(recorded.suit), static_cast<std::uint16_t>(recorded.bit)};
      record.play[trick][position] = {static_cast<std::uint8_t>(card.suit),
                                      static_cast<std::uint16_t>(card.bit)};
      break;
    }
  }
  return true;
}

std::optional<Card> RecordedCardForCurrentPlay(const EngineState& e, const PplDeal& record) {
  if (e.dealKind != kDealStored) return std::nullopt;
  const PlayRecord& p = e.play;
  const int here = p.cardsPlayed();
  if (p.cardsInTrick >= 4 || here >= RecordedCardCount(record)) return std::nullopt;
  const Card recorded = record.playedCard(p.trick, p.cardsInTrick);
  // A recorded card is only required where it can be played.
  if (!IsLegalCard(e, recorded)) return std::nullopt;
  // Zero becomes 14, above every trick index, so the recorded card is then followed throughout
  // without the comparisons below.
  const int lastCritical = record.lastCriticalTrick == 0 ? 14 : record.lastCriticalTrick;
  // With a value of 5, tricks 0 to 4 follow the record even after a deviation. From index 5 on,
  // the contract and every earlier card must agree with it.
  if (p.trick < lastCritical) return recorded;
  const Contract& c = e.auction.contract;
  if (c.declarer != record.declarer || c.strain != record.strain || c.level != record.level) {
    return std::nullopt;
  }
  // Equivalent cards are enough here, so playing the 8 for a touching 9 does not end the recorded
  // line.
  for (int i = 0; i < here; ++i) {
    if (!IsEquivalentForRecord(e, p.played[i / 4][i % 4], record.playedCard(i / 4, i % 4), i / 4,
                               i % 4)) {
      return std::nullopt;
    }
  }
  return recorded;
}

}  // namespace vexor
