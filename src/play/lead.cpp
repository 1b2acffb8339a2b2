// A defender on lead: a score for every suit held, then the card within the chosen suit.

#include <algorithm>

#include "play/decision.hpp"
#include "play/relative.hpp"

namespace vexor {

namespace {

// Picks a defender's lead in two stages: LeadContext rates the suits from the view and knowledge
// in Decision, then ChooseCardInSuit picks a card from the winner. Attitudes and the preferred
// level must be derived before scoring, because the filter and the base score compare against
// them. A suit's score passes through partner's and the auction's length, own length, own honours,
// earlier tricks and finally dummy; at trick one it stops after own honours. Some rules replace
// the running score with a fixed one and end the chain. The estimators at the end feed both
// stages, and the view is written as well as read.
constexpr int kAce = 0x1000, kKing = 0x800, kQueen = 0x400, kJack = 0x200, kTen = 0x100;

// Holdings are 13-bit masks with the ace highest, so comparing two as numbers compares their top
// cards first: h >= kQueen means the best card held is a queen or higher.
bool Holds(int holding, int cards) { return (holding & cards) == cards; }

// Below every other score a suit can get after the opening lead: led only when nothing else is.
constexpr int kRuffAndDiscardScore = -1;

// Keeps references into the Decision, so it must not outlive it. Attitudes start at zero and mean
// something only after deriveAttitudes; ChooseCardInSuit skips that step because it uses just the
// plain queries.
struct LeadContext {
  Decision& d;
  PlayView& v;
  PlayKnowledge& k;
  std::array<int, 4> attitude{};
  int preferred = 0;

  explicit LeadContext(Decision& dd) : d(dd), v(dd.v), k(dd.k) {}

  int M(Suit s) const { return v.mine[s]; }
  int n(Suit s) const { return v.mineCount[s]; }
  int D(Suit s) const { return v.visible[s]; }
  int Dn(Suit s) const { return v.visibleCount[s]; }
  int U(Suit s) const { return v.unseen[s]; }
  int Un(Suit s) const { return v.unseenCount[s]; }
  bool opening() const { return v.trick == 0; }
  bool slam() const { return v.level >= 6; }
  bool notrump() const { return v.trump == kNotrump; }
  bool isTrump(Suit s) const { return IsTrump(v, s); }
  // Notrump is tested first here and in the similar helpers because v.trump then names no suit and
  // must not be used as an index.
  bool trumpsOut() const { return !notrump() && v.trumpsOutstanding > 0; }
  bool dummyHasTrumps() const { return !notrump() && Dn(v.trump) > 0; }
  bool leaderHasTrumps() const { return !notrump() && n(v.trump) > 0; }
  bool leaderIsRight() const { return v.current == v.declarersRight; }
  bool leaderIsLeft() const { return v.current == v.declarersLeft; }
  bool partnerShownOut(Suit s) const { return k.shownOut[v.partner][s]; }
  bool declarerShownOut(Suit s) const { return k.shownOut[v.declarer][s]; }
  bool declarerHasTrumps() const { return !notrump() && !declarerShownOut(v.trump); }
  int partnerKnown(Suit s) const { return k.knownLength[v.partner][s]; }
  int declarerKnown(Suit s) const { return k.knownLength[v.declarer][s]; }
  bool ledBefore(Suit s) const { return k.suitLedBefore[s]; }
  int unseenTrumps() const { return notrump() ? 0 : Un(v.trump); }
  int honourPoints() const {
    int p = 0;
    for (Suit s = 0; s < 4; ++s) p += HonourPoints(M(s));
    return p;
  }
  bool dummySolidEverywhere() const {
    for (Suit s = 0; s < 4; ++s) {
      // Builds the mask of the top Dn cards: three cards shift to 0x1C00, ace-king-queen. A void
      // compares against 0 and therefore counts as solid.
      const int top = Dn(s) == 0 ? 0 : (kFullSuit << (13 - Dn(s))) & kFullSuit;
      if (D(s) != top) return false;
    }
    return true;
  }
  bool dummyHasKingOrBetterElsewhere(Suit s) const {
    for (Suit t = 0; t < 4; ++t) {
      if (t != s && D(t) >= kKing) return true;
    }
    return false;
  }

