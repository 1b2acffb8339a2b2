// A defender following to a trick: second, third and fourth hand, ruffs, discards and signals.

#include <algorithm>

#include "play/decision.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

// Picks the card a defender plays to a trick that another hand has led, using fixed rules over bit
// masks in which a higher bit is a higher card. ChooseDefenderFollow is the way in: a defender who
// still holds the led suit goes through Follow, which branches on the place in the trick, while
// one who is out of it goes through Void, which ruffs or discards. Both work on the shared
// PlayView, and signalling advances a per-suit plan flag there. DefenderRulesWouldPlay puts the
// same rules to a single card and then restores the flags it disturbed.
constexpr int kAce = 0x1000, kKing = 0x800, kQueen = 0x400, kJack = 0x200, kTen = 0x100;

// A row matches on the exact card count and the exact set of top honours. The guard is dropped
// only when dummy shows all the freeing cards: king and one small is released by ace and queen
// together, not by the ace alone.
struct GuardRow {
  int cards;
  int honours;  // the holding's top honours (mask 0x1E00)
  int freeing;  // dummy's cards that make the guard unnecessary
};
constexpr std::array<GuardRow, 7> kGuardHoldings{{
    {1, kAce, kKing},
    {2, kKing | kQueen, kAce | kJack},
    {2, kKing, kAce | kQueen},
    {2, kKing | kJack, kAce | kQueen | kTen},
    {3, kQueen, kAce | kKing | kJack},
    {3, kQueen | kJack, kAce | kKing | kTen},
    {4, kJack, kAce | kKing | kQueen | kTen},
}};

// Honours must match exactly under mask 0x1E00. Only the one-card king can equal its honours
// outright, so for the longer rows a recorded signal from partner in the suit cancels the match.
struct SecondDiscardRow {
  int cards;
  int honours;
};
constexpr std::array<SecondDiscardRow, 6> kSecondDiscard{
    {{2, kQueen}, {3, kJack}, {3, kKing}, {3, kKing | kJack}, {3, kKing | kQueen}, {1, kKing}}};

// Rules for a defender who can follow suit. The holding, its length and the winning card are
// copied at construction, so an instance serves one decision. W is 0 when a ruff is winning, and
// run() deals with that case before any rule compares cards with W.
struct Follow {
  Decision& d;
  PlayView& v;
  PlayKnowledge& k;
  Suit s;
  int h;
  int n;
  int W;
  int estimate = 0;

  Follow(Decision& dd) : d(dd), v(dd.v), k(dd.k), s(dd.v.suitLed) {
    h = v.mine[s];
    n = v.mineCount[s];
    W = v.winningSuit == s ? v.winningCard : 0;
  }

  bool notrump() const { return v.trump == kNotrump; }
  bool trumpsOut() const { return !notrump() && v.trumpsOutstanding > 0; }
  bool partnerWinning() const { return PartnerIsWinning(v); }
  bool isLeft() const { return v.current == v.declarersLeft; }
  bool isRight() const { return v.current == v.declarersRight; }
  int position() const { return v.cardsInTrick; }  // 1 second hand, 2 third, 3 fourth
  int D(Suit t) const { return v.visible[t]; }
  int Dn(Suit t) const { return v.visibleCount[t]; }
  int U(Suit t) const { return v.unseen[t]; }
  int Un(Suit t) const { return v.unseenCount[t]; }
  bool shownOut(Seat seat, Suit t) const { return k.shownOut[seat][t]; }
  // The contract fails once tricksShort reaches 1, so a sum of 0 means one further trick sets it.
  // At level 4 with two defensive tricks tricksShort is 4 + 2 - 7 = -1, and an estimate of 1 is
  // just enough.
  bool canBeat() const { return v.tricksShort + estimate >= 0; }
  int lowest() const { return LowestCard(h); }
  int highest() const { return HighestCard(h); }
  int cheapestAboveWinning() const { return CheapestAbove(h, W); }
  bool hasPlayed(Seat seat) const {
    for (int j = 0; j < position(); ++j) {
      if (d.position.play.seatAt(v.trick, j) == seat) return true;
    }
    return false;
  }
  bool dummyPlayed() const { return hasPlayed(v.dummy); }
  // The card is converted to a relative rank so that holdUp can merge it with dummy's remaining
  // cards as if it were still there.
  int dummyCardThisTrick() const {
    for (int j = 0; j < position(); ++j) {
      if (d.position.play.seatAt(v.trick, j) == v.dummy) {
        const Card c = d.position.play.played[v.trick][j];
        return c.suit == s ? ToRelative(c.bit, v.played[s]) : 0;
      }
    }
    return 0;
  }
  // Hands share no cards, so comparing two masks compares their highest cards. Zero means that
  // dummy's best card cannot be beaten.
  int coverDummy() const {
    if (h < D(s)) return 0;
    return CheapestAbove(h, HighestCard(D(s)));
  }

  void choose(int card) {
    v.chosenSuit = s;
    v.chosenCard = card;
  }
  void alternative(int card) { v.alternatives |= card; }

  int signalCard();
  int unblock();
  int overtake() const;
  void computeEstimate();
  int run();
  int secondHand();
  int thirdHand();
  int fourthHand();
  int againstHonour(int p);
  int dummyRule(bool& decided);
  int declarerHasCards() const;
  bool holdUp() const;
};

