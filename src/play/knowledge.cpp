/*
 * Rebuilds what the play so far has revealed by replaying the recorded cards in order.
 * RebuildPlayKnowledge drives Replay, which stores a snapshot before each card, then updates
 * signals, voids, played cards and the trick's winner. BuildPlayView combines that knowledge with
 * the remaining hands into the picture seen by the seat on turn, so it must be given knowledge of
 * the same position. RestoreSnapshot puts a view back to an earlier card, and PositionAfter
 * recreates a whole earlier position. Throughout, the card currently winning an open trick is left
 * out of the played masks until it is beaten or the trick ends.
 */
#include "play/knowledge.hpp"

#include "play/level.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

// Expects a real rank, not a relative one, so that a card keeps its points whatever has been
// played above it.
int HonourPointsOfCard(int bit) {
  switch (bit) {
    case 0x1000:
      return 4;
    case 0x800:
      return 3;
    case 0x400:
      return 2;
    case 0x200:
      return 1;
    default:
      return 0;
  }
}

// Running state of the replay. For each card the order is storeSnapshot, removal from dummy's
// visible cards, then applyLead or applyFollow, with completeTrick after the fourth card.
struct Replay {
  const PlayPosition& position;
  PlayKnowledge& k;
  Seat declarer;
  Seat dummy;
  Strain trump;
  std::array<int, 4> visible{};  // dummy's cards still in hand, real ranks
  Card winning{};
  Seat winningSeat = kNoSeat;
  Suit suitLed = kNoSuit;

  bool defends(Seat s) const { return !ArePartners(s, declarer); }

  // Records the position as the seat saw it before playing, so it must run before the card is
  // applied. Each seat plays once to a trick, which makes trick and seat a unique key.
  void storeSnapshot(int t, int j, Seat g, bool anyCardPlayed) {
    PositionSnapshot& snap = k.snapshots[t][g];
    snap.stored = true;
    snap.cardsInTrick = j;
    snap.suitLed = j > 0 ? suitLed : kNoSuit;
    snap.winningSeat = j > 0 ? winningSeat : kNoSeat;
    snap.winningSuit = j > 0 ? winning.suit : kNoSuit;
    snap.winningCard = j > 0 ? ToRelative(winning.bit, k.played[winning.suit]) : 0;
    snap.suitsLedBefore = 0;
    for (Suit s = 0; s < 4; ++s) {
      if (k.suitLedBefore[s]) snap.suitsLedBefore |= static_cast<std::uint8_t>(1 << s);
    }
    for (Seat seat = 0; seat < 4; ++seat) {
      snap.shownOut[seat] = 0;
      for (Suit s = 0; s < 4; ++s) {
        if (k.shownOut[seat][s]) snap.shownOut[seat] |= static_cast<std::uint8_t>(1 << s);
      }
    }
    snap.knownLength = k.knownLength;
    for (Suit s = 0; s < 4; ++s) {
      // Dummy is not yet on view at the opening lead, so that snapshot shows no cards.
      const int vis = anyCardPlayed ? visible[s] : 0;
      snap.visible[s] = ToRelative(vis, k.played[s]);
      snap.visibleCount[s] = CountHolding(vis);
    }
    snap.tricksShort = k.tricksShort;
    snap.played = k.played;
  }

