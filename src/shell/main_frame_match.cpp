// The main frame's part in a bridge match: the match's menus through the match flow, each board
// dealt by its number with East and West played by the computer (all four seats when the
// computer is the player), and the end of each board, which goes to the match.

#include "engine/capture.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/review_rows.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";

}  // namespace

MatchHooks CMainFrame::MatchHooksOfFrame() {
  MatchHooks hooks;
  hooks.folder = UserDataFolder().toStdString();
  // The table shows each number the user moves to, as when a numbered deal is chosen.
  hooks.chooseFirstDeal = [this](std::int32_t current) {
    const auto show = [this](std::int32_t n) {
      MakeNumberedDeal(engine(), n);
      state().phase = kPhaseDealt;
      view_->UpdateVisibleHands();
      RefreshStatus();
      Repaint();
    };
    show(current);
    return ask().DealNumber(current, show, [this] { ExecuteCommand(kCmdShowAll); });
  };
  hooks.review = [this](const MatchBoardRecord& record, bool play) {
    if (play) {
      ask().ShowReview("Play", {"", "West", "North", "East", "South"}, StoredPlayRows(record.deal));
    } else {
      ask().ShowReview("Auction", {"West", "North", "East", "South"},
                       StoredAuctionRows(record.deal));
    }
  };
  hooks.conventions = [this] { BiddingOptions(); };
  hooks.aggressiveness = [this] { BiddingOptions(); };
  return hooks;
}

void CMainFrame::OpenMatch() {
  AbandonGame();
  match_ = std::make_unique<MatchFlow>();
  MatchStep step = MatchStep::kMainMenu;
  {
    ModalScope scope(*this);
    step = match_->Begin(*matchAsker_, GetDealNumber(engine()), MatchHooksOfFrame());
  }
  ContinueMatch(step);
}

void CMainFrame::ContinueMatch(MatchStep step) {
  if (step == MatchStep::kPlayBoard && StartMatchBoard()) return;
  AbandonGame();
}

bool CMainFrame::StartMatchBoard() {
  const std::int32_t deal = match_->NextDeal();
  if (deal == 0) return false;
  ClearTableForStoredBoard();

  // Every player meets the board as dealt: the dealer and vulnerability follow its number.
  session_->StartSingleDealGame(kSourceNumbered);
  EngineState& e = engine();
  SetPlayMode(e, kModeMatch);
  StartMatchDeal(e, match_->FirstBoardOfPlayer() ? kEventMatchTableStart : kEventMatchNextDeal,
                 session_->options());
  MakeNumberedDeal(e, deal);
  state().mode = kModeMatch;
  state().matchLines = MatchTableLines(match_->match());

  const bool computer = match_->ComputerPlaying();
  matchQuick_ = computer && (match_->BatchReplay() || settings_.alwaysReplayQuick != 0 ||
                             ask().Question(kTitle, kQuickMatchReplayQuestion));
  if (computer) {
    state().pauseDuringReplay = !matchQuick_;
    state().autobid = true;
    state().autoplay = true;
  }
  state().phase = kPhaseDealt;
  view_->UpdateVisibleHands();
  Repaint();
  RefreshStatus();
  UpdateCommands();

  if (computer) {
    session_->BidReplayAuction();
    return true;
  }
  if (features_.biddingBox) {
    state().phase = kPhaseAuction;
    ResetAuction(e);
    OpenBiddingBox();
    return true;
  }
  // Without a bidding box the contract is chosen; every player of the match meets this very
  // board, so there is no next deal to advance to.
  while (session_->RunBiddingChoice() == GameSession::ChoiceOutcome::kNextDeal) {
  }
  return true;
}

bool CMainFrame::MatchScoresAtOnce() const {
  return match_ != nullptr && match_->ComputerPlaying() && matchQuick_;
}

void CMainFrame::FinishMatchBoard(DealCompleteChoice choice) {
  // The match goes on only with the board recorded, whether or not the player asked for its
  // score.
  const auto record = [this] { RecordMatchBoard(); };
  session_->FollowDealComplete(choice, GameSession::DealCompleteMoves{
                                           .replay =
                                               [this] {
                                                 state().phase = kPhaseBetween;
                                                 Repaint();
                                                 if (!StartMatchBoard()) AbandonGame();
                                               },
                                           .score = record,
                                           .nextDeal = record,
                                       });
}

void CMainFrame::RecordMatchBoard() {
  UndoRotation();
  const EngineState& e = engine();
  const MatchBoardRecord record{CaptureDeal(e), GetNorthSouthTricks(e), GetEastWestTricks(e)};
  // The computer's replay is no one's record: only a person's board goes to the statistics.
  if (!match_->ComputerPlaying()) ScoreThisDeal();
  state().phase = kPhaseBetween;
  Repaint();
  MatchStep step = MatchStep::kMainMenu;
  {
    ModalScope scope(*this);
    step = match_->BoardPlayed(*matchAsker_, record, MatchHooksOfFrame());
  }
  ContinueMatch(step);
}

}  // namespace vexor::shell