// Double Dummy: the defender holding the ace over a strong dummy with no other entry holds it
// up while declarer still has cards of the suit to lead towards it.
bool Follow::holdUp() const {
  // With the ace in this hand, 0xE00 can only be reached by king, queen and jack together. The
  // card dummy has already played to the trick counts towards them.
  if (!v.doubleDummy || v.winningSuit != s || !(h & kAce) || n < 2) return false;
  if ((D(s) | dummyCardThisTrick()) < 0xE00) return false;
  for (Suit t = 0; t < 4; ++t) {
    if (t != s && D(t) >= kKing) return false;
  }
  // Until declarer has played, one of the counted cards goes on this trick, so more than one is
  // needed for the suit to be led again.
  return declarerHasCards() > (hasPlayed(v.declarer) ? 0 : 1);
}

// Changes planFlags for the suit as well as returning a card, so calling it twice can give two
// different answers. Plans 1 and 3 mean lowest from now on, 4 means highest, and 2 marks that a
// first signal has been given.
int Follow::signalCard() {
  int& plan = v.planFlags[s];
  if (plan == 4) return highest();
  if (plan == 1 || plan == 3) return lowest();
  if (IsTrump(v, s)) {
    plan = 2;
    // With three trumps the middle one goes first and the lowest next time, as 5 then 2 from
    // 9-5-2. A middle card of ten or higher is too valuable, so the lowest is played at once.
    if (n == 3) {
      const int middle = RankFromTop(h, 2);
      return middle >= kTen ? lowest() : middle;
    }
    return lowest();
  }
  if (n == 2) {
    plan = 2;
    // In a suit contract a doubleton such as 8-3 is played high first. Third hand does so with a
    // top card up to the jack, the other seats only up to the nine; in notrump the low card comes
    // first.
    const int limit = notrump() ? kJack : kQueen;
    if (h < limit && (position() == 2 || h < kTen)) return notrump() ? lowest() : highest();
    return lowest();
  }
  // Partner's lead stands when nothing of its suit beat it; the card judged is the one led
  // when the trick has been ruffed.
  const bool ruffed = v.winningSuit != s;
  const bool partnersLeadStands = v.winningSeat == v.partner || ruffed;
  const int judged = ruffed ? v.cardLed : W;
  // Attitude is shown only by third hand, when dummy lacks ace-king-queen together and the judged
  // card is an ace or king, or a jack or queen with which partner is winning.
  const bool attitudeWanted = position() == 2 && D(s) < 0x1C00 && partnersLeadStands &&
                              judged > kTen && (judged > kQueen || partnerWinning());
  if (attitudeWanted) {
    plan = 3;
    const bool queenLed = v.cardLed == kQueen;
    // A hand headed by less than the queen discourages with its lowest card. When the queen was
    // led, a jack in three or more cards is also enough to encourage, unless the trick was ruffed.
    if ((ruffed || !queenLed || h <= kTen || n < 3) && h < kQueen) return lowest();
    const int spot = HighestBelow(h, kTen);
    return spot != 0 ? spot : lowest();
  }
  // The first signal has already been given, so the second tells of strength: a high spot with the
  // queen or better, otherwise the lowest card.
  if (plan == 2) {
    plan = 3;
    if (h >= kQueen) {
      const int spot = HighestBelow(h, kTen);
      return spot != 0 ? spot : lowest();
    }
    return lowest();
  }
  plan = 2;
  if (n % 2 == 0) {
    if (n == 2) return h < kJack ? highest() : lowest();
    // An even count of four or more is shown with the third card from the bottom, or with the
    // second when the third is above the nine.
    const int third = RankFromBottom(h, 3);
    return third <= 0x80 ? third : RankFromBottom(h, 2);
  }
  return lowest();
}

// Third hand over partner's winning card: take over with the cheapest winner when the
// defender's length outlasts the other hands and what is left still controls the suit.
int Follow::overtake() const {
  if (position() != 2 || !partnerWinning()) return 0;
  const int card = cheapestAboveWinning();
  if (card == 0) return 0;
  // When dummy has yet to play, one of its cards falls on this trick and no longer counts against
  // the defender's length.
  const int dummyCount = dummyPlayed() ? Dn(s) : Dn(s) - 1;
  if (n <= Un(s) || n <= dummyCount) return 0;
  const int rest = h & ~card;
  const int out = std::max(Un(s), dummyCount);
  if (out <= 0) return card;
  // The longer the suit is elsewhere, the lower the card that still counts as control: with two
  // cards out the king must remain after overtaking, with three the queen is enough. The test for
  // more than 13 keeps the shift in range.
  const int control = out > 13 ? 1 : kAceBit >> (out - 1);
  return HighestCard(rest) >= control ? card : 0;
}

// Plays to the trick as cheaply as possible: the cheapest card that beats an opponent's winner, or
// a signal if there is none. Over partner's card it wins only when overtake approves.
int Follow::unblock() {
  if (partnerWinning()) {
    const int over = h >= W ? overtake() : 0;
    return over != 0 ? over : signalCard();
  }
  const int cheap = cheapestAboveWinning();
  return cheap != 0 ? cheap : signalCard();
}