  // Starts a trick and, for defenders only, interprets the lead. A first lead of a suit sets a
  // code from the honour or stores the card; later leads confirm or cancel what was stored. The
  // led card is not marked as played, since it is winning.
  void applyLead(int t, Seat g, Card v) {
    winning = v;
    winningSeat = g;
    suitLed = v.suit;
    if (!defends(g)) return;
    const Suit u = v.suit;
    k.discardCode[g][u] = kSignalNone;
    int& code = k.signalCode[g][u];
    if (!k.suitLedBefore[u]) {
      if (u == trump) {
        code = kSignalNone;
        return;
      }
      // Leaves the existing code as it was instead of clearing it.
      if (trump == kNotrump && v.bit > 0x200 && IgnoredNotrumpHonour(t, v)) return;
      if (v.bit == 0x800) {
        code = kSignalKingLead;
      } else if (v.bit == 0x400) {
        code = kSignalQueenLead;
      } else if (v.bit == 0x200) {
        code = kSignalJackLead;
      } else {
        code = kSignalCardRecorded;
        k.signalCard[g][u] = v.bit;
      }
      return;
    }
    if (trump == kNotrump) {
      // After an honour lead the touching card below is expected next. A king followed by a lead
      // lower than the queen cancels the signal.
      const int next = code == kSignalKingLead    ? 0x400
                       : code == kSignalQueenLead ? 0x200
                       : code == kSignalJackLead  ? 0x100
                                                  : 0;
      if (code >= kSignalJackLead && v.bit < next) code = kSignalNone;
      return;
    }
    if (code != kSignalCardRecorded) {
      code = kSignalNone;
      return;
    }
    const int c = k.signalCard[g][u] & ~kThirdHandMark;
    // Nothing ranks above an ace, so a lower card after it proves nothing. After any other
    // recorded card a lower one, such as 3 after 8, completes a high-low.
    if (c == kAceBit) {
      code = kSignalNone;
    } else if (v.bit < c) {
      code = kSignalHighLow;
    }
  }

  // A notrump honour lead says nothing when the card just below it is on view in dummy, or
  // was played to the same (completed) trick.
  bool IgnoredNotrumpHonour(int t, Card v) const {
    const int below = v.bit >> 1;
    if ((visible[v.suit] & below) != 0) return true;
    const PlayRecord& play = position.play;
    // Looks ahead in the record to cards not yet replayed, which can be relied on only when all
    // four are there. A lead may therefore count as a signal while its trick is open and stop
    // counting afterwards.
    const bool complete = t < play.trick || play.cardsInTrick == 4;
    if (!complete) return false;
    for (int j = 1; j < 4; ++j) {
      const Card c = play.played[t][j];
      if (c.suit == v.suit && c.bit == below) return true;
    }
    return false;
  }

  // Exactly one card becomes dead at each step: the old winner if it is beaten, otherwise the card
  // just played. This keeps the winning card out of the played masks.
  void applyFollow(int j, Seat g, Card v) {
    if (CardBeats(v, winning, trump)) {
      k.played[winning.suit] |= winning.bit;
      winning = v;
      winningSeat = g;
    } else {
      k.played[v.suit] |= v.bit;
    }
    const Suit u = v.suit;
    if (u == suitLed) {
      int& code = k.signalCode[g][u];
      if (code == kSignalCardRecorded) {
        // The third-hand mark shares the integer with the card, so it is stripped before ranks are
        // compared.
        const int c = k.signalCard[g][u] & ~kThirdHandMark;
        code = v.bit < c ? kSignalHighLow : kSignalNone;
      } else {
        code = kSignalNone;
      }
      k.discardCode[g][u] = kSignalNone;
      const bool partnerWinning = winningSeat == PartnerOf(g);
      // The winner has already been updated, so third hand's card counts as a signal only if
      // partner's card still holds. suitLedBefore changes when the trick ends, so it still refers
      // to earlier tricks here.
      if (defends(g) && j == 2 && !k.suitLedBefore[u] && partnerWinning) {
        if (u == trump) {
          code = kSignalNone;
        } else if (v.bit < 0x200) {
          code = kSignalCardRecorded;
          k.signalCard[g][u] = v.bit | kThirdHandMark;
        }
      }
    } else {
      // Must be worked out before the new void is stored, or no discard would ever count as the
      // first.
      bool shownOutBefore = false;
      for (Suit s = 0; s < 4; ++s) shownOutBefore = shownOutBefore || k.shownOut[g][s];
      k.signalCode[g][suitLed] = kSignalNone;
      k.shownOut[g][suitLed] = true;
      // The limit applies to the position's current trick and not to the one being replayed, so a
      // rebuild at trick index 7 or later records no discards, early ones included.
      if (position.play.trick < 7 && defends(g) && !shownOutBefore && u != trump) {
        k.discardCode[g][u] = kSignalCardRecorded;
        k.signalCard[g][u] = v.bit;
      }
    }
  }

