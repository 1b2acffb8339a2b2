// A defender on lead after the opening lead: what the play so far says about a suit (partner's
// leads, declarer's discards, the first trick, the contract's state) and what dummy's cards
// say about it.

#include "play/lead_context.hpp"

namespace vexor {

namespace {

// Whether declarer discarded from s at some trick.
bool DeclarerDiscarded(const Decision& d, Suit s) {
  // A card of s thrown on another suit's lead counts, in the unfinished trick too. The leader (j
  // 0) can't discard, so he is passed over.
  const PlayRecord& play = d.position.play;
  for (int i = 0; i < play.cardsPlayed(); ++i) {
    const int t = i / 4, j = i % 4;
    const Card c = play.played[t][j];
    if (j > 0 && play.seatAt(t, j) == d.v.declarer && c.suit == s && play.played[t][0].suit != s) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Runs the tests in order of precedence. An adjustment moves b and goes on; a verdict replaces b,
// dropping what was added so far, and sets final so that score() skips dummyAdjust.
int LeadContext::continuation(Suit s, int b, bool& final) {
  const PlayRecord& play = d.position.play;
  auto verdict = [&final](int x) {
    final = true;
    return x;
  };
  const int prev = v.trick - 1;
  // Dummy is at least as long as both hidden hands together. The same trick is counted again in
  // the loop over declarer's leads further down, so it usually costs 4 in all.
  if (prev >= 0 && !DefenderSeat(v, play.leaders[prev]) && play.played[prev][0].suit == s &&
      dummyLength(s) >= unseenLength(s)) {
    b -= 2;
  }
  if (PartnerCanRuff(d, s)) return verdict(112);
  if (v.doubleDummy) {
    const int o = v.partnersCount[s], e = dummyLength(s), f = unseenLength(s), count = length(s);
    const int ours = mine(s) | v.partners[s];
    const int declarers = f - o;
    bool goOn = true;
    // Partner can win with the ace and return the suit for a ruff. In a suit contract with no
    // trump left to ruff with, the other double-dummy tests are skipped.
    if (count == 1 && (v.partners[s] & kAce) && o >= 2) {
      if (!notrump() && leaderHasTrumps()) return verdict(96);
      goOn = notrump();
    }
    if (goOn) {
      // The right side is every card of the suit still out, so this asks whether the two defenders
      // hold at least half: 4 and 3 against 2 and 3 gives 14 >= 12.
      const bool majority = 2 * (count + o) >= count + f + e;
      // Comes to declarer and dummy holding at most one card each, so that the ace draws all they
      // have.
      const bool fewLeft = (declarers + e <= 2 && e == 1) || declarers + e < 2;
      const bool strong = (majority && Has(ours, kAce | kKing)) || ((ours & kAce) && fewLeft);
      if (notrump() && strong) return verdict(96);
      if (!notrump()) {
        const bool dummyRuffs = e == 0 && dummyHasTrumps();
        const int declarerTrumps = v.unseenCount[v.trump] - v.partnersCount[v.trump];
        const bool declarerRuffs = declarers == 0 && declarerTrumps > 0;
        if (!dummyRuffs && !declarerRuffs && strong) return verdict(88);
      }
      bool voidSide = false;
      for (Suit t = 0; t < 4; ++t) voidSide = voidSide || (!isTrump(t) && length(t) == 0);
      if (voidSide && leaderHasTrumps() && (v.partners[s] & kAce)) return verdict(85);
    }
  }
  if (s == v.openingLeadSuit && leaderIsLeft() && !partnerShownOut(s) && v.trick > 0) {
    const Seat dummy = PartnerOf(v.declarer);
    const int L = play.played[0][0].bit;
    // Real ranks of the cards played to the first trick; 0 stands for a hand that did not follow
    // suit.
    int P = 0, Dc = 0, Dec = 0;
    for (int j = 1; j < 4; ++j) {
      const Seat g = play.seatAt(0, j);
      const Card c = play.played[0][j];
      const int bit = c.suit == s ? c.bit : 0;
      if (g == dummy) Dc = bit;
      if (g == v.partner) P = bit;
      if (g == v.declarer) Dec = bit;
    }
    bool ledSince = false;
    for (int t = 1; t < v.trick; ++t) {
      ledSince = ledSince || (!DefenderSeat(v, play.leaders[t]) && play.played[t][0].suit == s);
    }
    // Bits of different ranks never add up past the next rank, so P < Dc + L means that the lead
    // or dummy's card already beat partner's. With the jack led (0x200) and a low card from dummy,
    // partner's ten passes and his queen does not.
    if (P != 0 && P < Dc + L && (L >= kRealJack || Dc >= kRealKing) && !ledSince) {
      // The cards below partner's that he or declarer was dealt, less the one declarer played: how
      // many lower cards partner may have kept back. If he played the eight, the leader and dummy
      // were dealt the 2, 4 and 6 and declarer followed with the 3, the 5 and 7 remain, which
      // earns 10.
      int others =
          (P - 1) & ~d.position.dealt[dummy].mask[s] & ~d.position.dealt[v.current].mask[s];
      if (!declarerShownOut(s)) others &= ~Dec;
      const int count = CountHolding(others);
      if (count == 0) {
        b -= 1;
      } else if (count == 1) {
        if (P < Dec) b += 1;
      } else {
        b += 10;
      }
      if (v.doubleDummy && (v.partners[s] & kAce) && count <= 1) b += 10;
    }
  }
  if (notrump() && DeclarerDiscarded(d, s)) {
    // Having led s themselves also blocks the bonus, since the leader still holds a card of it.
    bool holdsDefenceSuit = false;
    for (int t = 0; t < v.trick; ++t) {
      const Suit led = play.played[t][0].suit;
      if (DefenderSeat(v, play.leaders[t]) && length(led) > 0) holdsDefenceSuit = true;
    }
    if (!holdsDefenceSuit) b += 3;
  }
  int partnerLeads = 0;
  int firstLead = 0, secondLead = 0;
  for (int t = 0; t < v.trick; ++t) {
    if (play.leaders[t] == v.partner && play.played[t][0].suit == s) {
      ++partnerLeads;
      (partnerLeads == 1 ? firstLead : secondLead) = play.played[t][0].bit;
    }
  }
  if (partnerLeads > 0) b += 3;
  // An ace followed by a card below the king takes back the bonus just given; ace then king keeps
  // it.
  if (partnerLeads == 2 && firstLead == kAce && secondLead < kKing) b -= 3;
  if (notrump() && v.level >= 2 && s == v.openingLeadSuit && v.declarerTricks == 0) {
    return verdict(96);
  }
  bool declarerShownOutAny = false;
  for (Suit t = 0; t < 4; ++t) declarerShownOutAny = declarerShownOutAny || declarerShownOut(t);
  if (!(notrump() && declarerShownOutAny)) {
    // Starts at trick 1 because the opening lead is the defenders'.
    for (int t = 1; t < v.trick; ++t) {
      if (!DefenderSeat(v, play.leaders[t]) && play.played[t][0].suit == s) b -= 2;
    }
  }
  if (s == v.notrumpLeadToReturn) return verdict(96);
  if (v.tricksShort >= 0) {
    // Tested before the ace, so a suit with both scores 88, not 96.
    if (attitude[s] > 131) return verdict(88);
    if ((mine(s) & kAce) || (!(dummyHolding(s) & kAce) && declarerShownOut(s))) {
      if (trumpsOut() && declarerHasTrumps() && DeclarerLengthEstimate(d, s) == 0) {
        return verdict(80);
      }
      return verdict(96);
    }
  }
  // In a suit contract a side-suit winner that dummy and declarer both follow to is cashed
  // while it stands: left for later, it goes on declarer's discards or a ruff.
  if (!notrump() && !isTrump(s) && (mine(s) & kAce) && dummyLength(s) > 0 && !declarerShownOut(s) &&
      DeclarerLengthEstimate(d, s) > 0 && !aceWaitsOverDummysKing(s)) {
    // ChooseDefenderLead compares against this exact score to break ties by dummy's length, so it
    // has to leave here unadjusted.
    return verdict(kCashTheWinner);
  }
  return b;
}

// The ace behind dummy's guarded king catches it whenever the suit is led from either hand;
// cashed first, it makes the king a trick. It waits while dummy has no long suit for declarer
// to throw this suit's losers on.
bool LeadContext::aceWaitsOverDummysKing(Suit s) const {
  // A king alone in dummy falls under the ace, so there is nothing to wait for.
  if (!leaderIsRight() || (mine(s) & kKing) || !(dummyHolding(s) & kKing) || dummyLength(s) < 2) {
    return false;
  }
  for (Suit t = 0; t < 4; ++t) {
    if (t != s && !isTrump(t) && dummyHasLongSuit(t)) return false;
  }
  return true;
}

int LeadContext::dummyAdjust(Suit s, int b, bool& final) const {
  auto verdict = [&final](int x) {
    final = true;
    return x;
  };
  const int h = mine(s);
  const int dh = dummyHolding(s);
  if ((dh & kAce) && dummySolidEverywhere() && (notrump() || !leaderHasTrumps())) return verdict(1);
  if (v.trick == 11 && notrump() && (dh & kAce)) return verdict(5);
  const int estimate = DeclarerLengthEstimate(d, s);
  if (estimate == 0 && (h & kQueen) && Has(dh, kKing | kJack) && !PartnerCanRuff(d, s) &&
      !notrump() && unseenTrumps() > 0) {
    return verdict(5);
  }
  if (!notrump() && !isTrump(s)) {
    // The last suit to pass the tests decides. Dummy's ace gives 2, but 1 overwrites it unless
    // declarer has shown out.
    int threat = 0;
    for (Suit t = 0; t < 4; ++t) {
      if (isTrump(t)) continue;
      const bool lengthTest =
          dummyLength(t) > length(t) && dummyLength(t) > (unseenLength(t) + 1) / 2;
      if (!lengthTest) continue;
      if (dummyHolding(t) & kAce) threat = 2;
      if (!declarerShownOut(t) && !(mine(t) & kAce)) threat = 1;
    }
    const bool sIsThreat = dummyLength(s) > length(s) &&
                           dummyLength(s) > (unseenLength(s) + 1) / 2 &&
                           ((dh & kAce) || (!declarerShownOut(s) && !(h & kAce)));
    if (threat != 0 && !sIsThreat) {
      const bool dummyTest = dummyLength(s) > 0 || !dummyHasTrumps();
      if ((h & kAce) && !declarerShownOut(s) && dummyTest) {
        b += threat == 1 ? 2 : 3;
      } else if (!(dh & kAce) && !partnerShownOut(s) && !declarerShownOut(s) && dummyTest) {
        b += threat == 1 ? 1 : 2;
      }
    }
  }
  if (DummyShortHonours(d, s)) {
    // Masks compare by their highest differing card: a king (0x800) outranks queen-jack-ten
    // (0x700). Either way the verdict ends the scoring here, so no later test applies.
    if (h < dh) {
      if (estimate == 0 && (dh & kAce) && !PartnerCanRuff(d, s)) return verdict(5);
      return verdict(b);
    }
    b += 1;
  }
  // The run from the ace down is at least as long as declarer's estimated holding.
  if (notrump() && (h & kAce) && WidenedEstimate(d, s) <= TopSequenceLength(h)) return verdict(120);
  if (!notrump()) {
    const int myTrumps = length(v.trump), dummyTrumps = dummyLength(v.trump);
    if (dummyLength(s) == 0 && dummyTrumps > 0 && declarerHasTrumps() &&
        (!PartnerCanRuff(d, s) || v.trick >= 7)) {
      if (v.trick == 2 && leaderIsLeft() && attitude[s] == kSignalHighLow &&
          !PartnerCannotRuff(d, s)) {
        b += 1;
      } else if (myTrumps < dummyTrumps || unseenLength(s) < 3 || declarerShownOut(s) ||
                 (dummyTrumps < unseenTrumps() && dummyTrumps < declarerKnown(v.trump)) ||
                 partnerShownOut(v.trump)) {
        return verdict(5);
      }
    }
    if (CappedEstimate(d, s) < 2 && (h & kAce) && declarerKnown(s) < 2) {
      // King-jack in dummy (0xA00) is below king-queen (0xC00), so it passes from declarer's left
      // but not from his right.
      const bool hit = (dh < kKingQueen && leaderIsLeft()) || (dh < kKing && leaderIsRight()) ||
                       (!dummyHasTrumps() && !dummyHasKingOrBetterElsewhere(s)) ||
                       dummyLength(s) < 2;
      // The fewer cards unseen, the sooner the ace is cashed: 101 with three out, 98 with six.
      if (hit) return verdict(104 - unseenLength(s));
    }
  }
  if (estimate == 0 && (dh & kAce) && (!PartnerCanRuff(d, s) || v.trick >= 7) &&
      (notrump() || CappedEstimate(d, v.trump) > 0 || declarerKnown(v.trump) >= unseenTrumps() ||
       partnerShownOut(v.trump))) {
    // Replaces the sum but is not final: the tests below may still change it.
    b = 15;
  }
  // At or above 0x1400 means the ace with the king or queen.
  if (notrump() && dh >= kAceQueen && dummyLength(s) >= 4 && b <= 80) return verdict(5);
  // The king behind dummy's ace-queen takes a trick whenever the suit is led from either hand;
  // led away, it falls to the tenace playing last.
  if (leaderIsRight() && (h & kKing) && !(h & kAce) && Has(dh, kAceQueen)) return verdict(5);
  const bool right = leaderIsRight();
  // From declarer's right dummy plays last, so weakness there is worth leading to and strength is
  // not. From his left dummy plays second, and the signs mostly turn round.
  switch (TopFourOf(dh)) {
    case kTopNone:
    case kTopJ:
      return right ? b + 1 : b - 1;
    case kTopQ:
    case kTopQJ:
    case kTopAK:
      return right ? b - 1 : b;
    case kTopK:
    case kTopKJ:
    case kTopKQ:
    case kTopAJ:
    case kTopAQ:
    case kTopAQJ:
    case kTopAKJ:
      if (!right) return h >= kQueen ? b - 1 : b + 1;
      // A queen-high holding loses 2 against king-ten (0x900) but 3 against king-jack (0xA00).
      return (h < kKing && (h < kQueen || dh < kKingJack)) ? b - 2 : b - 3;
    case kTopAKQ:
    case kTopAKQJ:
      return PartnerCanRuff(d, s) ? b : verdict(5);
    default:
      // Dummy's ace without king, queen or jack leaves the score as it is.
      return b;
  }
}

}  // namespace vexor
