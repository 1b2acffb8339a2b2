#include "shell/table_scene.hpp"

namespace vexor::shell {

namespace {

// The seat on the table of a seat as dealt, while the hands are turned so that the user
// declares.
Seat OnTable(Seat dealt, int rotation) { return static_cast<Seat>((dealt - rotation + 4) & 3); }

ContractPanel BuildPanel(const EngineState& e, const FrameState& frame) {
  ContractPanel panel;
  panel.contract = GetContract(e);
  if (panel.contract.level == 0) return panel;
  panel.shown = true;
  panel.dealer = OnTable(GetDealer(e), frame.handsRotated);
  for (int i = 0; i < GetCallCount(e); ++i) panel.calls.push_back(GetCall(e, i));
  panel.northSouthTricks = GetNorthSouthTricks(e);
  panel.eastWestTricks = GetEastWestTricks(e);
  panel.lastTrickAvailable = frame.phase == kPhasePlay && GetTrickNumber(e) >= 1;
  return panel;
}

// The cards of the trick before the one on the table, with its winner: the next trick's
// leader.
void ShowTrickBefore(const EngineState& e, TableScene& scene) {
  const int trick = GetTrickNumber(e) - 1;
  scene.trick = {};
  for (int p = 0; p < 4; ++p) {
    const Seat seat = (GetTrickLeader(e, trick) + p) & 3;
    scene.trick[seat] = GetPlayedCard(e, trick, p);
  }
  scene.winningSeat = GetTrickLeader(e, trick + 1);
  scene.arrowSeat = kNoSeat;
  scene.showingLastTrick = true;
}

}  // namespace

std::string ShownPlayerName(Seat seat, const std::string& entered) {
  if (entered.empty() || entered == std::string(SeatName(seat)) + " Player") return {};
  return entered;
}

int AuctionRows(const ContractPanel& panel) {
  if (panel.calls.empty()) return 0;
  // Columns run West, North, East, South; the dealer's call opens the dealer's column.
  const int firstColumn = (panel.dealer + 1) & 3;
  return (firstColumn + static_cast<int>(panel.calls.size()) + 3) / 4;
}

TableScene BuildTableScene(const EngineState& e, const FrameState& frame, const SceneInputs& in) {
  TableScene scene;
  scene.phase = frame.phase;
  // The frame fills these lines only in online play, a match and the tournament replay.
  scene.textLines = frame.matchLines;
  if (frame.phase == kPhaseStart || frame.phase == kPhaseBetween) return scene;

  for (Seat s = kNorth; s <= kWest; ++s) {
    scene.vulnerable[s] =
        IsSeatVulnerable(GetVulnerability(e), OnTable(s, (4 - frame.handsRotated) & 3));
    scene.names[s] = ShownPlayerName(s, in.playerNames[s]);
  }
  const bool inPlay = frame.phase == kPhasePlay;
  scene.suitOrder =
      SuitDisplayOrder(inPlay ? std::optional<Strain>(GetContractStrain(e)) : std::nullopt);
  const Hands& cards = frame.phase == kPhaseFinished ? e.dealt : e.remaining;
  for (Seat s = kNorth; s <= kWest; ++s) scene.hands[s] = HandView{cards[s], frame.faceUp[s]};
  if (frame.phase == kPhasePlay || frame.phase == kPhaseFinished) {
    scene.declarer = GetDeclarer(e);
    scene.dummy = PartnerOf(scene.declarer);
    scene.panel = BuildPanel(e, frame);
  }
  if (!inPlay) return scene;

  const int count = GetCardsInTrick(e);
  const int trick = GetTrickNumber(e);
  for (int p = 0; p < count; ++p) {
    const Seat seat = (GetTrickLeader(e, trick) + p) & 3;
    scene.trick[seat] = GetPlayedCard(e, trick, p);
  }
  if (count >= 2) scene.winningSeat = GetTrickWinner(e);
  if (in.showArrow && !IsReplayInProgress(e) && !frame.autoplay) {
    scene.arrowSeat = count == 4 ? GetTrickWinner(e) : GetPlayerToAct(e);
  }
  scene.highlightedCard = in.flashingCard;
  if (in.lastTrick && scene.panel.lastTrickAvailable) ShowTrickBefore(e, scene);
  return scene;
}

}  // namespace vexor::shell