  // Closes the books on a trick: the winner finally joins the played cards and the suit counts as
  // led from now on. The opening trick and tricks won by a ruff leave the finesse notes unchanged.
  void completeTrick(int t) {
    k.played[winning.suit] |= winning.bit;
    if (defends(winningSeat)) ++k.tricksShort;
    k.suitLedBefore[suitLed] = true;
    if (t == 0 || winning.suit != suitLed) return;
    const Seat leader = position.play.leaders[t];
    if (defends(leader)) return;
    const Suit s = suitLed;
    if (defends(winningSeat)) {
      k.wonUnderHigherCard[s] = false;
      return;
    }
    // Declarer's side won although a defender may still hold a higher card: a finesse or a
    // ducked honour that the lead rules should remember.
    const int declarersCards = position.dealt[declarer].mask[s] & ~k.played[s];
    const int higher = ~((winning.bit << 1) - 1) & kFullSuit;
    // What remains after removing played cards, dummy's and declarer's own must be with a
    // defender. If the queen wins and the king is in none of those places, the suit is flagged.
    const int candidates = higher & ~k.played[s] & ~visible[s] & ~declarersCards;
    if (LowestBit(candidates) != 0) {
      k.wonUnderHigherCard[s] = true;
      k.wonUnderHigherCardLeader[s] = leader;
    } else {
      k.wonUnderHigherCard[s] = false;
    }
  }
};

}  // namespace

// Builds everything afresh from the deal and the record, keeping nothing from earlier calls.
// Lengths start from what each seat has shown and shrink as cards are played.
PlayKnowledge RebuildPlayKnowledge(const PlayPosition& position) {
  PlayKnowledge k;
  const Contract& contract = position.contract;
  Replay r{position, k, contract.declarer, PartnerOf(contract.declarer), contract.strain};
  for (Suit s = 0; s < 4; ++s) r.visible[s] = position.dealt[r.dummy].mask[s];
  const PlayRecord& play = position.play;
  const int cards = play.cardsPlayed();
  for (Seat seat = 0; seat < 4; ++seat) {
    for (Suit s = 0; s < 4; ++s) {
      const int minimum = position.shown[seat].suitMin[s];
      k.knownLength[seat][s] = minimum < 0 ? 0 : minimum > 13 ? 13 : minimum;
      k.longSuit[seat][s] = minimum > 2;
      k.signalCode[seat][s] = kSignalNone;
      k.discardCode[seat][s] = kSignalNone;
      k.signalCard[seat][s] = kNoSignalCard;
    }
  }
  // Dummy's hand is open once a card has been played, so its exact dealt lengths replace the
  // estimates.
  if (cards > 0) {
    for (Suit s = 0; s < 4; ++s) k.knownLength[r.dummy][s] = position.dealt[r.dummy].count[s];
  }
  // Contract level 4 starts at -3 and gains one per defensive trick, so the fourth brings it to 1,
  // one down.
  k.tricksShort = contract.level - 7;
  for (int i = 0; i < cards; ++i) {
    const int t = i / 4;
    const int j = i % 4;
    const Seat g = play.seatAt(t, j);
    const Card v = play.played[t][j];
    if (!v.isValid()) break;
    r.storeSnapshot(t, j, g, i > 0);
    if (g == r.dummy) r.visible[v.suit] &= ~v.bit;
    if (j == 0) {
      r.applyLead(t, g, v);
    } else {
      r.applyFollow(j, g, v);
    }
    int& known = k.knownLength[g][v.suit];
    // Keeps the value a minimum for the cards still held; a seat that plays more cards than were
    // known stays at 0.
    if (known > 0) --known;
    k.honourPointsShown[g] += HonourPointsOfCard(v.bit);
    if (j == 3) r.completeTrick(t);
  }
  for (Suit s = 0; s < 4; ++s) {
    for (int h = 0; h < 4; ++h) {
      const int bit = kAceBit >> h;
      const bool gone = (k.played[s] & bit) != 0;
      // Zero marks an honour that is gone; otherwise the entry is its rank among the cards still
      // in play.
      k.honourPosition[s][h] = gone ? 0 : ToRelative(bit, k.played[s]);
    }
  }
  const bool trickOpen = play.cardsInTrick > 0 && play.cardsInTrick < 4;
  if (trickOpen) {
    k.winning = r.winning;
    k.winningSeat = r.winningSeat;
    k.suitLed = r.suitLed;
  }
  return k;
}

