// The main frame's part in the prepared-deal modes. A tournament replay: the tournament,
// session and session type chosen from their lists, each board played as a single deal and
// matchpointed against the field, the "ACBL Score" dialog after it, the standings saved after
// every board, and the competition clock running while the session is played. A bridge
// challenge: a set and one of its deals chosen, the stored contract set, and the user's cards
// held to the recorded line up to its last critical trick.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "engine/clock.hpp"
#include "modes/challenges.hpp"
#include "scoring/contract_score.hpp"
#include "scoring/duplicate.hpp"
#include "session/prepared_asker.hpp"
#include "session/tournament_ending.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/score_sheet.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

constexpr std::string_view kTitle = "Bridge Vexor";
constexpr int kClockTickMs = 1000;

// The lists asked through the prepared-deal dialogs, their problems told in a message box.
class FrameListChooser : public ListChooser {
 public:
  FrameListChooser(CMainFrame& frame, PreparedAsker& asker) : frame_(frame), asker_(asker) {}
  std::optional<int> choose(std::string_view title, std::string_view prompt,
                            const std::vector<std::string>& names) override {
    CMainFrame::ModalScope scope(frame_);
    return asker_.ChooseEntry(title, prompt, names);
  }
  void tell(std::string_view message) override { frame_.ask().Message(kTitle, message); }

 private:
  CMainFrame& frame_;
  PreparedAsker& asker_;
};

// The user's result as the field's are kept: North-South's score, 0 for a passed-out deal.
int NorthSouthResult(const DealResult& deal) {
  if (!IsPlayedContract(deal.contract)) return 0;
  const Seat declarer = deal.contract.declarer;
  const ContractScore score = ScoreContract(deal.contract, deal.declarerTricks,
                                            IsSeatVulnerable(deal.vulnerability, declarer));
  return NorthSouthScore(score, declarer);
}

}  // namespace

std::filesystem::path CMainFrame::PreparedDataFolder() const {
  if (!preparedFolder_.empty()) return preparedFolder_;
  const QString installed = QCoreApplication::applicationDirPath() + "/../share/bridge-vexor";
  if (QFileInfo::exists(installed + "/" + QString::fromUtf8(kTournamentIndexFile.data())))
    return QDir(installed).absolutePath().toStdString();
  return VEXOR_DATA_DIR;
}

std::filesystem::path CMainFrame::ProgressFolder() const {
  if (!progressFolder_.empty()) return progressFolder_;
  return std::filesystem::path(UserDataFolder().toStdString());
}

void CMainFrame::LeavePreparedPlay() {
  tournament_.reset();
  tournamentBoard_ = 0;
  state().tournamentBoard = 0;
  state().tournamentBoards = 0;
  challengeSet_.reset();
  clock_.reset();
  clockTimer_.stop();
  storedStart_ = StoredStart::kAskAsEntered;
}

// ---------------------------------------------------------------------------------------------
// Tournament replay

void CMainFrame::StartTournament() {
  const std::filesystem::path folder = PreparedDataFolder();
  FrameListChooser chooser(*this, *preparedAsker_);
  auto chosen = ChooseSessionType(folder, chooser);
  if (!chosen) return;
  std::string error;
  auto session = TournamentSession::Open(folder, ProgressFolder(), chosen->type, error);
  if (!session) {
    ask().Message(kTitle, error);
    return;
  }
  std::optional<std::string> name;
  {
    ModalScope scope(*this);
    name = preparedAsker_->AskPlayerName(session->savedName());
  }
  if (!name) return;
  session->setUserName(*name);
  tournamentNames_ = std::move(chosen->names);
  if (session->isOver()) {
    ask().Message(kTitle, kSessionDoneText);
    ModalScope scope(*this);
    preparedAsker_->ShowScores(BuildScoreSheet(session->standings(), true, ""));
    return;
  }
  tournament_ = std::move(session);
  clock_.emplace(competitionLimits_);
  clock_->start(TickCount());
  if (startTimers_ && competitionLimits_.minutes > 0) {
    connect(&clockTimer_, &QTimer::timeout, this, &CMainFrame::ShowCompetitionTime,
            Qt::UniqueConnection);
    clockTimer_.start(kClockTickMs);
  }
  PlayNextTournamentBoard();
}

void CMainFrame::PlayNextTournamentBoard() {
  std::vector<std::string> reports;
  const auto board = tournament_->nextBoard(reports);
  for (const std::string& r : reports) ask().Message(kTitle, r);
  if (!board) {
    ask().Message(kTitle, kLastBoardText);
    AbandonGame();
    return;
  }
  tournamentBoard_ = *board;
  storedDeal_ = tournament_->deal(*board);
  storedStart_ = StoredStart::kBidAfresh;
  state().phase = kPhaseBetween;
  if (StartStoredDeal()) ShowTournamentLines();
}