// Guesses the tricks this defender can add, for canBeat. While trumps are out and a side suit is
// led, only trump honours are counted and the method returns early; otherwise the tops of the
// other suits are summed.
void Follow::computeEstimate() {
  estimate = 0;
  if (!notrump() && trumpsOut() && s != v.trump) {
    const int t = v.mine[v.trump] & 0x1F00;
    const int dt = D(v.trump);
    if (t >= 0x1C00) {
      estimate = 3;
    } else if (t >= 0x1A00) {
      estimate = (dt & kQueen) && isLeft() ? 2 : 3;
    } else if (t >= 0x1800) {
      estimate = 2;
    } else if (t >= 0x1600) {
      estimate = (dt & kKing) && isRight() ? 3 : 2;
    } else if (t >= 0x1400) {
      estimate = (dt & kKing) && isRight() ? 2 : 1;
    } else if (t >= 0x1000) {
      estimate = 2;
    } else if (t >= 0xC00) {
      estimate = (dt & kAce) || v.mineCount[v.trump] == 2 ? 1 : 2;
    } else if (t >= 0x800) {
      // A trump king counts for nothing only when dummy holds the ace and plays after it, which is
      // the case on declarer's left.
      estimate = !(dt & kAce) || isRight() ? 1 : 0;
    }
    return;
  }
  // Sure tricks in the other suits; dummy's short honours fall under the defender's and
  // promote the cards below them.
  for (Suit t = 0; t < 4; ++t) {
    if (t == s || !(v.mine[t] & kAce)) continue;
    // With ace and queen here and dummy's king due to fall, the joint run is three long, yet only
    // the two cards in this hand are counted as tricks.
    const int promoted = v.mine[t] | (DummyShortHonours(d, t) ? D(t) : 0);
    const int run = TopSequenceLength(promoted);
    // Builds a mask of the top cards of the run: a run of 3 shifts the full suit by 10 and leaves
    // 0x1C00.
    const int runCards = run == 0 ? 0 : (kFullSuit << (13 - run)) & kFullSuit;
    estimate += std::min(CountHolding(v.mine[t] & runCards), 5);
  }
}

int Follow::declarerHasCards() const {
  if (!v.doubleDummy) return shownOut(v.declarer, s) ? 0 : Un(s);
  return Un(s) - v.partnersCount[s];
}

// Dummy, on the defender's left, plays after it.
int Follow::dummyRule(bool& decided) {
  // Sets decided to false when dummy can beat the current card and holds no short honours; the
  // caller must then ignore the returned 0 and apply its own rules.
  decided = true;
  if (D(s) >= W) {
    if (DummyShortHonours(d, s)) {
      const int cover = coverDummy();
      return cover != 0 ? cover : signalCard();
    }
    decided = false;
    return 0;
  }
  if (!notrump() && Dn(s) == 0 && Dn(v.trump) > 0 && !shownOut(v.partner, s)) return signalCard();
  // The ace would be the only card able to win, and it is not spent on a card below the queen.
  // Over a ten, the shifted mask leaves just the cards from the jack up to be compared with the
  // ace.
  if (W < kQueen && (h & ~((W << 1) - 1)) == kAce) return signalCard();
  // A higher trump is unseen and partner may hold it, so the trick is left to partner.
  if (IsTrump(v, s) && HighestCard(U(s)) > W && !shownOut(v.partner, v.trump)) return signalCard();
  return unblock();
}

