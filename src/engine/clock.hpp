#pragma once
// The millisecond tick count: the first deal number, completing user deals, time budgets.
// Tests install their own source so nothing depends on the real time.

#include <cstdint>

namespace vexor {

using TickSource = std::uint32_t (*)();

std::uint32_t TickCount();
// Installs a replacement tick source (nullptr restores the steady clock).
void SetTickSource(TickSource source);

}  // namespace vexor