void CMainFrame::ShowTournamentLines() {
  if (!tournament_) return;
  state().matchLines = tournamentNames_;
  state().tournamentBoard = tournamentBoard_;
  state().tournamentBoards = tournament_->results().boards;
  state().matchLines.push_back("Board: " + std::to_string(tournamentBoard_) + " of " +
                               std::to_string(tournament_->results().boards));
  if (clock_ && competitionLimits_.minutes > 0)
    state().matchLines.push_back("Time left: " + ClockText(clock_->left(TickCount())));
  RefreshStatus();
  Repaint();
}

void CMainFrame::FinishTournamentBoard() {
  UndoRotation();
  const DealResult result = GetDealResult(engine());
  const std::string contract =
      IsPlayedContract(result.contract)
          ? ContractText(result.contract) + " " +
                std::string(SeatName(result.contract.declarer).substr(0, 1))
          : "PASS";
  std::string error;
  if (!tournament_->recordBoard(tournamentBoard_, NorthSouthResult(result), error))
    ask().Message(kTitle, error);
  clock_->boardDone();
  // A passed-out board is recorded and the session goes straight on: there is no play to
  // compare, and the standings show it after the next board.
  bool goOn = true;
  if (IsPlayedContract(result.contract)) {
    ModalScope scope(*this);
    goOn = preparedAsker_->ShowScores(
        BuildScoreSheet(tournament_->standings(), tournament_->isOver(), contract));
  }
  const auto stop = TournamentBoardStop(tournament_->isOver(), goOn, *clock_,
                                        [] { return static_cast<std::int64_t>(TickCount()); });
  if (!stop) {
    PlayNextTournamentBoard();
    return;
  }
  if (!stop->message.empty()) ask().Message(kTitle, stop->message);
  AbandonGame();
}

void CMainFrame::ResetCompetitionClock() {
  if (clock_) clock_->reset(TickCount());
  ShowTournamentLines();
}

void CMainFrame::ShowCompetitionTime() {
  // Behind a dialog the clock stands still, and the table is not looked at.
  if (!clock_ || IsModalOpen()) return;
  ShowTournamentLines();
}

void CMainFrame::EnterModal() {
  if (modalDepth_++ == 0 && clock_) clock_->pause(TickCount());
}

void CMainFrame::LeaveModal() {
  if (--modalDepth_ == 0 && clock_) clock_->resume(TickCount());
}

void CMainFrame::TimePause() {
  if (!clock_) return;
  {
    ModalScope scope(*this);
    preparedAsker_->ShowTimePause(TimePauseText(*clock_, TickCount()));
  }
  ShowTournamentLines();
}

void CMainFrame::CompetitionSettings() {
  std::optional<CompetitionLimits> limits;
  {
    ModalScope scope(*this);
    limits = preparedAsker_->AskCompetitionLimits(competitionLimits_);
  }
  if (!limits) return;
  const std::string problem = CheckCompetitionLimits(*limits);
  if (!problem.empty()) {
    ask().Message(kCompetitionSettingsTitle, problem);
    return;
  }
  competitionLimits_ = *limits;
}

// ---------------------------------------------------------------------------------------------
// Bridge challenges

void CMainFrame::StartChallenges() {
  FrameListChooser chooser(*this, *preparedAsker_);
  challengeSet_ = ChooseChallengeSet(PreparedDataFolder(), chooser);
  if (!challengeSet_) return;
  if (!ChooseChallengeDeal()) {
    LeavePreparedPlay();
    AbandonGame();
  }
}

bool CMainFrame::ChooseChallengeDeal() {
  const PplLibrary library = ReadChallengeSet(PreparedDataFolder(), *challengeSet_);
  if (!library.status.ok()) {
    ask().Message(kTitle, library.status.message);
    return false;
  }
  const auto index = AskDealFromList(library);
  if (!index) return false;
  const PplEntry& entry = library.entries[static_cast<std::size_t>(*index)];
  if (!entry.problem.empty()) {
    ask().Message(kTitle, "Deal " + std::to_string(*index + 1) +
                              " can not be played: " + entry.problem + ".");
    return false;
  }
  storedDeal_ = entry.deal;
  storedStart_ = StoredStart::kAsStored;
  state().phase = kPhaseBetween;
  const IndexEntry set = *challengeSet_;
  if (!StartStoredDeal()) return false;
  state().matchLines = {set.name, entry.deal.name, entry.deal.description};
  Repaint();
  return true;
}

// The recorded line holds only while the challenge's deal is played as stored.
std::optional<Card> CMainFrame::RequiredChallengeCardNow() const {
  if (!challengeSet_ || !storedDeal_ || state().phase != kPhasePlay) return std::nullopt;
  return RequiredChallengeCard(*storedDeal_, engine().play);
}

bool CMainFrame::AcceptsUserCard(Card card) {
  if (!challengeSet_ || !storedDeal_ || state().phase != kPhasePlay) return true;
  const std::string refusal = CheckChallengeCard(*storedDeal_, engine().play, card);
  if (refusal.empty()) return true;
  ask().Message(kChallengesTitle, refusal);
  return false;
}

}  // namespace vexor::shell