  void deriveAttitudes();
  bool isPreferenceCandidate(Suit s) const;
  int score(Suit s);
  bool filteredOut(Suit s) const;
  bool givesRuffAndDiscard(Suit s) const;
  bool cashingHolding(Suit s) const;
  int trumpLeadScore();
  int partnerAndAuction(Suit s, int b) const;
  int lengthAdjust(Suit s, int b) const;
  // Where a step takes final, setting it means the returned score stands as it is and score()
  // skips the remaining steps.
  int ownHonourAdjust(Suit s, int b, bool& final) const;
  int kingJackRule(Suit s, int b, bool& final) const;
  int aceRule(Suit s, int b, bool& final) const;
  int continuation(Suit s, int b, bool& final);
  int dummyAdjust(Suit s, int b, bool& final) const;
};

// Reads each attitude once and caches it, since PartnerAttitude can alter the stored signal. The
// preferred level is then the highest attitude among held suits that are sensible to lead, so an
// unattractive suit cannot raise the bar for the others.
void LeadContext::deriveAttitudes() {
  for (Suit s = 0; s < 4; ++s) attitude[s] = PartnerAttitude(d, s);
  preferred = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (n(s) > 0 && isPreferenceCandidate(s)) preferred = std::max(preferred, attitude[s]);
  }
}

// False takes a suit out of setting the preferred level; the suit itself is still scored. The
// tests pick out suits where dummy's honours, a ruff in dummy or a void with declarer would spoil
// the lead.
bool LeadContext::isPreferenceCandidate(Suit s) const {
  if (opening()) return true;
  if (!notrump()) {
    if (Holds(D(s), kAce | kKing) && PartnerCannotRuff(d, s)) return false;
    if (Dn(s) == 0 && dummyHasTrumps()) return false;
    if (Un(s) == 0 && unseenTrumps() > 0) return false;
  }
  const bool cannotRuff = notrump() || PartnerCannotRuff(d, s);
  // From declarer's right, dummy plays last to the trick, so leading up to its ace-queen or into a
  // split ace and king gives it the last word.
  if (leaderIsRight()) {
    if ((M(s) & kAce) && (D(s) & kKing) && Dn(s) >= 2 && cannotRuff) return false;
    if (Holds(D(s), kAce | kQueen)) return false;
    if (!notrump() && D(s) == kAce && dummyHasTrumps()) return false;
    if ((M(s) & kKing) && (D(s) & kAce) && Dn(s) >= 2) return false;
  }
  if (DeclarerLengthEstimate(d, s) == 0 && (D(s) & kAce)) return false;
  if ((D(s) & kKing) && Dn(s) >= 2 && cannotRuff) return false;
  if ((D(s) & kAce) && dummySolidEverywhere() && (notrump() || !leaderHasTrumps())) return false;
  return true;
}

// Holdings worth leading whatever partner's attitude. A trump contract needs the ace with at most
// one card in dummy and one unseen; notrump also accepts any ace, king-queen, or a strong
// queen-jack.
bool LeadContext::cashingHolding(Suit s) const {
  if ((M(s) & kAce) && Dn(s) <= 1 && Un(s) <= 1) return true;
  if (!notrump()) return false;
  if (M(s) & kAce) return true;
  if (Holds(M(s), kKing | kQueen) && n(s) >= 2) return true;
  // The mask keeps queen, jack, ten and nine; exceeding 0x600 takes the queen and jack plus at
  // least one of the other two.
  return (M(s) & 0x780) > 0x600 && n(s) >= 3;
}

// Drops a suit whose attitude is below the preferred level unless it has its own reason to be led:
// ace-king, a ruff for partner, trumps, a cashing holding, or three or more cards known with
// partner. Double dummy skips the filter because partner's cards are then known outright.
bool LeadContext::filteredOut(Suit s) const {
  if (v.doubleDummy) return false;
  // Against a trump contract an ace escapes the filter when neither dummy nor declarer looks able
  // to ruff it.
  if (!notrump() && (M(s) & kAce)) {
    const bool dummyCannotRuff = Dn(s) > 0 || !dummyHasTrumps() || !trumpsOut();
    const bool declarerCannotRuff =
        DeclarerLengthEstimate(d, s) > 0 || DeclarerLengthEstimate(d, v.trump) == 0 || !trumpsOut();
    if (dummyCannotRuff && declarerCannotRuff) return false;
  }
  return attitude[s] < preferred && !Holds(M(s), kAce | kKing) && !PartnerCanRuff(d, s) &&
         !isTrump(s) && !cashingHolding(s) && partnerKnown(s) <= 2;
}

int LeadContext::trumpLeadScore() {
  const Suit t = v.trump;
  const int h = M(t);
  const int count = n(t);
  // The trumps partner may still hold: the unseen ones less those already placed with declarer,
  // never below zero.
  int p = std::max(Un(t) - declarerKnown(t), 0);
  if (partnerShownOut(t)) p = 0;
  if (!opening()) {
    // Here the lone king could only fall under the one unseen trump, the ace; the next test covers
    // there being no trumps left to draw. Both score just above a filtered suit.
    if (h == kKing && count == 1 && U(t) == kAce && Dn(t) == 0) return 1;
    if (Un(t) == 0 && Dn(t) == 0) return 1;
  }
  if (partnerShownOut(t) || (!opening() && Un(t) == 1 && !declarerShownOut(t))) {
    // Top trumps headed by the ace, at least as long as both the unseen trumps and dummy's, draw
    // them all. Ace-king-queen against two unseen and three in dummy gives 3 >= 3 and scores 105.
    const int run = (h & kAce) ? TopSequenceLength(h) : 0;
    if (run >= std::max(Un(t), Dn(t))) return 105;
  }
  // Three or more trumps with a queen or better, but short of ace-king-queen, are worth more kept
  // than led.
  if (count >= 3 && h >= kQueen && h < 0x1C00) return 5;
  // A bare king is held back while partner may have a trump and the ace may capture it: dummy's
  // ace playing last, or an ace that dummy lacks when dummy plays next.
  if (count == 1 && h == kKing && p > 0) {
    if (leaderIsRight() && (D(t) & kAce) && Dn(t) >= 2) return 5;
    if (leaderIsLeft() && !(D(t) & kAce)) return 5;
  }
  if (count == 2 && h >= kQueen && (h & 0x1800) != 0x1800 && (p > 1 || h >= kKing)) return 5;
  if (opening()) {
    // Ranks below even the ruff-and-discard score, so a singleton trump is opened only when no
    // other suit is held.
    if (count == 1) return -255;
    bool noShortSuit = true;
    for (Suit s = 0; s < 4; ++s) noShortSuit = noShortSuit && n(s) >= 2;
    return count >= 3 && noShortSuit ? 11 : 9;
  }
  // A bare ace, or bare ace-king, cashes before anything else can happen to it.
  if ((count == 1 && h == kAce) || (count == 2 && h == 0x1800)) return 112;
  int score = 20;
  if (v.trick != 11) {
    // Zero means declarer or dummy has no trumps left, so a trump lead cannot draw one from each
    // of them.
    if (CappedEstimate(d, t) == 0) return 5;
    if (Dn(t) == 0) {
      if (h & kAce) score += 2;
    } else if (Dn(t) <= 3) {
      // Looks for a side suit where dummy has at most one card and fewer than declarer may hold,
      // so that dummy could ruff declarer's losers. A trump lead then gains 2.
      bool shortSide = false;
      for (Suit s = 0; s < 4; ++s) {
        if (s != t && Dn(s) < 2 && Dn(s) < DeclarerLengthEstimate(d, s)) shortSide = true;
      }
      if (shortSide || (h & kAce)) score += 2;
    }
  }
  return score;
}

// Length known with partner outweighs the auction: five cards with partner add 2. Otherwise a long
// suit shown by declarer or dummy costs half its known length rounded up, so five cards there
// subtract 3.
int LeadContext::partnerAndAuction(Suit s, int b) const {
  if (partnerKnown(s) > 2) return b + partnerKnown(s) / 2;
  if (!k.longSuit[v.declarer][s] && !k.longSuit[PartnerOf(v.declarer)][s]) return b;
  const int m = std::max(declarerKnown(s), k.knownLength[PartnerOf(v.declarer)][s]);
  return m > 3 ? b - (m + 1) / 2 : b;
}

int LeadContext::lengthAdjust(Suit s, int b) const {
  const int count = n(s);
  if (!ledBefore(s)) {
    if (count < 4) {
      if (notrump() && opening() && !k.longSuit[v.partner][s] && count < 3 && M(s) >= kQueen) {
        return b - 1;
      }
      // A singleton gains when the leader can use the ruff: at least three trumps, or two with the
      // ace, which can regain the lead before trumps are drawn.
      if (!notrump() && count == 1) {
        const int trumps = n(v.trump);
        if ((trumps >= 2 && (M(v.trump) & kAce)) || trumps >= 3) return b + 2;
      }
      return b;
    }
    if (count > 4 && v.level < 6 && notrump() && (honourPoints() > 6 || M(s) >= 0xC00))
      return b + 2;
    return b + 1;
  }
  if (!notrump()) return b;
  // For a suit already led at notrump, measures how far the leader's length outlasts the others,
  // taking the smaller margin. Four cards against three unseen with partner still following give 4
  // - 3 + 1 = 2; one card in dummy gives 3; the smaller, 2, adds 3.
  const int x = count - Un(s) + (partnerShownOut(s) ? 0 : 1);
  const int y = count - Dn(s);
  const int z = std::min(x, y);
  return z > 1 ? b + 3 : z == 1 ? b + 1 : b;
}

int LeadContext::kingJackRule(Suit s, int b, bool& final) const {
  if (Holds(M(s), kKing | kJack) && !ledBefore(s) && !notrump()) b -= 2;
  if (partnerKnown(s) < 3) b -= 1;
  if (opening() && slam()) {
    final = true;
    return 1;
  }
  return b;
}

// Outside a slam, an unled ace suit also takes the king-jack deductions, so an unsupported ace
// pays for partner's unknown length as well as for its own tenace.
int LeadContext::aceRule(Suit s, int b, bool& final) const {
  if (Holds(M(s), kAce | kQueen) && !ledBefore(s) && !notrump()) b -= 4;
  if (v.doubleDummy && !opening() && !(v.partners[s] & kKing)) b -= 1;
  if (!slam()) {
    if (!ledBefore(s)) b = kingJackRule(s, b, final);
  } else {
    b += 1;
  }
  return b;
}

int LeadContext::ownHonourAdjust(Suit s, int b, bool& final) const {
  const int h = M(s);
  // Shifts ace, king, queen and jack down to 8, 4, 2 and 1, so 5 is king-jack, 10 ace-queen and 12
  // ace-king.
  switch ((h >> 9) & 15) {
    case 3:
      return (h & kTen) ? b + 1 : b;
    case 4: {
      // With partner's cards known, a king facing neither ace nor queen loses 2, or 7 when partner
      // holds the jack.
      if (v.doubleDummy && !opening() && (v.partners[s] & (kAce | kQueen)) == 0) {
        b -= (v.partners[s] & kJack) ? 7 : 2;
      }
      if (opening() && slam()) {
        if (notrump()) {
          final = true;
          return 1;
        }
        b -= 1;
      }
      if (n(s) < 4) b = kingJackRule(s, b, final);
      return b;
    }
    case 5:
      return kingJackRule(s, b, final);
    case 6:
      return notrump() ? b : b + 1;
    case 7:
      return b + 2;
    case 8:
    case 9:
    case 11:
      return aceRule(s, b, final);
    // Worked case: ace-queen-ten opened against a trump contract below slam, with no length known
    // in partner's hand, comes in at 23 and goes 24, 20 after the tenace, 19 for partner's length,
    // then 17.
    case 10: {
      const bool tenOrNine = (h & 0x180) != 0;
      if (tenOrNine || (!opening() && Un(s) < 3)) b += 1;
      if (v.doubleDummy && !opening() && !(v.partners[s] & kKing)) b -= 2;
      if (partnerKnown(s) > 2) return b + 2;
      b = aceRule(s, b, final);
      if (final) return b;
      return b - (notrump() && opening() ? 1 : 2);
    }
    case 12:
      if (notrump() && v.tricksShort >= -1) return b + 20;
      if (ledBefore(s) || !notrump()) return b + 10;
      return b;
    case 13:
    case 14:
    case 15:
      return b + 10;
    default:
      return b;
  }
}

// Whether declarer discarded from s at some trick.
bool DeclarerDiscarded(const Decision& d, Suit s) {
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

// Adjusts for what earlier tricks showed about the suit. The order matters: the first verdict
// reached returns at once, so a ruff for partner outranks everything below it.
int LeadContext::continuation(Suit s, int b, bool& final) {
  const PlayRecord& play = d.position.play;
  auto verdict = [&final](int x) {
    final = true;
    return x;
  };
  const int prev = v.trick - 1;
  if (prev >= 0 && !DefenderSeat(v, play.leaders[prev]) && play.played[prev][0].suit == s &&
      Dn(s) >= Un(s)) {
    b -= 2;
  }
  if (PartnerCanRuff(d, s)) return verdict(112);
  if (v.doubleDummy) {
    // With partner's holding known, the unseen cards split exactly: o are partner's and f - o
    // declarer's.
    const int o = v.partnersCount[s], e = Dn(s), f = Un(s), count = n(s);
    const int ours = M(s) | v.partners[s];
    const int declarers = f - o;
    bool goOn = true;
    // A singleton to partner's ace with more behind it can bring a ruff back, hence 96 when the
    // leader has trumps. Without them, the remaining double-dummy tests are skipped in a trump
    // contract.
    if (count == 1 && (v.partners[s] & kAce) && o >= 2) {
      if (!notrump() && leaderHasTrumps()) return verdict(96);
      goOn = notrump();
    }
    if (goOn) {
      const bool majority = 2 * (count + o) >= count + f + e;
      // True when declarer and dummy have at most one card of the suit between them, or one each,
      // so that a single ace clears them out.
      const bool fewLeft = (declarers + e <= 2 && e == 1) || declarers + e < 2;
      const bool strong = (majority && Holds(ours, kAce | kKing)) || ((ours & kAce) && fewLeft);
      if (notrump() && strong) return verdict(96);
      if (!notrump()) {
        const bool dummyRuffs = e == 0 && dummyHasTrumps();
        const int declarerTrumps = v.unseenCount[v.trump] - v.partnersCount[v.trump];
        const bool declarerRuffs = declarers == 0 && declarerTrumps > 0;
        if (!dummyRuffs && !declarerRuffs && strong) return verdict(88);
      }
      // The leader is void in a side suit and has trumps, so reaching partner's ace may bring a
      // ruff.
      bool voidSide = false;
      for (Suit t = 0; t < 4; ++t) voidSide = voidSide || (!isTrump(t) && n(t) == 0);
      if (voidSide && leaderHasTrumps() && (v.partners[s] & kAce)) return verdict(85);
    }
  }
  // The opening leader rereads partner's card to the first trick. Cards that did not follow suit
  // count as 0.
  if (s == v.openingLeadSuit && leaderIsLeft() && !partnerShownOut(s) && v.trick > 0) {
    const Seat dummy = PartnerOf(v.declarer);
    const int L = play.played[0][0].bit;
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
    // Dummy's card and the lead are different single bits, so their sum exceeds P exactly when one
    // of them outranked partner's card. The reading is dropped once declarer's side has led the
    // suit again.
    if (P != 0 && P < Dc + L && (L >= 0x200 || Dc >= 0x800) && !ledSince) {
      // Counts cards below partner's that are in neither dummy's nor the leader's dealt hand, nor
      // played by declarer. If partner played the eight, the seven, four and two are visible and
      // declarer dropped the three, the six and five remain: two missing small cards mark the
      // eight as high and add 10.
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
  // A discard by declarer suggests weakness there, but it earns the bonus only if the leader holds
  // no suit the defence has already led.
  if (notrump() && DeclarerDiscarded(d, s)) {
    bool holdsDefenceSuit = false;
    for (int t = 0; t < v.trick; ++t) {
      const Suit led = play.played[t][0].suit;
      if (DefenderSeat(v, play.leaders[t]) && n(led) > 0) holdsDefenceSuit = true;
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
  // Takes back the bonus when partner led the suit exactly twice, the ace and then a card below
  // the king.
  if (partnerLeads == 2 && firstLead == kAce && secondLead < kKing) b -= 3;
  if (notrump() && v.level >= 2 && s == v.openingLeadSuit && v.declarerTricks == 0) {
    return verdict(96);
  }
  bool declarerShownOutAny = false;
  for (Suit t = 0; t < 4; ++t) declarerShownOutAny = declarerShownOutAny || declarerShownOut(t);
  // Each time declarer's side led the suit itself costs 2, except at notrump once declarer has
  // shown out of some suit.
  if (!(notrump() && declarerShownOutAny)) {
    for (int t = 1; t < v.trick; ++t) {
      if (!DefenderSeat(v, play.leaders[t]) && play.played[t][0].suit == s) b -= 2;
    }
  }
  if (s == v.notrumpLeadToReturn) return verdict(96);
  if (v.tricksShort >= 0) {
    if (attitude[s] > 131) return verdict(88);
    if ((M(s) & kAce) || (!(D(s) & kAce) && declarerShownOut(s))) {
      if (trumpsOut() && declarerHasTrumps() && DeclarerLengthEstimate(d, s) == 0) {
        return verdict(80);
      }
      return verdict(96);
    }
  }
  return b;
}

int LeadContext::dummyAdjust(Suit s, int b, bool& final) const {
  auto verdict = [&final](int x) {
    final = true;
    return x;
  };
  const int h = M(s);
  const int dh = D(s);
  if ((dh & kAce) && dummySolidEverywhere() && (notrump() || !leaderHasTrumps())) return verdict(1);
  if (v.trick == 11 && notrump() && (dh & kAce)) return verdict(5);
  const int estimate = DeclarerLengthEstimate(d, s);
  if (estimate == 0 && (h & kQueen) && Holds(dh, kKing | kJack) && !PartnerCanRuff(d, s) &&
      !notrump() && unseenTrumps() > 0) {
    return verdict(5);
  }
  if (!notrump() && !isTrump(s)) {
    // Looks for a side suit dummy could run: longer than the leader's and than half the unseen
    // cards rounded up. Four in dummy against three held and six unseen qualifies, since 4 > 3.
    // Leads that may take tricks first then gain, unless s is itself such a suit.
    int threat = 0;
    for (Suit t = 0; t < 4; ++t) {
      if (isTrump(t)) continue;
      const bool lengthTest = Dn(t) > n(t) && Dn(t) > (Un(t) + 1) / 2;
      if (!lengthTest) continue;
      if (D(t) & kAce) threat = 2;
      if (!declarerShownOut(t) && !(M(t) & kAce)) threat = 1;
    }
    const bool sIsThreat = Dn(s) > n(s) && Dn(s) > (Un(s) + 1) / 2 &&
                           ((dh & kAce) || (!declarerShownOut(s) && !(h & kAce)));
    if (threat != 0 && !sIsThreat) {
      const bool dummyTest = Dn(s) > 0 || !dummyHasTrumps();
      if ((h & kAce) && !declarerShownOut(s) && dummyTest) {
        b += threat == 1 ? 2 : 3;
      } else if (!(dh & kAce) && !partnerShownOut(s) && !declarerShownOut(s) && dummyTest) {
        b += threat == 1 ? 1 : 2;
      }
    }
  }
  if (DummyShortHonours(d, s)) {
    // Two hands never share a card, so the larger mask has the higher top card. If that is
    // dummy's, the score is frozen here and the positional rules below do not apply.
    if (h < dh) {
      if (estimate == 0 && (dh & kAce) && !PartnerCanRuff(d, s)) return verdict(5);
      return verdict(b);
    }
    b += 1;
  }
  // The ace-headed run is at least as long as the suit in either declarer's or dummy's hand, so
  // both are exhausted: 120, the highest score a suit can get.
  if (notrump() && (h & kAce) && WidenedEstimate(d, s) <= TopSequenceLength(h)) return verdict(120);
  if (!notrump()) {
    const int myTrumps = n(v.trump), dummyTrumps = Dn(v.trump);
    // Dummy would ruff, so the score falls to 5 when that costs the defence. It survives where the
    // leader matches dummy's trumps and enough cards of the suit remain, since the ruff then
    // shortens dummy.
    if (Dn(s) == 0 && dummyTrumps > 0 && declarerHasTrumps() &&
        (!PartnerCanRuff(d, s) || v.trick >= 7)) {
      if (v.trick == 2 && leaderIsLeft() && attitude[s] == kSignalHighLow &&
          !PartnerCannotRuff(d, s)) {
        b += 1;
      } else if (myTrumps < dummyTrumps || Un(s) < 3 || declarerShownOut(s) ||
                 (dummyTrumps < unseenTrumps() && dummyTrumps < declarerKnown(v.trump)) ||
                 partnerShownOut(v.trump)) {
        return verdict(5);
      }
    }
    // Declarer or dummy can follow at most once, so the ace is cashed before it can be ruffed
    // away. The score falls with the unseen cards: five left give 99.
    if (CappedEstimate(d, s) < 2 && (h & kAce) && declarerKnown(s) < 2) {
      const bool hit = (dh < 0xC00 && leaderIsLeft()) || (dh < kKing && leaderIsRight()) ||
                       (!dummyHasTrumps() && !dummyHasKingOrBetterElsewhere(s)) || Dn(s) < 2;
      if (hit) return verdict(104 - Un(s));
    }
  }
  if (estimate == 0 && (dh & kAce) && (!PartnerCanRuff(d, s) || v.trick >= 7) &&
      (notrump() || CappedEstimate(d, v.trump) > 0 || declarerKnown(v.trump) >= unseenTrumps() ||
       partnerShownOut(v.trump))) {
    // Replaces the total instead of adjusting it: with declarer out of the suit and dummy holding
    // the ace, earlier bonuses no longer count, though the positional step below still applies.
    b = 15;
  }
  if (notrump() && dh >= 0x1400 && Dn(s) >= 4 && b <= 80) return verdict(5);
  const bool right = leaderIsRight();
  // Dummy's honours use the same 8-4-2-1 coding. From declarer's right the lead runs up to dummy,
  // so weakness there gains and strength loses; from the left it goes through dummy, and a leader
  // without a queen or better gains by leading through strength.
  switch ((dh >> 9) & 15) {
    case 0:
    case 1:
      return right ? b + 1 : b - 1;
    case 2:
    case 3:
    case 12:
      return right ? b - 1 : b;
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
    case 13:
      if (!right) return h >= kQueen ? b - 1 : b + 1;
      return (h < kKing && (h < kQueen || dh < 0xA00)) ? b - 2 : b - 3;
    case 14:
    case 15:
      return PartnerCanRuff(d, s) ? b : verdict(5);
    default:
      return b;
  }
}

// Declarer has shown out of the suit and dummy is void in it, both with trumps: the lead lets
// one hand ruff while the other throws a loser.
bool LeadContext::givesRuffAndDiscard(Suit s) const {
  if (notrump() || isTrump(s) || opening()) return false;
  return Dn(s) == 0 && dummyHasTrumps() && declarerShownOut(s) && declarerHasTrumps();
}

// The order of the tests is a ranking: a ruff-and-discard gives -1 and a filtered suit 0, both
// before trumps or side suits are weighed. The base is 23 for a suit at the preferred attitude and
// 20 otherwise.
int LeadContext::score(Suit s) {
  if (givesRuffAndDiscard(s)) return kRuffAndDiscardScore;
  if (filteredOut(s)) return 0;
  if (isTrump(s)) return trumpLeadScore();
  bool final = false;
  int b = attitude[s] >= preferred ? 23 : 20;
  b = partnerAndAuction(s, b);
  b = lengthAdjust(s, b);
  b = ownHonourAdjust(s, b, final);
  if (final || opening()) return b;
  b = continuation(s, b, final);
  if (final) return b;
  return dummyAdjust(s, b, final);
}

}  // namespace

// Writes the choice into the view. With no cards held, chosenSuit is kNoSuit and chosenCard stays
// untouched.
void ChooseDefenderLead(Decision& d) {
  PlayView& v = d.v;
  v.winningCard = 0;
  v.bestScore = 0;
  LeadContext c(d);
  c.deriveAttitudes();
  const PlayRecord& play = d.position.play;
  const Suit previousLed = v.trick > 0 ? play.played[v.trick - 1][0].suit : kNoSuit;
  Suit chosen = kNoSuit;
  int best = 0;
  for (Suit s = 0; s < 4; ++s) {
    if (v.mineCount[s] == 0) continue;
    const int score = c.score(s);
    // The first suit held is the choice to beat, whatever its score.
    bool take = chosen == kNoSuit || score > best;
    // On equal scores a later suit wins with either a higher holding or a better attitude, even if
    // it is worse in the other. If both are equal, it wins only by being the suit led to the
    // previous trick, and never when it is clubs.
    if (!take && score == best) {
      take = v.mine[s] > v.mine[chosen] || c.attitude[s] > c.attitude[chosen];
      if (!take && v.mine[s] == v.mine[chosen] && c.attitude[s] == c.attitude[chosen]) {
        take = v.trick > 0 && s != kClubs && s == previousLed;
      }
    }
    if (take) {
      chosen = s;
      best = score;
    }
  }
  v.bestScore = best;
  v.chosenSuit = chosen;
  if (chosen != kNoSuit) v.chosenCard = ChooseCardInSuit(d, chosen);
}

// Gives the raw scores without choosing, with kNotHeld for suits not held. Decision is not const
// because reading attitudes can update the signals.
std::array<int, 4> LeadSuitScores(Decision& d) {
  LeadContext c(d);
  c.deriveAttitudes();
  std::array<int, 4> scores{kNotHeld, kNotHeld, kNotHeld, kNotHeld};
  for (Suit s = 0; s < 4; ++s) {
    if (d.v.mineCount[s] > 0) scores[s] = c.score(s);
  }
  return scores;
}

// The suit must be held. Early returns settle forced or fixed cases; after them a provisional card
// is chosen from the holding's shape, and the later blocks may override it, so their order
// matters.
int ChooseCardInSuit(Decision& d, Suit s) {
  PlayView& v = d.v;
  const PlayKnowledge& k = d.k;
  LeadContext c(d);
  const int h = v.mine[s];
  const int top = HighestCard(h);
  const int n = v.mineCount[s];
  // A flag of 4 is left when the second-highest of three small cards was led; if it is still set
  // when the suit is next led, the top card follows. Otherwise the flag becomes 1, which rules out
  // count-showing leads from then on.
  const int plan = v.planFlags[s];
  if (plan == 4) return top;
  v.planFlags[s] = 1;
  if (n <= 1) return top;
  const bool notrump = v.trump == kNotrump;
  const bool ledBefore = k.suitLedBefore[s];
  const bool slam = v.level >= 6;
  const PlayRecord& play = d.position.play;
  const Seat dummy = PartnerOf(v.declarer);

  // Rule of eleven at the second trick of a notrump contract.
  if (notrump && v.trick == 1 && s == v.openingLeadSuit && play.played[0][0].bit <= 0x20 &&
      !k.longSuit[v.current][s]) {
    const int led = play.played[0][0].bit;
    const int above = ~((led << 1) - 1) & kFullSuit;
    const int spot = RankIndexOf(led) + 2;
    const int a = CountHolding(d.position.dealt[dummy].mask[s] & above);
    const int b = CountHolding(d.position.dealt[v.current].mask[s] & above);
    // A led six leaves 11 - 6 = 5 higher cards outside the opening leader's hand; two in dummy and
    // two dealt to this seat leave declarer one. The dealt hands are used because cards have since
    // been played.
    const int rest = 11 - spot - a - b;
    if ((rest == 0 || rest == 1) && v.visible[s] < v.unseen[s]) {
      if (n < 4) return top >= kQueen ? top : LowestCard(h);
      return LowestCard(h);
    }
  }
  if (IsTrump(v, s)) {
    return (!(h & kAce) && TopSequenceLength(h) < 2) ? LowestCard(h) : top;
  }
  // The ace-king of a suit is led as the king only while the real king is still second best.
  const bool realTopTwo = k.honourPosition[s][0] == kAce && k.honourPosition[s][1] == kKing;
  auto kingUnderTest = [&](int fallback) { return realTopTwo ? kKing : fallback; };
  int card = top;
  bool decided = false;
  if (h & kAce) {
    // Against a trump contract a side suit headed by the ace is never led low: the ace goes, or
    // the king from ace-king, with a doubleton ace-king in an unled suit starting with the ace.
    if (!notrump) {
      if (!(h & kKing) || k.honourPosition[s][1] != kKing) return kAce;
      return (n == 2 && !ledBefore) ? kAce : kKing;
    }
    if (v.tricksShort >= 0 || slam) return kAce;
    if (v.trick > 0 && (h & 0x1C00) == 0x1400 && v.unseenCount[s] < 3 && (v.unseen[s] & kKing)) {
      return kAce;
    }
    // At notrump, with the king among at least three unseen cards and partner still following, a
    // low lead keeps the ace for later.
    if (n >= 3 && (v.unseen[s] & kKing) && v.unseenCount[s] > 2 && !k.shownOut[v.partner][s]) {
      card = LowestCard(h);
      decided = true;
    }
  }
  const int seq = TopSequenceLength(h);
  auto fourthOrLowest = [&] { return n >= 5 ? RankFromTop(h, 4) : LowestCard(h); };
  if (!decided && n != 2) {
    if (seq < 2 || (!ledBefore && h < kTen)) {
      // Interior sequences: ace-queen-jack leads the queen, while ace-jack-ten and king-jack-ten
      // lead the jack.
      if (!ledBefore && (h & 0x1E00) == 0x1600) {
        card = kQueen;
      } else if (!ledBefore && ((h & 0x1F00) == 0x1300 || (h & 0x1F00) == 0xB00)) {
        card = kJack;
      } else if (plan != 0 || ledBefore) {
        card = LowestCard(h);
      } else if (n >= 5) {
        card = RankFromTop(h, 4);
      } else if (n == 4) {
        card = h < kJack ? RankFromTop(h, 2) : LowestCard(h);
      } else if (h < kJack) {
        card = RankFromTop(h, 2);
        v.planFlags[s] = 4;
      } else {
        card = LowestCard(h);
      }
    } else if (c.opening() && !slam && !ledBefore && seq == 2) {
      if (h >= 0x1800) {
        card = kingUnderTest(top);
      } else if (h >= 0xD00) {
        card = kKing;
      } else if (h >= 0xC00) {
        card = notrump ? fourthOrLowest() : kKing;
      } else if (h >= 0x680) {
        card = kQueen;
      } else if (h >= 0x600) {
        card = notrump ? fourthOrLowest() : kQueen;
      } else if (h >= 0x340) {
        card = kJack;
      } else if (h >= 0x300) {
        card = fourthOrLowest();
      } else {
        card = top;
      }
    } else if (!slam && (c.opening() || !ledBefore)) {
      card = h >= 0x1800 ? kingUnderTest(top) : top;
    } else {
      if (notrump && (h & 0x1E00) == 0xE00 && !(v.visible[s] & kAce) && !k.shownOut[v.partner][s]) {
        card = kJack;
      } else if (!ledBefore && h >= 0x1800) {
        card = kingUnderTest(top);
      } else {
        card = top;
      }
    }
  }
  if (notrump && !slam && c.opening() && n >= 4) {
    // Keeps the ace down to the eight. If just two touching honours remain, nothing supports them
    // and the fourth-highest is led: ace, king, five, three, two leads the three.
    const int head = h & 0x1FC0;
    if (head == 0x1800 || head == 0xC00 || head == 0x600 || head == 0x300) card = RankFromTop(h, 4);
  }
  if (v.trick > 0) {
    const int dh = v.visible[s];
    // When dummy's short honours outrank the chosen card, plays the cheapest card that beats
    // dummy's highest, or the lowest if none does.
    if (DummyShortHonours(d, s) && card < dh) {
      if ((h & kAce) || v.visibleCount[s] == 1) {
        const int cover = CheapestAbove(h, HighestCard(dh));
        card = cover != 0 ? cover : LowestCard(h);
      }
    }
    // Declarer or dummy can follow at most once, so any low-card choice made above gives way to
    // cashing.
    if (CappedEstimate(d, s) < 2 && (h & kAce)) {
      if (dh < 0xC00 || !c.dummyHasKingOrBetterElsewhere(s)) {
        card = (!ledBefore && h >= 0x1800) ? kKing : top;
      }
    }
  }
  // Every unseen card beats every card held, so leading an honour would only waste it.
  if (card >= kJack && v.trick > 0 && v.unseenCount[s] > 0 && h < LowestCard(v.unseen[s])) {
    card = LowestCard(h);
  }
  return card;
}

// ---------------------------------------------------------------------------------------------
// Estimators

int DeclarerLengthEstimate(const Decision& d, Suit s) {
  const PlayView& v = d.v;
  if (v.doubleDummy) return v.unseenCount[s] - v.partnersCount[s];
  if (d.k.shownOut[v.declarer][s]) return 0;
  return std::max(v.unseenCount[s] - d.k.knownLength[v.partner][s], 0);
}

// The rounds both declarer and dummy can follow to; WidenedEstimate gives the rounds needed to
// exhaust both.
int CappedEstimate(const Decision& d, Suit s) {
  return std::min(std::max(DeclarerLengthEstimate(d, s), 0), d.v.visibleCount[s]);
}

int WidenedEstimate(const Decision& d, Suit s) {
  return std::max(DeclarerLengthEstimate(d, s), d.v.visibleCount[s]);
}

// True only when partner is shown or counted to be out of the suit and may still have a trump.
bool PartnerCanRuff(const Decision& d, Suit s) {
  const PlayView& v = d.v;
  const PlayKnowledge& k = d.k;
  if (v.trump == kNotrump || k.shownOut[v.partner][v.trump]) return false;
  const bool unseenLeft = v.unseenCount[s] > 0;
  const bool right = v.current == v.declarersRight;
  if (v.doubleDummy) {
    if (v.partnersCount[s] != 0 || v.partnersCount[v.trump] == 0) return false;
    // With no cards of the suit unseen, declarer is void too. Partner then ruffs to advantage only
    // when playing after declarer, which happens when the leader sits on declarer's right.
    return unseenLeft || right;
  }
  if (k.knownLength[v.declarer][v.trump] >= v.unseenCount[v.trump]) return false;
  if (unseenLeft) {
    return k.shownOut[v.partner][s] || k.knownLength[v.declarer][s] >= v.unseenCount[s];
  }
  return right;
}

// Not the negation of PartnerCanRuff: without sight of partner's cards both can be false, meaning
// a ruff is possible but unproven.
bool PartnerCannotRuff(const Decision& d, Suit s) {
  const PlayView& v = d.v;
  const PlayKnowledge& k = d.k;
  if (v.trump == kNotrump || k.shownOut[v.partner][v.trump]) return true;
  if (v.doubleDummy) return v.partnersCount[s] > 0 || v.partnersCount[v.trump] == 0;
  return k.knownLength[v.declarer][v.trump] >= v.unseenCount[v.trump];
}

// Matches exact shapes: a lone ace, king, queen or jack, or a doubleton of two touching honours.
// King and a small card does not match.
bool DummyShortHonours(const Decision& d, Suit s) {
  const int count = d.v.visibleCount[s];
  const int top = d.v.visible[s] & 0x1E00;
  constexpr std::array<std::pair<int, int>, 7> kShort{
      {{2, 0x1800}, {2, 0x600}, {1, 0x800}, {1, 0x400}, {1, 0x200}, {1, 0x1000}, {2, 0xC00}}};
  for (const auto& [n, honours] : kShort) {
    if (count == n && top == honours) return true;
  }
  return false;
}

// Turns partner's signal into a level. Reading a marked third-hand card strips the mark and notes
// that in the view, so a repeated call takes the unmarked branch; callers should keep the first
// result.
int PartnerAttitude(Decision& d, Suit s) {
  PlayView& v = d.v;
  PlayKnowledge& k = d.k;
  const Seat p = v.partner;
  const int code = k.signalCode[p][s];
  int& recorded = k.signalCard[p][s];
  if (v.thirdHandMarkRead[s]) recorded &= ~kThirdHandMark;
  if (code == kSignalCardRecorded) {
    int dummyCards = 0;
    if (IsSeat(v.dummy) && d.position.play.cardsPlayed() > 0) {
      dummyCards = d.position.remaining[v.dummy].mask[s];
    }
    int gone = v.played[s];
    if (d.k.winning.isValid() && d.k.winning.suit == s) gone |= d.k.winning.bit;
    // The cards from the two to the ten whose place is unknown: not in the leader's hand, dummy or
    // the cards gone.
    const int x = 0x1FF & ~v.realMine[s] & ~dummyCards & ~gone;
    const int n = CountHolding(x);
    int m;
    if (recorded & kThirdHandMark) {
      recorded &= ~kThirdHandMark;
      v.thirdHandMarkRead[s] = true;
      m = CountHolding(x & (recorded - 1));
    } else {
      // An unmarked card is judged by how many unplaced cards lie above it, a marked one by how
      // many lie below. With the nine, five, four and three unplaced, an unmarked eight has one
      // above, under half of four, giving 128; a played two would have all four above, giving 144.
      m = CountHolding(x & ~(recorded - 1));
    }
    return m < (n + 1) / 2 ? 128 : 144;
  }
  // A high-low below the jack loses its ruffing value once partner is out of trumps, so it is read
  // as 128.
  if (code == kSignalHighLow && v.trump != kNotrump && (recorded & ~kThirdHandMark) < 0x200 &&
      k.shownOut[p][v.trump]) {
    return 128;
  }
  return code;
}

}  // namespace vexor