namespace {

// Which side suit the first trick sends back in notrump (see PlayView::notrumpLeadToReturn).
Suit NotrumpLeadToReturn(const PlayPosition& position, const PlayView& v) {
  // Needs the first trick to be finished and the view's seats, side and trump already filled in,
  // which is why BuildPlayView calls it last.
  const PlayRecord& play = position.play;
  if (v.trump != kNotrump || play.trick < 1 || !play.played[0][0].isValid()) return kNoSuit;
  const Suit lead = play.played[0][0].suit;
  Seat winner = play.leaders[1];
  const bool defenceWon = DefenderSeat(v, winner);
  if (!v.onDeclarerSide) {
    if (defenceWon == false) return kNoSuit;
    // Defenders return the suit only if the first trick was won without any ace appearing on it.
    for (const Card& c : play.played[0]) {
      if (c.bit == kAceBit) return kNoSuit;
    }
    return lead;
  }
  if (!defenceWon) return kNoSuit;
  // Uses the dealt hands, since the cards played to the first trick have already left the
  // remaining ones.
  const int ours =
      position.dealt[v.current].mask[lead] | position.dealt[PartnerOf(v.current)].mask[lead];
  const int top = HighestBit(ours);
  for (const Card& c : play.played[0]) {
    if (c.bit > top) return kNoSuit;
  }
  return lead;
}

}  // namespace

// Ranks are stored relative to the played cards, with the realMine and realVisible masks kept
// beside them for rules that need true ranks. A full trick must have been advanced first, because
// knowledge carries a winner only for one to three cards.
PlayView BuildPlayView(const PlayPosition& position, const PlayKnowledge& k) {
  PlayView v;
  const PlayRecord& play = position.play;
  const Contract& contract = position.contract;
  v.current = play.seatToPlay;
  v.left = NextSeat(v.current);
  v.right = PreviousSeat(v.current);
  v.partner = PartnerOf(v.current);
  v.declarer = contract.declarer;
  v.dummy = play.dummy;
  v.declarersLeft = NextSeat(v.declarer);
  v.declarersRight = PreviousSeat(v.declarer);
  v.onDeclarerSide = ArePartners(v.current, v.declarer);
  const int declarerSide = SideOf(v.declarer);
  v.declarerTricks = declarerSide == 0 ? play.nsTricks : play.ewTricks;
  v.defenceTricks = declarerSide == 0 ? play.ewTricks : play.nsTricks;
  v.level = contract.level;
  v.tricksShort = contract.level + v.defenceTricks - 7;
  v.trump = contract.strain;
  v.trick = play.trick;
  v.cardsInTrick = play.cardsInTrick;
  v.playingLevel = ClampPlayingLevel(position.playingLevel);
  v.doubleDummy = position.doubleDummy;

  v.played = k.played;
  const bool trickOpen = play.cardsInTrick > 0;
  const CardSet& hand = position.remaining[v.current];
  for (Suit s = 0; s < 4; ++s) {
    v.realMine[s] = hand.mask[s];
    v.mine[s] = ToRelative(hand.mask[s], v.played[s]);
    v.mineCount[s] = hand.count[s];
  }
  // Partner's hand is filled in only for a defender in double dummy mode.
  if (!v.onDeclarerSide && v.doubleDummy) {
    const CardSet& partners = position.remaining[v.partner];
    for (Suit s = 0; s < 4; ++s) {
      v.partners[s] = ToRelative(partners.mask[s], v.played[s]);
      v.partnersCount[s] = partners.count[s];
    }
  }
  if (play.cardsPlayed() > 0) {
    // Dummy is shown declarer's hand; all other seats are shown dummy's.
    const Seat shown = v.current == v.dummy ? v.declarer : v.dummy;
    const CardSet& on = position.remaining[shown];
    for (Suit s = 0; s < 4; ++s) {
      int out = kFullSuit & ~hand.mask[s] & ~on.mask[s] & ~v.played[s];
      // The winning card is on the table but not yet in the played mask, so it has to be taken out
      // of the unseen cards separately.
      if (trickOpen && k.winning.suit == s) out &= ~k.winning.bit;
      v.realVisible[s] = on.mask[s];
      v.visible[s] = ToRelative(on.mask[s], v.played[s]);
      v.visibleCount[s] = on.count[s];
      v.unseen[s] = ToRelative(out, v.played[s]);
      v.unseenCount[s] = CountHolding(out);
    }
  }
  if (trickOpen) {
    v.suitLed = k.suitLed;
    v.winningSuit = k.winning.suit;
    v.winningSeat = k.winningSeat;
    v.winningCard = ToRelative(k.winning.bit, v.played[k.winning.suit]);
    const Card led = play.played[play.trick][0];
    v.cardLed = ToRelative(led.bit, v.played[led.suit]);
  }
  if (v.trump != kNotrump) {
    int gone = CountHolding(v.played[v.trump]);
    // The winning trump is missing from the played mask and is added by hand. Five played and a
    // sixth now winning leave 7, a count that includes the trumps held by the seat on turn.
    if (trickOpen && k.winning.suit == v.trump) ++gone;
    v.trumpsOutstanding = 13 - gone;
  }
  if (play.cardsPlayed() > 0 && play.played[0][0].isValid()) {
    v.openingLeadSuit = play.played[0][0].suit;
  }
  v.notrumpLeadToReturn = NotrumpLeadToReturn(position, v);
  return v;
}

