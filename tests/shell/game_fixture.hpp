#pragma once
// The scripted GameAsker of the session tests, for the window tests of games deal after deal.

#include "../session/scripted_answers.hpp"

namespace vexor::shell::testing {

using vexor::testing::ScriptedGameAsker;

}  // namespace vexor::shell::testing
