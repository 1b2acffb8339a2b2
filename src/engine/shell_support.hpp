#pragma once
// Small helpers the windows need on the engine state.

#include "engine/engine.hpp"

namespace vexor {

// Undoes RotateHands(k) given before the play began: the hands, the declarer and every seat
// of the play record turn back by k, so the deal is seen as it was dealt (saved, replayed or
// followed by the next deal). Cards already played stay played; the tricks of each side stay
// with that side when k is 2.
void UndoHandRotation(EngineState& e, int k);

}  // namespace vexor