// Second hand's choice once the earlier rules have not settled it, arranged by the card to beat.
// The argument p is a ceiling on partner's length in the suit, and 0 means partner cannot help.
int Follow::againstHonour(int p) {
  const bool hasAce = (h & kAce) != 0;
  const int dh = D(s);
  if (n >= 4 && (h & 0x1C00) == kKing) return lowest();
  // Holding the cards on both sides of the winning one makes covering cheap: over a jack,
  // queen-ten plays the queen and the ten is promoted.
  if ((h & (W << 1)) && (h & (W >> 1))) return W << 1;
  if (W == kKing) return unblock();
  if (W == kQueen) {
    if (p == 0 && hasAce) return unblock();
    if (p > 1 && isRight() && !hasAce && (n != 2 || (dh & 0x1200) == 0x1200) && (dh & kJack)) {
      return lowest();
    }
    if (p > 1 && isLeft() && v.doubleDummy && (U(s) & kJack) && !(v.partners[s] & kJack)) {
      return lowest();
    }
    if (hasAce) return unblock();
    if (dh < kAce) return lowest();
    if (!(dh & kJack)) return unblock();
    const int rest = TopSequenceLength(dh & ~kAce);
    if (rest >= n - 1 && rest >= p) return lowest();
    return unblock();
  }
  if (W == kJack) {
    if (hasAce && ((isLeft() && ((dh | h) & 0x1C00) == 0x1C00) || p == 0)) {
      // Wins with the lowest of touching top cards: ace alone plays the ace, ace-king the king,
      // and ace-king-queen the queen.
      if (h < 0x1800) return kAce;
      if (h < 0x1C00) return kKing;
      return kQueen;
    }
    if ((h & 0xC00) == 0xC00) return kQueen;
    if (p > 2) {
      if (isRight() && !hasAce && n != 2 && (dh & (kQueen | kTen))) return lowest();
      if (isLeft() && v.doubleDummy && (U(s) & kTen) && !(v.partners[s] & kTen)) return lowest();
    }
    // The ace is kept to capture dummy's king later instead of being spent on a jack.
    if ((dh & 0x1800) == kKing && (h & 0x1800) == kAce) return lowest();
    if (n == 2) return unblock();
    if ((dh & kAce) && Dn(s) >= 3 && n >= 3) return lowest();
    if ((dh & 0x1400) == 0x1400 && TopSequenceLength(dh) >= n - 1) return lowest();
    return unblock();
  }
  if (W == kTen && (dh & 0x1200) == 0x1200 && (h & 0xC00) == 0xC00) return kQueen;
  int card = lowest();
  if (hasAce && !canBeat()) {
    if (v.inference) alternative(highest());
    if (isRight() && !notrump() && !IsTrump(v, s) && Un(s) > 0 &&
        DeclarerLengthEstimate(d, s) < 2) {
      // Declarer may hold a singleton: the ace is taken now or perhaps never.
      card = kAce;
    } else if (isLeft() && v.doubleDummy) {
      // Partner's cards are known here, so the defender plays the highest card that still leaves
      // partner's best card in charge.
      const int below = HighestBelow(h, HighestCard(v.partners[s]));
      if (below != 0) card = below;
    }
  }
  // On declarer's right in second seat, dummy led and has already played. Its ace can no longer
  // beat the king on this trick, nor its ace-king the queen, so the high card is played.
  if (isRight() && (((dh & kAce) && (h & kKing)) || ((dh & 0x1800) == 0x1800 && (h & kQueen)))) {
    card = highest();
  }
  return card;
}

// Order matters: special holdings are tested first, then the choice depends on whether dummy is
// still to play or has led, and againstHonour takes what is left. Unseen cards beyond declarer's
// known length are credited to partner.
int Follow::secondHand() {
  int p = shownOut(v.partner, s) ? 0 : std::max(Un(s) - k.knownLength[v.declarer][s], 0);
  if (v.doubleDummy) {
    if (holdUp()) return lowest();
    if (((h & kAce) && v.partners[s] == kKing) || ((h & kKing) && v.partners[s] == kAce)) {
      return lowest();
    }
  }
  if (h == 0x1400 || h == 0x1600 || (!IsTrump(v, s) && h >= 0x1600)) return thirdHand();
  if ((D(s) & 0x1C00) == kQueen && Dn(s) <= 2 && h > 0x1800) return kKing;
  if (IsTrump(v, s) && W != kKing) return lowest();
  // Late in the play, against long trumps, a side ace may not live to another round. With the
  // trick index at 5 and six trumps estimated, the sum of 11 passes the limit.
  const bool sideSuitAce = !notrump() && !IsTrump(v, s) && Un(s) > 0 && HighestCard(h) == kAce &&
                           DeclarerLengthEstimate(d, v.trump) + v.trick > 10;
  if (isLeft()) {
    bool decided = false;
    const int byDummy = dummyRule(decided);
    if (decided) return byDummy;
    const int cover = coverDummy();
    const bool dummyBareKing = (D(s) & ~kTen) == kKing;
    // Covering is worth it when the second-highest card also beats all of dummy's, as another
    // winner then remains afterwards.
    if (cover != 0 && ((dummyBareKing && k.suitLedBefore[s] && !notrump() && !IsTrump(v, s)) ||
                       canBeat() || SecondHighest(h) > D(s))) {
      return cover;
    }
    if (sideSuitAce) return kAce;
    if ((D(s) & 0x1E00) == kJack && n == 2 && (h & 0x1C00) == kQueen) return kQueen;
    if ((D(s) & 0x1C00) == kQueen && n == 2 && (h & 0x1C00) == kKing) return kKing;
    if ((D(s) & 0x1E00) == 0x1200 && (h & 0x1C00) == 0xC00) return kKing;
    if (canBeat() && cover != 0) {
      if (v.inference) alternative(cover);
      return cover;
    }
  } else {
    if (DeclarerLengthEstimate(d, s) == 0) {
      const bool declarerTrumps = !notrump() && !shownOut(v.declarer, v.trump);
      if (!notrump() && !shownOut(v.partner, s) && declarerTrumps) return lowest();
      return thirdHand();
    }
    if (sideSuitAce) return kAce;
    if ((h & 0x1C00) == kKing && W == kQueen && Dn(s) == 0 && n >= 3) return lowest();
    // Finds the cheapest card as good as the highest. With K-J-3 here, the queen in dummy and the
    // ace and ten unseen, the walk passes king, queen and jack and stops at the ten, so the jack
    // is chosen.
    int walk = highest();
    while (walk > 1 && !(U(s) & walk) && walk != W) walk >>= 1;
    int card = CheapestAbove(h, walk);
    if (card == 0) card = lowest();
    // The card is played when the nearest unseen card above it is more than one step away. In that
    // example it is the ace, and the king would lose to it just as the jack would.
    const int nextUnseen = CheapestAbove(U(s), card);
    if (nextUnseen > (card << 1)) return card;
  }
  return againstHonour(p);
}

