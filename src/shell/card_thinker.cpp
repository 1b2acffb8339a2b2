/*
 * Runs one card search at a time on a worker thread. Start copies the state and launches the
 * thread, done_ tells that the answer may be read, and TakeResult joins the thread and hands the
 * answer over if the position still matches. Cancel raises a flag that the copy's clock reads,
 * then waits for the thread to end. The computer player given to Start is held by reference and
 * must outlive the thought.
 */
#include "shell/card_thinker.hpp"

#include "engine/clock.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor::shell {

namespace {

// A stopped thought reads a time this far ahead, so every budget and deadline has passed.
constexpr std::uint32_t kStoppedClockAheadMs = 100000000;

}  // namespace

bool SamePlayPosition(const EngineState& a, const EngineState& b) {
  if (a.dealNumber != b.dealNumber || a.dealt != b.dealt ||
      !(a.auction.contract == b.auction.contract))
    return false;
  const int cards = a.play.cardsPlayed();
  if (cards != b.play.cardsPlayed() || a.play.seatToPlay != b.play.seatToPlay) return false;
  // Card i is number i % 4 of trick i / 4: the sixth card, i = 5, is played[1][1].
  for (int i = 0; i < cards; ++i) {
    if (!(a.play.played[i / 4][i % 4] == b.play.played[i / 4][i % 4])) return false;
  }
  return true;
}

CardThinker::CardThinker() = default;

CardThinker::~CardThinker() { Cancel(); }

void CardThinker::Start(const EngineState& e, ComputerPlayer& computer) {
  if (IsThinkingAbout(e)) return;
  Cancel();
  const bool firstThought = !solvers_;
  if (firstThought) solvers_ = std::make_shared<ParallelSolver>();
  copy_ = e;
  copy_.searchSolvers = solvers_;
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  cancelled_ = cancelled;
  // The clock holds the flag itself and each thought gets a new one, so a later Start cannot bring
  // a stopped thought back to normal time.
  copy_.clock = [cancelled] {
    const std::uint32_t now = TickCount();
    return cancelled->load() ? now + kStoppedClockAheadMs : now;
  };
  answer_.reset();
  done_ = false;
  started_ = true;
  worker_ = std::thread([this, &computer, firstThought] {
    // The solvers' tables take their full size once, off the window thread and before the
    // first thought's clock starts, so that no search waits for a table to grow.
    if (firstThought) copy_.searchSolvers->reserveTables();
    answer_ = computer.ChooseCard(copy_);
    // Pairs with the acquire loads: a reader that sees true also sees the finished answer_ and
    // copy_.
    done_.store(true, std::memory_order_release);
  });
}

bool CardThinker::IsThinkingAbout(const EngineState& e) const {
  return started_ && !cancelled_->load() && SamePlayPosition(copy_, e);
}

bool CardThinker::HasResultFor(const EngineState& e) const {
  return started_ && done_.load(std::memory_order_acquire) && !cancelled_->load() &&
         SamePlayPosition(copy_, e);
}

std::optional<std::optional<Card>> CardThinker::TakeResult(EngineState& e) {
  if (!started_ || !done_.load(std::memory_order_acquire)) return std::nullopt;
  Join();
  started_ = false;
  if (cancelled_->load() || !SamePlayPosition(copy_, e)) return std::nullopt;
  if (copy_.cachedCard) {
    e.cachedCard = copy_.cachedCard;
    e.trickPlan = copy_.trickPlan;
  }
  // An empty answer_ still comes back inside a full outer optional: ready, but no card.
  return answer_;
}

void CardThinker::Cancel() {
  if (cancelled_) cancelled_->store(true);
  Join();
  started_ = false;
}

void CardThinker::Wait() { Join(); }

void CardThinker::Join() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace vexor::shell
