/*
 * Matches the number of visible figures to the workers inside a building and moves the row under
 * the object of the current state. The count is read anew from the building at each enter or exit
 * signal instead of being added up, so it cannot drift.
 */
#include "interactables/feedback/worker_counter.h"

#include <algorithm>

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/feedback/worker_signals.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/state.h"
#include "map/buildings/worker_provider_building.h"

namespace Game {

void WorkerCounter::Construct() {
    _signalBus->Subscribe<Interactables::WorkerEnterSignal>(this, [this] { OnWorkerUpdated(); });
    _signalBus->Subscribe<Interactables::WorkerExitSignal>(this, [this] { OnWorkerUpdated(); });
    _signalBus->Subscribe<StateChangedSignal>(this, [this] { OnStateChanged(); });
    OnWorkerUpdated();
}

void WorkerCounter::OnWorkerUpdated() {
    for (FigurePlayer* figure : _skeletonAnimations) {
        figure->Object().SetActive(false);
    }
    const int inside = _workerBuilding ? _workerBuilding->WorkerInBuildingCount() : 0;
    // The count is clamped at both ends: -1 becomes 0 and 5 workers with 3 figures show 3. The
    // lower bound comes before the cast, as a negative number would turn into a huge `size_t`.
    const auto shown = std::min(static_cast<size_t>(std::max(inside, 0)), _skeletonAnimations.size());
    for (size_t index = 0; index < shown; ++index) {
        _skeletonAnimations[index]->Object().SetActive(true);
    }
}

void WorkerCounter::OnStateChanged() {
    // Both the building and the controller are optional; if either is missing the parent becomes
    // null, as it does when there is no current state.
    IState* state = _workerBuilding && _stateController ? _stateController->GetCurrentState() : nullptr;
    Object().SetParent(state != nullptr ? state->GetSceneObject() : nullptr, KeepPlace::World);
}

const ComponentType<WorkerCounter> workerCounterType;

}  // namespace Game
