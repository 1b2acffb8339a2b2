// A defender following to a trick: the rules by position, the void rules, and the card
// reading's question whether the defender's own rules would play a card.

#include "play/defence_rules.hpp"

namespace vexor {

// Each rule writes its name to v.rule before its test, so the name left on return is that of the
// rule that decided. The hand must hold a card of the suit.
int DefenderFollow::run() {
  v.rule = "singleton";
  if (length == 1) return holding;
  v.rule = "signal, trick ruffed";
  // Once ruffed, the trick can't be won in this suit, and comparing ranks with the winning card
  // below would mean nothing.
  if (v.winningSuit != s) return signalCard();
  v.rule = "unblock partner's honour";
  const bool third = position() == 2;
  // The king cannot beat the ace, and kept from a doubleton it would block the suit. The test
  // reads partner's actual cards, hence doubleDummy.
  if (winning == kAce && notrump() && third && length == 2 && (holding & kKingQueen) == kKing &&
      v.doubleDummy &&
      ((v.cardLed == kQueen && (v.partners[s] & kJack)) || (v.partners[s] & kQueen))) {
    return kKing;
  }
  bool skipRuleOfEleven = false;
  if (winning == kQueen && partnerWinning() && third && length == 2 && (holding & kAceKing)) {
    if (v.trick > 0) {
      skipRuleOfEleven = true;
    } else if (notrump()) {
      return highest();
    }
  }
  v.rule = "rule of eleven";
  const PlayRecord& play = d.position.play;
  const Card led = play.played[v.trick][0];
  if (!skipRuleOfEleven && v.trick == 0 && third && notrump() && led.bit <= kRealSeven &&
      !k.longSuit[v.current][s]) {
    const int above = ~((led.bit << 1) - 1) & kFullSuit;
    // With the seven led, 11 - 7 = 4 higher cards lie outside the leader's hand. If partner is
    // winning and dummy was dealt two of them, g is 2; holding both here leaves declarer none, so
    // a signal is enough.
    int g = 11 - (RankIndexOf(led.bit) + 2) - (partnerWinning() ? 0 : 1) -
            CountHolding(d.position.dealt[v.dummy].mask[s] & above);
    if (g == CountHolding(v.realMine[s] & above)) {
      if (partnerWinning()) return signalCard();
      return holding > winning && cheapestAboveWinning() != 0 ? cheapestAboveWinning()
                                                              : signalCard();
    }
  }
  v.rule = "cannot win, signal";
  if (highest() < winning) return signalCard();
  if (!v.inference) computeEstimate();
  switch (position()) {
    case 1:
      v.rule = "second hand";
      return secondHand();
    case 2:
      v.rule = "third hand";
      return thirdHand();
    default:
      v.rule = "fourth hand";
      return fourthHand();
  }
}

void ChooseDefenderFollow(Decision& d) {
  PlayView& v = d.v;
  const Suit s = v.suitLed;
  v.alternatives = 0;
  if (v.mineCount[s] == 0) {
    DefenderVoid rules(d);
    if (v.trump != kNotrump && v.mineCount[v.trump] > 0 && rules.shouldRuff()) {
      v.rule = "ruff";
      const int card = rules.ruffingCard();
      v.chosenSuit = v.trump;
      v.chosenCard = card != 0 ? card : LowestCard(v.mine[v.trump]);
    } else {
      v.rule = "discard";
      const Suit u = rules.discardSuit();
      v.chosenSuit = u;
      v.chosenCard = rules.discardCard(u);
    }
    v.alternatives = v.chosenCard;
    return;
  }
  DefenderFollow follow(d);
  const int card = follow.run();
  v.chosenSuit = s;
  // A rule may return 0 or a card not held; the lowest card of the suit then keeps the play legal.
  v.chosenCard = (card & v.mine[s]) != 0 ? card : LowestCard(v.mine[s]);
  if (v.inference) {
    // Touching cards are the same card to every other hand.
    const CardRun run = RunContaining(v.mine[s], v.chosenCard);
    // From queen, jack and ten with the jack chosen, all three bits are set.
    for (int i = 0, bit = run.lowest; i < run.length; ++i, bit <<= 1) v.alternatives |= bit;
  }
  v.alternatives |= v.chosenCard;
}

// The rules run on the live view: planFlags[s], inference and modelBuilt are put back, but the
// follow branch overwrites the chosen card and alternatives.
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
    DefenderVoid rules(d);
    const bool ruffs = v.trump != kNotrump && v.mineCount[v.trump] > 0 && rules.shouldRuff();
    if (ruffs) {
      answer = s == v.trump && rules.ruffingCard() == card;
    } else {
      // This asks which card of s would be thrown, not whether s would be the suit discarded.
      answer = rules.discardCard(s) == card;
    }
  } else if (s == v.suitLed) {
    v.inference = true;
    ChooseDefenderFollow(d);
    // Testing the whole set accepts any card touching the chosen one.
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
