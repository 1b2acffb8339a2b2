/*
 * Works out what the table and the status bar show from the frame's phase and flags and the
 * engine's position. Both arguments are only read, so the results are good for that moment and
 * have to be asked for again after the phase, the show mode or the position changes. The status
 * message and the seat it names follow the same phase and flag tests, so the two have to be
 * changed together.
 */
#include "session/frame_state.hpp"

#include <algorithm>

namespace vexor {

namespace {

bool ShownByMode(int mode, Seat seat) {
  switch (mode) {
    case kShowAllHands:
      return true;
    case kShowEastWest:
      return seat == kEast || seat == kWest;
    case kShowNorthSouth:
      return seat == kNorth || seat == kSouth;
    default:
      return false;
  }
}

// Fills the first "%s" with the seat's name. The pattern must contain one: otherwise find gives
// npos and replace throws std::out_of_range.
std::string Named(std::string_view pattern, Seat seat) {
  std::string out(pattern);
  out.replace(out.find("%s"), 2, std::string(SeatName(seat)));
  return out;
}

}  // namespace

std::array<bool, 4> VisibleHands(const FrameState& frame, const EngineState& e) {
  std::array<bool, 4> up{};
  const int humans = GetHumanCount(e);
  for (Seat s = kNorth; s <= kWest; ++s) {
    // A lone human sees their own hand throughout. With two or more humans a hand needs the show
    // mode here, or one of the rules below.
    up[s] = (IsHumanSeat(e, s) && humans < 2) || ShownByMode(frame.showMode, s);
  }
  // IsSeat keeps kNoSeat from being used as an index into the array.
  if (frame.phase == kPhasePlay && IsSeat(GetDummy(e))) {
    const Seat dummy = GetDummy(e);
    const Seat declarer = GetDeclarer(e);
    up[dummy] = true;
    // A human dummy plays for a computer declarer, so they need to see both hands.
    if (IsHumanSeat(e, dummy) && !IsHumanSeat(e, declarer)) up[declarer] = true;
    if (humans == 2 && IsHumanSeat(e, dummy) && IsHumanSeat(e, declarer)) up[declarer] = true;
  }
  // With two or more human seats the hands stay down between turns, but the human whose turn
  // it is sees their own cards.
  if (humans >= 2) {
    const Seat toAct = frame.phase == kPhaseAuction
                           ? (IsAuctionComplete(e) ? kNoSeat : e.auction.seatToAct)
                       : frame.phase == kPhasePlay && GetCardsInTrick(e) < 4 ? GetPlayerToAct(e)
                                                                             : kNoSeat;
    if (IsSeat(toAct) && IsHumanSeat(e, toAct)) up[toAct] = true;
  }
  // Set last, so that it overrides every rule above.
  if (frame.phase == kPhaseFinished) up = {true, true, true, true};
  return up;
}

Seat SeatNamedByStatus(const FrameState& frame, const EngineState& e) {
  if (frame.phase == kPhaseAuction) {
    if (IsReplayInProgress(e) || frame.autobid) return kNoSeat;
    return e.auction.seatToAct;
  }
  if (frame.phase != kPhasePlay || IsReplayInProgress(e) || frame.autoplay) return kNoSeat;
  // While four cards lie on the table the trick's winner is named, as in "%s Won the Trick".
  if (GetCardsInTrick(e) == 4) return GetTrickWinner(e);
  return GetPlayerToAct(e);
}

std::string StatusMessageText(const FrameState& frame, const EngineState& e) {
  if (!frame.statusMessage.empty()) return frame.statusMessage;
  if (frame.phase == kPhaseAuction) {
    // Tested before autobid, because a replay sets that flag too and would otherwise be reported
    // as plain autobid.
    if (IsReplayInProgress(e)) return "Vexor Replay in Progress";
    if (frame.autobid) return "Autobid in Progress";
    // Nobody bids once the auction is over, while its last box is still open.
    if (IsAuctionComplete(e)) return {};
    return Named("%s's Bid", e.auction.seatToAct);
  }
  if (frame.phase == kPhasePlay) {
    if (IsReplayInProgress(e)) return "Vexor Replay in Progress";
    if (frame.autoplay) return "Autoplay in Progress";
    const int cards = GetCardsInTrick(e);
    if (cards == 0) return Named("%s is on Lead", GetPlayerToAct(e));
    if (cards == 4) return Named("%s Won the Trick", GetTrickWinner(e));
    return Named("%s's Play", GetPlayerToAct(e));
  }
  return {};
}

std::string ContractPaneText(const EngineState& e) {
  const Contract& c = GetContract(e);
  if (c.level == 0) return {};
  std::string text = std::to_string(c.level) + " " + StrainLetter(c.strain);
  // Redoubled is tested first, so a contract with both flags set gets two stars and not one.
  if (c.redoubled) {
    text += "**";
  } else if (c.doubled) {
    text += "*";
  }
  return text + " by " + std::string(SeatName(c.declarer));
}

std::array<std::string, 6> StatusPaneTexts(const FrameState& frame, const EngineState& e) {
  std::array<std::string, 6> panes;
  if (frame.phase == kPhaseStart) return panes;
  if (frame.tournamentBoards > 0) {
    panes[0] = "Deal: " + std::to_string(frame.tournamentBoard) + "/" +
               std::to_string(frame.tournamentBoards);
  } else {
    panes[0] = frame.mode != kNoLessonMode && GetPlayMode(e) != kModeOrdinary
                   ? "Ppl deal"
                   : "Deal: " + std::to_string(GetDealNumber(e));
  }
  // The dealer turns with the hands, like the contract beside it.
  const Seat dealer = static_cast<Seat>((GetDealer(e) - frame.handsRotated + 4) & 3);
  // The 4 added above keeps the sum from going negative: dealer 0 with the hands rotated by 2
  // gives (0 - 2 + 4) & 3 = 2.
  panes[1] = "Dealer: " + std::string(SeatName(dealer));
  panes[2] = "Vul: " + std::string(VulnerabilityName(GetVulnerability(e)));
  // The comparison also lets in the finished and between phases, so the contract stays up longer
  // than the trick counts below.
  if (frame.phase >= kPhasePlay) panes[3] = ContractPaneText(e);
  if (frame.phase == kPhasePlay || frame.phase == kPhaseFinished) {
    panes[4] = "NS Tricks: " + std::to_string(GetNorthSouthTricks(e));
    panes[5] = "EW Tricks: " + std::to_string(GetEastWestTricks(e));
  }
  return panes;
}

}  // namespace vexor
