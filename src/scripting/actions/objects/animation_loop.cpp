/*
 * Fires an AnimationLoopSignal, which carries no data, on the container's bus on entry and
 * finishes. Before SetOption or after Dispose the bus is null and nothing is fired.
 */
#include "scripting/actions/objects/animation_loop.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

namespace {

const GraphActionType<AnimationLoop> animationLoopType;

}  // namespace

void AnimationLoop::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void AnimationLoop::Dispose() {
    _signalBus = nullptr;
}

void AnimationLoop::OnEnter() {
    if (_signalBus) {
        _signalBus->Fire(AnimationLoopSignal{});
    }
    Finish();
}

}  // namespace Game
