/*
 * Serves milliseconds through a replaceable function pointer, which falls back to the steady clock
 * and so is never null.
 */
#include "engine/clock.hpp"

#include <chrono>

namespace vexor {

namespace {
std::uint32_t SteadyTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // Cut to 32 bits, the count wraps about every 49.7 days.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
TickSource g_tickSource = &SteadyTicks;
}  // namespace

std::uint32_t TickCount() { return g_tickSource(); }
void SetTickSource(TickSource source) { g_tickSource = source ? source : &SteadyTicks; }

}  // namespace vexor
