#include <gtest/gtest.h>

#include "play/card_play.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {}  // namespace
}  // namespace vexor