// Also serves second hand for some strong holdings and when declarer is taken to be out of the
// suit, so it must not assume that partner has played. Unblocking over partner's honour comes
// first, because the later rules would keep the high card.
int Follow::thirdHand() {
  const int total = n + Dn(s) + Un(s);
  if (partnerWinning()) {
    if ((h & 0x1700) == 0x1700 && W == kKing) return kAce;
    if (v.trick == 0 && notrump() && W == kQueen && (h & 0x1800) == kKing && (h & 0x180) &&
        n <= 4) {
      return kKing;
    }
    if (h > 0x1800 && W == kQueen && total > 10 && (n >= 6 || notrump())) return kKing;
    if (n == 2 && (h & kAce) && h > kAce && v.trick == 0 && W == kQueen && !(D(s) & kKing)) {
      return kAce;
    }
    if (notrump() && n == 2 && (h & 0x1C00) == kQueen && W == kJack && total > 10) return kQueen;
    if (notrump() && n == 3 && (h & 0x1C00) == 0xC00 && W == kJack && total > 10) return kKing;
  }
  if (isLeft() && !dummyPlayed()) {
    bool decided = false;
    const int byDummy = dummyRule(decided);
    if (decided) return byDummy;
    const int cover = coverDummy();
    if (cover != 0) return cover;
    const int dh = D(s);
    const bool dummyTenace =
        (dh & 0x1600) == 0x1600 || (dh & 0x1400) == 0x1400 || (dh & 0xA00) == 0xA00;
    if (!dummyTenace && holdUp()) return lowest();
    const int top = HighestCard(dh);
    // Looks for the break under dummy's top run and beats the card beneath it. Against A-J-4 the
    // gap is the king and the next card the jack, so K-Q-3 plays the queen.
    int gap = top >> 1;
    while (gap != 0 && (dh & gap)) gap >>= 1;
    const int next = HighestBelow(dh, gap);
    if (next != 0 && W <= next) {
      const int above = CheapestAbove(h, next);
      if (above != 0) return above;
      if (partnerWinning()) return signalCard();
    }
    if (partnerWinning()) {
      const int over = overtake();
      return over != 0 ? over : signalCard();
    }
    return unblock();
  }
  // Declarer's right, or dummy already played: third hand high, as cheaply as will do.
  if (holdUp()) return lowest();
  int start = highest();
  const int dh = D(s);
  const bool noAceInDummy = !(dh & kAce);
  // Keeps the top card over dummy's unsupported honour. With K-J-3 behind a dummy headed by the
  // queen, the start drops to the jack and the king stays to deal with the queen later.
  if (!k.suitLedBefore[s] && (dh & (kQueen | kKing)) && noAceInDummy && SecondHighest(h) != kKing &&
      (!(dh & kKing) || (h & kAce)) && !canBeat()) {
    if (W >= kTen) return unblock();
    if ((h & kAce) && (dh & 0x1C00) == kQueen && Dn(s) == 1) {
      start = kAce;
    } else if (SecondHighest(h) >= kTen) {
      start = SecondHighest(h);
    }
  }
  const bool declarerVoid = shownOut(v.declarer, s);
  int card = start;
  // Steps down through cards that declarer cannot hold, since these are all equal to him. From
  // K-Q-10 with the jack in dummy the king gives way to the ten. Once declarer is out of the suit,
  // unseen cards must be partner's and may be passed too.
  for (int below = card >> 1; below != 0; below >>= 1) {
    const bool passable = (h & below) || (dh & below) || (declarerVoid && (U(s) & below));
    if (!passable) break;
    if (h & below) card = below;
  }
  if (!partnerWinning() && card < W) return unblock();
  if (partnerWinning()) {
    bool declarerMayHold = false;
    // Overtaking partner gains only if declarer may hold a card in between. King over partner's
    // jack is useful when the queen is unseen, but pointless when dummy shows it.
    for (int bit = W << 1; bit < card; bit <<= 1) {
      if ((U(s) & bit) && !declarerVoid) declarerMayHold = true;
    }
    if (!declarerMayHold) return signalCard();
  }
  return card;
}

// Nobody plays after this seat, so the cheapest winner is enough. The exceptions are taking over
// from partner to cash out and avoiding a clash of ace with partner's lone king.
int Follow::fourthHand() {
  if (!trumpsOut() && partnerWinning()) {
    const int cheap = cheapestAboveWinning();
    if (cheap != 0 && canBeat()) return cheap;
  }
  if (v.doubleDummy &&
      (((h & kAce) && v.partners[s] == kKing) || ((h & kKing) && v.partners[s] == kAce))) {
    return lowest();
  }
  int card = unblock();
  // A single card above a mask of at least 0xE00 can only be the ace. It is held up against
  // dummy's king, queen and jack, counting the one now winning, until the contract is already
  // beaten.
  if (isRight() && !trumpsOut() && Un(s) > 0 && v.tricksShort < 1 && (D(s) | W) >= 0xE00 &&
      card > (D(s) | W)) {
    if (v.inference) {
      alternative(lowest());
    } else {
      card = lowest();
    }
  }
  return card;
}

