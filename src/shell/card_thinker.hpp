#pragma once
// The computer's card thought out off the window thread: the search of the higher levels may
// take seconds, and the window must keep drawing and answering meanwhile. The thought runs on
// a copy of the engine state; its answer is taken only for the very position it was asked
// about, and a take back, a new deal or closing the window stops it.

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "engine/engine.hpp"
#include "session/computer_play.hpp"

namespace vexor::shell {

class CardThinker {
 public:
  CardThinker();
  ~CardThinker();
  CardThinker(const CardThinker&) = delete;
  CardThinker& operator=(const CardThinker&) = delete;

  // Starts thinking about the position of `e` (a thought about another position is stopped
  // first); nothing new when that position is already being thought about.
  void Start(const EngineState& e, ComputerPlayer& computer);
  bool IsThinkingAbout(const EngineState& e) const;
  // The answer for the position of `e` once it is ready (the card, or none when the computer
  // had none); the engine's cache then holds it too, so a hint agrees. Nothing while the
  // thought goes on or when it was about another position.
  std::optional<std::optional<Card>> TakeResult(EngineState& e);
  // Whether an answer for the position of `e` is ready to be taken.
  bool HasResultFor(const EngineState& e) const;
  // Stops the thought under way and forgets it.
  void Cancel();
  // Waits until the thought under way has ended (for tests, which then step the timers).
  void Wait();

 private:
  void Join();

  std::thread worker_;
  bool started_ = false;
  std::atomic<bool> done_ = false;
  std::shared_ptr<std::atomic<bool>> cancelled_;
  EngineState copy_;
  std::optional<Card> answer_;
  // The thoughts solve on threads of their own, never on the engine's: a hint asked on the
  // window thread can never share a solver with a thought that is still ending.
  std::shared_ptr<ParallelSolver> solvers_;
};

// Whether two engine states stand at the same position of the same deal.
bool SamePlayPosition(const EngineState& a, const EngineState& b);

}  // namespace vexor::shell
