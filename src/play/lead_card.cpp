// A defender on lead: the card within the chosen suit, from the top of a sequence, the fourth
// highest, or a low card, with the rule of eleven at the second trick of a notrump contract.

#include "play/lead_context.hpp"

namespace vexor {

// Picks the card a defender leads from one suit, as a bit in ranks relative to the cards still
// out, so the same holding can read higher as cards are played. Early returns settle special
// plans, singletons, the rule of eleven, trumps and most ace holdings. Otherwise a provisional
// card comes from the sequence and length rules, and the later blocks may replace it, so their
// order matters. It also writes the rule's name to the view's detail and a mark to its plan flags,
// which is why LeadCandidates runs it on a copy.
int ChooseCardInSuit(Decision& d, Suit s) {
  PlayView& v = d.v;
  const PlayKnowledge& k = d.k;
  LeadContext c(d);
  const int holding = v.mine[s];
  const int top = HighestCard(holding);
  const int length = v.mineCount[s];
  const int plan = v.planFlags[s];
  v.detail = "highest after the second highest";
  // The mark 4 is set further down when the middle of three small cards is picked. It must be
  // tested before the flag is overwritten with 1, a value that later selects the lowest card.
  if (plan == 4) return top;
  v.detail = "singleton";
  v.planFlags[s] = 1;
  if (length <= 1) return top;
  const bool notrump = v.trump == kNotrump;
  const bool ledBefore = k.suitLedBefore[s];
  const bool slam = v.level >= 6;
  const PlayRecord& play = d.position.play;
  const Seat dummy = PartnerOf(v.declarer);

  v.detail = "rule of eleven";
  // Rule of eleven at the second trick of a notrump contract.
  if (notrump && v.trick == 1 && s == v.openingLeadSuit && play.played[0][0].bit <= kRealSeven &&
      !k.longSuit[v.current][s]) {
    // These are real ranks from the dealt hands, so cards already played still count. If a seven
    // was led fourth highest, 11 - 7 = 4 higher cards lie outside that hand; two in dummy and one
    // here leave declarer one. A negative rest matches no fourth-highest lead and falls through.
    const int led = play.played[0][0].bit;
    const int above = ~((led << 1) - 1) & kFullSuit;
    const int spot = RankIndexOf(led) + 2;
    const int dummyAbove = CountHolding(d.position.dealt[dummy].mask[s] & above);
    const int leaderAbove = CountHolding(d.position.dealt[v.current].mask[s] & above);
    const int rest = 11 - spot - dummyAbove - leaderAbove;
    if ((rest == 0 || rest == 1) && v.visible[s] < v.unseen[s]) {
      if (length < 4) return top >= kQueen ? top : LowestCard(holding);
      return LowestCard(holding);
    }
  }
  v.detail = "trump";
  if (IsTrump(v, s)) {
    return (!(holding & kAce) && TopSequenceLength(holding) < 2) ? LowestCard(holding) : top;
  }
  // The ace-king of a suit is led as the king only while the real king is still second best.
  const bool realTopTwo = k.honourPosition[s][0] == kAce && k.honourPosition[s][1] == kKing;
  auto kingUnderTest = [&](int fallback) { return realTopTwo ? kKing : fallback; };
  int card = top;
  bool decided = false;
  v.detail = "the ace";
  if (holding & kAce) {
    if (!notrump) {
      if (!(holding & kKing) || k.honourPosition[s][1] != kKing) return kAce;
      return (length == 2 && !ledBefore) ? kAce : kKing;
    }
    if (v.tricksShort >= 0 || slam) return kAce;
    // With at most two cards unseen, the king has no more than one small card beside it and drops
    // under the ace if the two are split.
    if (v.trick > 0 && (holding & kTopThree) == kAceQueen && v.unseenCount[s] < 3 &&
        (v.unseen[s] & kKing)) {
      return kAce;
    }
    if (length >= 3 && (v.unseen[s] & kKing) && v.unseenCount[s] > 2 && !k.shownOut[v.partner][s]) {
      card = LowestCard(holding);
      v.detail = "low from the ace";
      decided = true;
    }
  }
  const int seq = TopSequenceLength(holding);
  auto fourthOrLowest = [&] { return length >= 5 ? RankFromTop(holding, 4) : LowestCard(holding); };
  if (!decided) v.detail = length == 2 ? "top of a doubleton" : "top of a sequence";
  if (!decided && length != 2) {
    // A holding is compared as a number, so its highest card decides: below kTen means no card
    // that high. Thus 9-8-3 counts as small cards despite its sequence of two, and the 8 is
    // picked.
    if (seq < 2 || (!ledBefore && holding < kTen)) {
      v.detail = ledBefore ? "low in a suit led before" : "fourth best or from small cards";
      if (!ledBefore && (holding & kTopFour) == kAceQueenJack) {
        card = kQueen;
      } else if (!ledBefore && ((holding & kTopFive) == (kAceJack | kTen) ||
                                (holding & kTopFive) == kKingJackTen)) {
        card = kJack;
      } else if (plan != 0 || ledBefore) {
        card = LowestCard(holding);
      } else if (length >= 5) {
        card = RankFromTop(holding, 4);
      } else if (length == 4) {
        // From T-7-5-2 this gives the 7, from Q-7-5-2 the 2.
        card = holding < kJack ? RankFromTop(holding, 2) : LowestCard(holding);
      } else if (holding < kJack) {
        card = RankFromTop(holding, 2);
        v.planFlags[s] = 4;
      } else {
        card = LowestCard(holding);
      }
    } else if (c.opening() && !slam && !ledBefore && seq == 2) {
      // The tests run from strongest to weakest and rely on seq == 2: at least K-Q-T here means
      // exactly that ten, since a jack would make the sequence three. At notrump K-Q-7-5 gives the
      // 5, in a suit contract the king.
      if (holding >= kAceKing) {
        card = kingUnderTest(top);
      } else if (holding >= (kKingQueen | kTen)) {
        card = kKing;
      } else if (holding >= kKingQueen) {
        card = notrump ? fourthOrLowest() : kKing;
      } else if (holding >= (kQueenJack | kNine)) {
        card = kQueen;
      } else if (holding >= kQueenJack) {
        card = notrump ? fourthOrLowest() : kQueen;
      } else if (holding >= (kJackTen | kEight)) {
        card = kJack;
      } else if (holding >= kJackTen) {
        card = fourthOrLowest();
      } else {
        card = top;
      }
    } else if (!slam && (c.opening() || !ledBefore)) {
      card = holding >= kAceKing ? kingUnderTest(top) : top;
    } else {
      if (notrump && (holding & kTopFour) == kKingQueenJack && !(v.visible[s] & kAce) &&
          !k.shownOut[v.partner][s]) {
        card = kJack;
      } else if (!ledBefore && holding >= kAceKing) {
        card = kingUnderTest(top);
      } else {
        card = top;
      }
    }
  }
  if (notrump && !slam && c.opening() && length >= 4) {
    const int head = holding & kTopSeven;
    // The equality demands that no other card of the top seven is held, so K-Q-T-3 keeps its king.
    if (head == kAceKing || head == kKingQueen || head == kQueenJack || head == kJackTen) {
      card = RankFromTop(holding, 4);
      v.detail = "fourth best from two honours";
    }
  }
  if (v.trick > 0) {
    const int dh = v.visible[s];
    if (DummyShortHonours(d, s) && card < dh) {
      if ((holding & kAce) || v.visibleCount[s] == 1) {
        // A result of 0 means nothing held beats dummy's top card, so the lowest is played instead
        // of wasting a higher one.
        const int cover = CheapestAbove(holding, HighestCard(dh));
        card = cover != 0 ? cover : LowestCard(holding);
        v.detail = "over dummy's short honour";
      }
    }
    if (CappedEstimate(d, s) < 2 && (holding & kAce)) {
      if (dh < kKingQueen || !c.dummyHasKingOrBetterElsewhere(s)) {
        card = (!ledBefore && holding >= kAceKing) ? kKing : top;
        v.detail = "cash before declarer discards";
      }
    }
  }
  // With K-Q-3 and only the ace unseen, the holding is numerically below the lowest unseen card,
  // so the 3 replaces an honour.
  if (card >= kJack && v.trick > 0 && v.unseenCount[s] > 0 && holding < LowestCard(v.unseen[s])) {
    card = LowestCard(holding);
    v.detail = "low, every card below the unseen";
  }
  return card;
}

}  // namespace vexor