// Settles the forced and special cases before handing over by seat. A lone card is returned first,
// and a ruffed trick next, because W means nothing there.
int Follow::run() {
  if (n == 1) return h;
  if (v.winningSuit != s) return signalCard();
  const bool third = position() == 2;
  if (W == kAce && notrump() && third && n == 2 && (h & 0xC00) == kKing && v.doubleDummy &&
      ((v.cardLed == kQueen && (v.partners[s] & kJack)) || (v.partners[s] & kQueen))) {
    return kKing;
  }
  bool skipRuleOfEleven = false;
  if (W == kQueen && partnerWinning() && third && n == 2 && (h & 0x1800)) {
    if (v.trick > 0) {
      skipRuleOfEleven = true;
    } else if (notrump()) {
      return highest();
    }
  }
  const PlayRecord& play = d.position.play;
  const Card led = play.played[v.trick][0];
  if (!skipRuleOfEleven && v.trick == 0 && third && notrump() && led.bit <= 0x20 &&
      !k.longSuit[v.current][s]) {
    const int above = ~((led.bit << 1) - 1) & kFullSuit;
    // Rule of eleven, in real ranks because the led card is one. For a six led the sum starts at
    // 5; two higher cards in dummy leave 3, and if this hand has three, declarer cannot beat
    // partner's card.
    int g = 11 - (RankIndexOf(led.bit) + 2) - (partnerWinning() ? 0 : 1) -
            CountHolding(d.position.dealt[v.dummy].mask[s] & above);
    if (g == CountHolding(v.realMine[s] & above)) {
      if (partnerWinning()) return signalCard();
      return h > W && cheapestAboveWinning() != 0 ? cheapestAboveWinning() : signalCard();
    }
  }
  if (highest() < W) return signalCard();
  // In inference mode the estimate stays 0, so canBeat rests on the tricks already taken.
  if (!v.inference) computeEstimate();
  switch (position()) {
    case 1:
      return secondHand();
    case 2:
      return thirdHand();
    default:
      return fourthHand();
  }
}

// ---------------------------------------------------------------------------------------------
// Void in the suit led

struct Void {
  Decision& d;
  PlayView& v;
  PlayKnowledge& k;
  Suit s;
  Suit t;
  int T;  // the defender's trumps

  // In notrump there is no trump holding to index, so T is set to 0. The ruffing methods still
  // index by t, which is why callers must check for a trump suit first.
  explicit Void(Decision& dd)
      : d(dd),
        v(dd.v),
        k(dd.k),
        s(dd.v.suitLed),
        t(dd.v.trump),
        T(dd.v.trump == kNotrump ? 0 : dd.v.mine[dd.v.trump]) {}

  bool isLeft() const { return v.current == v.declarersLeft; }
  bool isRight() const { return v.current == v.declarersRight; }
  bool partnerWinning() const { return PartnerIsWinning(v); }
  int position() const { return v.cardsInTrick; }
  bool dummyToPlay() const { return isLeft() && position() < 3; }
  int dummyTrumps() const { return v.visible[t]; }
  bool exactlyAce() const { return T == kAce; }

  bool shouldRuff() const;
  int ruffingCard() const;
  int discardSuit() const;
  int discardRating(Suit u) const;
  int discardCard(Suit u) const;
};

// Needs a trump contract and at least one trump in hand. An earlier ruff is judged first, then
// traps and certain winners, and last the seat.
bool Void::shouldRuff() const {
  const int W = v.winningCard;
  const int U = v.unseen[s];
  const int Un = v.unseenCount[s];
  if (v.winningSuit == t) {
    if (partnerWinning() || HighestCard(T) < W) return false;
    // Ace-jack alone is not broken up to overruff a queen or king; on declarer's left this also
    // requires that dummy has neither of those cards.
    if (T == (kAce | kJack) && W >= kQueen &&
        ((isRight() && (dummyTrumps() | W) >= kQueen) || (isLeft() && dummyTrumps() < kQueen))) {
      return false;
    }
    if (v.mineCount[t] == 3 && (T & 0x1F00) == (kAce | kTen) && W >= kJack &&
        ((isRight() && (dummyTrumps() | W) >= 0xE00) || (isLeft() && dummyTrumps() < kJack))) {
      return false;
    }
    return true;
  }
  // Dummy would overruff the queen with its king, so ace and queen are kept over it.
  if (isLeft() && position() < 3 && v.visibleCount[s] == 0 && dummyTrumps() == kKing &&
      T == (kAce | kQueen)) {
    return false;
  }
  // With no trump left in any other hand and every side card higher than all those still out, a
  // ruff gains the lead and the rest can be cashed, even if partner is winning.
  bool allWinners = v.unseenCount[t] == 0 && v.visibleCount[t] == 0;
  for (Suit u = 0; u < 4 && allWinners; ++u) {
    if (u == t || v.mineCount[u] == 0) continue;
    const int out = v.unseen[u] | v.visible[u];
    if (LowestCard(v.mine[u]) < HighestCard(out)) allWinners = false;
  }
  if (allWinners) return true;
  if (position() == 3) return !partnerWinning();
  if (isRight()) {
    if (!partnerWinning() || W < HighestCard(U)) {
      // Declarer is out of the suit, so the unseen card that beats the current winner must be
      // partner's.
      if (position() == 1 && W < U && k.shownOut[v.declarer][s]) return false;
      const int unseenTrumps = v.unseen[t];
      if (k.shownOut[v.declarer][s] && v.unseenCount[t] >= 2 && (unseenTrumps & 0x1800) &&
          v.mineCount[t] == 2 && (T & 0x1800) && !(T & kQueen)) {
        return false;
      }
      return true;
    }
    return false;
  }
  // Declarer's left.
  if (v.visibleCount[s] == 0 && v.visibleCount[t] > 0 && (T == kKing || T >= dummyTrumps())) {
    return true;
  }
  // Dummy is still to play here, so partner's winner is ruffed only if dummy can beat it, and not
  // with a lone ace of trumps.
  if (partnerWinning()) return W <= v.visible[s] && !exactlyAce();
  if (position() == 2) return true;
  if (U < W) return true;
  const int dh = v.visible[s];
  const int Dn = v.visibleCount[s];
  if (dh >= 0x1C00) return true;
  if (dh >= 0x1800) return !(exactlyAce() && Dn >= 3 && Un >= 3);
  if (dh < 0x1000) return W >= kKing || (W >= kQueen && !exactlyAce());
  return Dn == 1 || Un < 2 || (Un < 4 && !exactlyAce());
}

