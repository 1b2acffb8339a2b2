#pragma once
// The card-play engine's entry points: the computer's card for the seat to play, the quick
// claim test, and the pieces of the card choice that other parts of the engine reuse.

#include "model/cards.hpp"
#include "play/knowledge.hpp"
#include "play/position.hpp"

namespace vexor {

// The card for the seat to play in `position` (its remaining hand). The knowledge of the play
// is rebuilt on every call, so the same position always gives the same card, for the defenders
// and for declarer and dummy alike.
CardChoice ChooseCard(const PlayPosition& position);

// Whether the seat to play is declarer or dummy.
bool IsDeclarerSideToPlay(const PlayPosition& position);

// Maps the view's chosen relative card back to a real card of the hand. Always ends on a legal
// card: a choice the hand cannot play falls back to the lowest legal card of the chosen suit,
// else of the hand.
Card MapToRealCard(const PlayView& view, const CardSet& hand, const PlayRecord& play);

// The lowest card the hand may play now.
Card LowestLegalCard(const CardSet& hand, const PlayRecord& play);

// Declarer's side, levels 2 to 4: varies the card within the run of truly equivalent cards,
// repeatably for one position. Never changes whether the card wins the trick.
void ChooseAmongEquals(PlayView& view);

// Declarer's side playing third or fourth from the shorter hand: the highest equivalent card.
void UnblockFromShortHand(PlayView& view);

// Whether declarer's side certainly wins every remaining trick, the trick on the table
// included. With `onlyIfComputer`, false whenever declarer or dummy is a human seat (`human`
// by seat).
bool CanClaimAllTricks(const PlayPosition& position, bool onlyIfComputer,
                       const std::array<bool, 4>& human);

// How a defender's lead of `card` (real rank bit) from `holding` (real ranks) fits the lead
// conventions: 1 a right lead, 0 not, 0x1001 the ace led without the king.
int LeadConventionCheck(int holding, int card, bool notrump);

}  // namespace vexor
