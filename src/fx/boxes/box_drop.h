#pragma once

#include <functional>

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// What the crate of the quick resources does as it drops, on the canvas and on the map alike: its clip plays once
/// from the start, the landing routine runs on the crate itself, the bonus sounds, and `onClipEnd` runs when the clip
/// has played through.
namespace BoxDrop {

void Start(Component& crate, Engine::FigurePlayer& animation, Routine whenLanded, SignalBus& signalBus,
           std::function<void()> onClipEnd);

}  // namespace BoxDrop

}  // namespace Game