// Returns 0 when no trump beats an earlier ruff; the caller then falls back on the lowest trump.
int Void::ruffingCard() const {
  if (v.winningSuit == t) return CheapestAbove(T, v.winningCard);
  if (dummyToPlay() && v.visibleCount[s] == 0 && v.visibleCount[t] > 0) {
    if ((dummyTrumps() == kKing && T == (kAce | kQueen)) || T < dummyTrumps()) return LowestCard(T);
    // Dummy can ruff after this hand, so the ruff is made just high enough to stay above its best
    // trump.
    const int over = CheapestAbove(T, HighestCard(dummyTrumps()));
    return over != 0 ? over : LowestCard(T);
  }
  // Declarer is also out of the suit and still to play, so a low ruff could be beaten cheaply.
  if (isRight() && v.mineCount[t] == 2 && (T & 0x1800) && v.unseenCount[t] >= 2 &&
      (v.unseen[t] & 0x1800) && k.shownOut[v.declarer][s]) {
    return HighestCard(T);
  }
  return LowestCard(T);
}

// Rates how readily a suit can give up a card, higher meaning sooner. Trumps and empty suits get
// 16, needed guards 48, and cards with no further use up to 160. The first matching rule wins, so
// the order of the tests matters.
int Void::discardRating(Suit u) const {
  const int h = v.mine[u];
  const int n = v.mineCount[u];
  const int dh = v.visible[u];
  const int Dn = v.visibleCount[u];
  if (u == t || n == 0) return 16;
  if (v.trick == 11) {
    if (Dn == 0 && v.unseenCount[u] == 0) return 160;
    if (position() == 1 && v.visibleCount[s] == 0 && v.unseenCount[s] == 0 && Dn == 0 &&
        v.unseenCount[u] == 0) {
      return 160;
    }
    // Whoever is winning now leads the last trick. An ace kept for it is useless if that hand has
    // no card of the suit to lead.
    if (position() == 3) {
      const bool dummyWinning = v.winningSeat == v.dummy;
      const bool declarerWinning = v.winningSeat == v.declarer;
      if (h != kAce || (dummyWinning && Dn == 0) || (declarerWinning && v.unseenCount[u] == 0)) {
        return 160;
      }
      if (declarerWinning && !k.shownOut[v.partner][u]) return 152;
    }
  }
  const bool notrump = v.trump == kNotrump;
  if (v.doubleDummy && notrump && n == 1 && h == kAce && v.partnersCount[u] >= 2 &&
      (v.partners[u] & kKing) &&
      ((v.partners[u] & kQueen) || v.unseenCount[u] - v.partnersCount[u] + Dn <= 1) &&
      v.trick < 6) {
    return 128;
  }
  if (notrump && n == 1 && k.signalCode[v.partner][u] == kSignalKingLead) return 88;
  const int estimate = DeclarerLengthEstimate(d, u);
  if (Dn < n && estimate < n) {
    if (notrump && (h & kAce) && TopSequenceLength(h) >= Dn && TopSequenceLength(h) >= estimate) {
      return 96;
    }
  } else {
    const bool encouraged = k.signalCode[v.partner][u] == kSignalCardRecorded ||
                            k.discardCode[v.partner][u] == kSignalCardRecorded;
    for (const GuardRow& g : kGuardHoldings) {
      if (n == g.cards && (h & 0x1E00) == g.honours && (dh & g.freeing) != g.freeing) return 48;
    }
    if (n == 1 && h != kAce && (v.unseenCount[u] == 0 || k.shownOut[v.partner][u])) return 144;
    for (const SecondDiscardRow& row : kSecondDiscard) {
      if (n == row.cards && (h & 0x1E00) == row.honours && (h == row.honours || !encouraged)) {
        return 80;
      }
    }
    if (n == 5 && h < kJack && Dn > 4) return 64;
  }
  // Among otherwise equal suits the shorter is preferred: two cards rate 118 and four cards 116.
  if (!notrump) return v.mineCount[t] == 0 ? 96 : 120 - n;
  return 104;
}

