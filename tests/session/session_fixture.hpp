#pragma once
// A game session with scripted answers (scripted_answers.hpp), a window that records what it
// was asked to show, and deals played to their end with the lowest legal card of every seat,
// all without Qt.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/engine.hpp"
#include "engine/shell_support.hpp"
#include "scripted_answers.hpp"
#include "session/commands.hpp"
#include "session/game_session.hpp"

namespace vexor::testing {

// Records what the session asked of its window; the commands it runs go back to the session as
// the frame would send them.
class RecordingWindow : public TableWindow {
 public:
  void Refresh() override { ++refreshes; }
  void ClearTableMarks() override {}
  void OpenAuction() override { ++auctionsOpened; }
  void CloseAuction() override {}
  void PlayStarted() override { ++playsStarted; }
  void DealEnded() override { ++dealsEnded; }
  void ShowHint() override { ++hints; }
  void GameAbandoned() override { ++abandoned; }
  void PaintNow() override {}
  void RunCommand(int id) override {
    if (id == kCmdAuctionOver) session->StartPlayPhase();
    if (id == kCmdShowAll) session->ToggleShowMode(kShowAllHands);
  }

  GameSession* session = nullptr;
  int refreshes = 0;
  int auctionsOpened = 0;
  int playsStarted = 0;
  int dealsEnded = 0;
  int hints = 0;
  int abandoned = 0;
};

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { MakeSession(); }

  void MakeSession(Features features = ScoringFeatures(), PlayClock clock = {}) {
    session_ = std::make_unique<GameSession>(
        settings_,
        SessionParts{ask_, games_, computer_, window_, features, "/nowhere", std::move(clock)});
    window_.session = session_.get();
    StartEngine(engine(), 20270104);
    settings_.dealSource = kSourceRandom;
  }
  static Features ScoringFeatures() {
    Features f;
    f.scoring = true;
    return f;
  }

  EngineState& engine() { return session_->engine(); }
  FrameState& state() { return session_->state(); }
  int phase() { return session_->state().phase; }

  void StartGame(int gameType) {
    settings_.gameType = gameType;
    session_->NewDeal(DealStep::kNewGame);
  }

  // The rest of the deal played with the lowest legal card of every seat, then its end.
  void PlayOut() {
    EngineState& e = engine();
    while (!IsPlayComplete(e)) {
      PlayCard(e, LowestLegalCard(e));
      if (IsTrickComplete(e)) {
        CountTrick(e);
        if (!IsPlayComplete(e)) CloseTrick(e);
      }
    }
    state().phase = kPhaseFinished;
  }

  // The deal on the table played out and "Score this Deal" chosen.
  void PlayAndScore() {
    PlayOut();
    session_->FollowDealComplete(DealCompleteChoice::kScore);
  }

  settings::Settings settings_;
  ScriptedAsker ask_;
  ScriptedGameAsker games_;
  ScriptedComputer computer_;
  RecordingWindow window_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace vexor::testing
