#pragma once
// One decision of the card play: the position asked about, the knowledge and the view rebuilt
// from it. Internal to the card-play engine.

#include <cstdint>
#include <optional>

#include "play/knowledge.hpp"
#include "play/position.hpp"

namespace vexor {

struct LayoutModel;

struct Decision {
  const PlayPosition& position;
  PlayKnowledge k;
  PlayView v;
  // The model of the hidden hands when one was built for this decision.
  const LayoutModel* model = nullptr;
  // The clock when the decision began: the search's budget counts the time spent before it.
  std::optional<std::uint32_t> startedAt;
};

// Builds knowledge and view for the seat to play in `position`.
// A Decision refers to its position, so it can only be made from one that outlives it.
Decision MakeDecision(const PlayPosition& position);
Decision MakeDecision(PlayPosition&&) = delete;
// The same for a defender, with its earlier turns replayed so that its plan flags and what it
// has read of partner's signals stand as its own rules left them.
Decision PrepareDefenderDecision(const PlayPosition& position);
Decision PrepareDefenderDecision(PlayPosition&&) = delete;

// The defender's rules (leads and follows). They write v.chosenSuit and v.chosenCard.
void ChooseDefenderCard(Decision& d);
void ChooseDefenderLead(Decision& d);
void ChooseDefenderFollow(Decision& d);
int ChooseCardInSuit(Decision& d, Suit s);
// Declarer's and dummy's whole turn (declarer rules, equal cards, unblocking, real card).
CardChoice ChooseDeclarerSideCard(const PlayPosition& position);
// Card reading: whether the defender's own rules, in the position `d` describes (a view
// restored as it was, with the holding to test as mine), would play `card` (relative) of suit
// `s`. A lead asks the card within the suit, a ruff the ruffing card, a discard the discard
// card, a follow whether the card is among the cards the rules consider right. The plan flags
// of the suit are left as they were.
bool DefenderRulesWouldPlay(Decision& d, Suit s, int card);
// The score of every suit the leader holds (kNotHeld for the others), as the lead rules see them.
inline constexpr int kNotHeld = -32768;
std::array<int, 4> LeadSuitScores(Decision& d);

// Estimators shared by the lead and the follow rules.
int DeclarerLengthEstimate(const Decision& d, Suit s);
int CappedEstimate(const Decision& d, Suit s);
int WidenedEstimate(const Decision& d, Suit s);
bool PartnerCanRuff(const Decision& d, Suit s);
bool PartnerCannotRuff(const Decision& d, Suit s);
bool DummyShortHonours(const Decision& d, Suit s);
int PartnerAttitude(Decision& d, Suit s);

}  // namespace vexor
