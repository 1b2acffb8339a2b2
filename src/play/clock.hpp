#pragma once
// A time budget read from the position's clock. The search is bounded by one; a missing
// clock counts as a budget already spent, so nothing can run without an end.

#include <cstdint>

#include "play/position.hpp"

namespace vexor {

class TimeBudget {
 public:
  TimeBudget(PlayClock clock, std::uint32_t budgetMs)
      : clock_(std::move(clock)), budget_(budgetMs), start_(clock_ ? clock_() : 0) {}

  std::uint32_t elapsed() const { return clock_ ? clock_() - start_ : budget_; }
  bool expired() const { return elapsed() >= budget_; }
  std::uint32_t remaining() const { return expired() ? 0 : budget_ - elapsed(); }

 private:
  PlayClock clock_;
  std::uint32_t budget_;
  std::uint32_t start_;
};

}  // namespace vexor
