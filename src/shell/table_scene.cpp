/*
 * Turns the engine's position and the frame's state into plain data for drawing, returning as soon
 * as a phase has nothing more to show. The start and between phases get only the text lines; later
 * phases add the hands, and only the play adds the trick, the arrow and the lit card.
 */
#include "shell/table_scene.hpp"

namespace vexor::shell {

TableScene BuildTableScene(const EngineState& e, const FrameState& frame, const SceneInputs& in) {
  TableScene scene;
  scene.phase = frame.phase;
  // The frame fills these lines only in online play, a match and the tournament replay.
  scene.textLines = frame.matchLines;
  if (frame.phase == kPhaseStart || frame.phase == kPhaseBetween) return scene;

  const bool inPlay = frame.phase == kPhasePlay;
  scene.suitOrder =
      SuitDisplayOrder(inPlay ? std::optional<Strain>(GetContractStrain(e)) : std::nullopt);
  // A finished deal shows the full hands again; until then played cards are gone.
  const Hands& cards = frame.phase == kPhaseFinished ? e.dealt : e.remaining;
  for (Seat s = kNorth; s <= kWest; ++s) scene.hands[s] = HandView{cards[s], frame.faceUp[s]};
  if (frame.phase == kPhasePlay || frame.phase == kPhaseFinished) {
    scene.declarer = GetDeclarer(e);
    scene.dummy = PartnerOf(scene.declarer);
  }
  if (!inPlay) return scene;

  const int count = GetCardsInTrick(e);
  const int trick = GetTrickNumber(e);
  for (int p = 0; p < count; ++p) {
    // Masking with 3 wraps the seats: leader 3 with p = 2 gives seat 1.
    const Seat seat = (GetTrickLeader(e, trick) + p) & 3;
    scene.trick[seat] = GetPlayedCard(e, trick, p);
  }
  if (count >= 2) scene.winningSeat = GetTrickWinner(e);
  if (in.showArrow && !IsReplayInProgress(e) && !frame.autoplay) {
    scene.arrowSeat = count == 4 ? GetTrickWinner(e) : GetPlayerToAct(e);
  }
  scene.highlightedCard = in.flashingCard;
  return scene;
}

}  // namespace vexor::shell
