#include "play/solver/solver.hpp"

namespace vexor {
ParResult CalcPar(const DoubleDummyTable&, Seat, Vulnerability) { return {}; }
}  // namespace vexor