// Restores only what a snapshot holds. The player's own cards, the unseen cards, cardLed and
// trumpsOutstanding keep their present values, so the caller must deal with those itself.
void RestoreSnapshot(const PositionSnapshot& snap, PlayView& v, PlayKnowledge& k) {
  v.suitLed = snap.suitLed;
  v.winningSeat = snap.winningSeat;
  v.winningSuit = snap.winningSuit;
  v.winningCard = snap.winningCard;
  v.cardsInTrick = snap.cardsInTrick;
  v.visible = snap.visible;
  v.visibleCount = snap.visibleCount;
  v.tricksShort = snap.tricksShort;
  v.played = snap.played;
  k.knownLength = snap.knownLength;
  for (Suit s = 0; s < 4; ++s) {
    k.suitLedBefore[s] = ((snap.suitsLedBefore >> s) & 1) != 0;
    for (Seat seat = 0; seat < 4; ++seat)
      k.shownOut[seat][s] = ((snap.shownOut[seat] >> s) & 1) != 0;
  }
}

// Replays the first cards of the record from the dealt hands, so the count must not exceed the
// cards recorded.
PlayPosition PositionAfter(const PlayPosition& position, int cards) {
  PlayPosition earlier = position;
  earlier.remaining = position.dealt;
  PlayRecord& play = earlier.play;
  play = PlayRecord{};
  play.start(position.contract.declarer);
  for (int i = 0; i < cards; ++i) {
    const Card c = position.play.played[i / 4][i % 4];
    // A full trick is credited at once but advanced only before the next card or after the loop,
    // so the result never ends on a full trick waiting to be cleared.
    if (play.cardsInTrick == 4) AdvanceTrick(play);
    RecordCard(play, earlier.remaining[play.seatToPlay], c, position.contract.strain,
               position.contract.declarer, position.play.playedByUser[i / 4][i % 4]);
    if (play.cardsInTrick == 4) CreditTrick(play);
  }
  if (play.cardsInTrick == 4) AdvanceTrick(play);
  return earlier;
}

}  // namespace vexor