// Takes the suit with the best adjusted rating, and on a tie the lower-numbered one. The hand must
// not be empty, or kNoSuit is returned.
int Void::discardSuit() const {
  Suit best = kNoSuit;
  int bestRating = 0;
  for (Suit u = 0; u < 4; ++u) {
    const int h = v.mine[u];
    if (v.mineCount[u] == 0) continue;
    int r = discardRating(u) - 1;
    const int lowPosition = RankIndexOf(LowestCard(h));
    // Partner's recorded discard doubles the charge for a high lowest card, but only if the
    // holding is strong enough for the stage of play: a jack early on, a king by trick index 8.
    if (k.discardCode[v.partner][u] == kSignalCardRecorded && h >= kJack &&
        h >= (1 << std::min(v.trick + 3, 12))) {
      r -= lowPosition;
    }
    // A suit is charged for the height of its lowest card, so at 104 a suit with a two ends at 103
    // and one whose lowest is the nine at 96.
    r -= lowPosition;
    if (best == kNoSuit || r > bestRating) {
      best = u;
      bestRating = r;
    }
  }
  return best;
}

int Void::discardCard(Suit u) const {
  const int h = v.mine[u];
  const int n = v.mineCount[u];
  bool shownOutBefore = false;
  for (Suit x = 0; x < 4; ++x) shownOutBefore = shownOutBefore || k.shownOut[v.current][x];
  if (shownOutBefore || n <= 2) return LowestCard(h);
  // The first discard encourages when the suit has strength: K-7-5-2 throws the seven. Later
  // discards, short suits and weak suits give the lowest card.
  if ((n >= 4 && (h & 0x1C00) == kQueen) || h >= kKing) {
    int card = HighestBelow(h, 0x80);
    if (card == LowestCard(h) && (h & 0x180)) card = HighestBelow(h, kJack);
    if (card == 0) card = LowestCard(h);
    return std::max(card, RankFromTop(h, 4));
  }
  return LowestCard(h);
}

}  // namespace

// Leaves chosenSuit, chosenCard and alternatives set in the view, and may advance the plan flag of
// the led suit. Alternatives are cleared first because the rules only add to them.
void ChooseDefenderFollow(Decision& d) {
  PlayView& v = d.v;
  const Suit s = v.suitLed;
  v.alternatives = 0;
  if (v.mineCount[s] == 0) {
    Void rules(d);
    if (v.trump != kNotrump && v.mineCount[v.trump] > 0 && rules.shouldRuff()) {
      const int card = rules.ruffingCard();
      v.chosenSuit = v.trump;
      v.chosenCard = card != 0 ? card : LowestCard(v.mine[v.trump]);
    } else {
      const Suit u = rules.discardSuit();
      v.chosenSuit = u;
      v.chosenCard = rules.discardCard(u);
    }
    v.alternatives = v.chosenCard;
    return;
  }
  Follow follow(d);
  const int card = follow.run();
  v.chosenSuit = s;
  // A rule may return 0 or a rank that is not held, so the result is checked against the hand and
  // replaced by the lowest card.
  v.chosenCard = (card & v.mine[s]) != 0 ? card : LowestCard(v.mine[s]);
  if (v.inference) {
    // Touching cards are the same card to every other hand.
    const CardRun run = RunContaining(v.mine[s], v.chosenCard);
    for (int i = 0, bit = run.lowest; i < run.length; ++i, bit <<= 1) v.alternatives |= bit;
  }
  v.alternatives |= v.chosenCard;
}

// Tests one card without choosing a play for the caller. The plan flag, inference and modelBuilt
// are put back, but the follow branch leaves chosenSuit, chosenCard and alternatives overwritten.
// A card off the led suit gives false while that suit is still held.
bool DefenderRulesWouldPlay(Decision& d, Suit s, int card) {
  PlayView& v = d.v;
  if (s < 0 || s > 3 || (v.mine[s] & card) == 0) return false;
  const int plan = v.planFlags[s];
  const bool inference = v.inference;
  const bool model = v.modelBuilt;
  v.modelBuilt = false;
  bool answer = false;
  if (v.cardsInTrick == 0) {
    answer = ChooseCardInSuit(d, s) == card;
  } else if (v.mineCount[v.suitLed] == 0) {
    Void rules(d);
    const bool ruffs = v.trump != kNotrump && v.mineCount[v.trump] > 0 && rules.shouldRuff();
    if (ruffs) {
      answer = s == v.trump && rules.ruffingCard() == card;
    } else {
      // Asks only whether this is the card the rules would throw from the given suit, not whether
      // they would pick that suit.
      answer = rules.discardCard(s) == card;
    }
  } else if (s == v.suitLed) {
    v.inference = true;
    ChooseDefenderFollow(d);
    answer = (v.alternatives & card) != 0;
  }
  v.planFlags[s] = plan;
  v.inference = inference;
  v.modelBuilt = model;
  return answer;
}

void ChooseDefenderCard(Decision& d) {
  if (d.v.cardsInTrick == 0) {
    ChooseDefenderLead(d);
  } else {
    ChooseDefenderFollow(d);
  }
}

}  // namespace vexor
