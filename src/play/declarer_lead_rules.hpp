#pragma once
// What the declarer's lead rules share: the rating of each suit, the lead handlers of the
// partnership's honours, the choice among the rated suits and the exit when no rating gave a
// card. Internal to the card-play engine.

#include "play/declarer.hpp"
#include "play/relative.hpp"

namespace vexor {

inline bool SideSuit(const PlayView& v, Suit s) { return v.trump != kNotrump && s != v.trump; }

// A top card led tells the partner to play low only when it is sure to win; a top card that
// a defender can still beat is a plain lead.
inline int CashCode(const PlayView& v, Suit s, int card) {
  return card > HighestBit(v.unseen[s]) ? kPlanCash : kPlanLow;
}

// Cards of the combined top sequence from the ace.
constexpr int TopRunCards(int holding) {
  int n = 0;
  for (int bit = kAce; bit != 0 && (holding & bit) != 0; bit >>= 1) ++n;
  return n;
}

// Whether a defender is likely to ruff a lead of side suit s while trumps are out.
bool RuffDanger(const PlayView& v, const DeclarerPlan& plan, const LayoutOdds& odds, Suit s);

// Entry values of the side suits other than s, leading from the visible hand or from mine.
int EntriesFromVisibleElsewhere(const PlayView& v, const DeclarerPlan& plan, Suit s);
int EntriesFromMineElsewhere(const PlayView& v, const DeclarerPlan& plan, Suit s);

// Whether a trump lead, with no trump left among the defenders, would only spend a ruff.
bool TrumpLeadSpendsARuff(const PlayView& v);

// When no rating gave a card: every suit re-rated by how safely it can be given up.
void ChooseByControl(DeclarerContext& c);

}  // namespace vexor
