/*
 * Lets a finished interaction move the object one state on, and answers where its workers stand
 * from the current state's faces, with the object's own position as the fallback. Winning runs
 * through the remaining states in one call.
 */
#include "interactables/framework/several_worker_state_controller.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state.h"

namespace Game {
namespace {

constexpr int DefaultSpots = 3;

}  // namespace

const ComponentType<SeveralWorkerStateController> severalWorkerStateControllerType;

void SeveralWorkerStateController::ToEndState() {
    // IsLastState is also true for a state that is not interactable, so the loop may stop before
    // the end of the list. The step after it then moves on once more or, from the final state,
    // destroys the object. With three interactable states from index 0, states 0 and 1 are told
    // and the third step destroys.
    while (!IsLastState()) {
        Tell(&StateCapabilities::Win, &IWinProvider::ToEndState);
        NextState();
    }
    NextState();
}

void SeveralWorkerStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // The base call must come first, since it reports the finish to the state that was worked, and
    // this step replaces that state.
    NextState();
    UpdateBonusTargets();
}

ResourceStacks SeveralWorkerStateController::GetGiveResources() const {
    ResourceStacks all;
    ForEachFace(&StateCapabilities::Win, [&all](IWinProvider& state) {
        const ResourceStacks stacks = state.GetGiveResources();
        all.insert(all.end(), stacks.begin(), stacks.end());
    });
    return all;
}

std::vector<Vector3> SeveralWorkerStateController::GetWorkerPositions() const {
    std::vector<Vector3> positions =
        Ask(&StateCapabilities::WorkerPosition, &IWorkerPositionProvider::GetWorkerPositions);
    if (positions.empty()) {
        positions.assign(DefaultSpots, OwnPosition());
    }
    return positions;
}

Vector3 SeveralWorkerStateController::GetWorkerPosition(int number) const {
    const IWorkerPositionProvider* spots = Current().WorkerPosition;
    return spots != nullptr ? spots->GetWorkerPosition(number) : OwnPosition();
}

Vector3 SeveralWorkerStateController::GetWorkerPosition(const IWorker& worker) const {
    const IWorkerPositionProvider* spots = Current().WorkerPosition;
    return spots != nullptr ? spots->GetWorkerPosition(worker) : OwnPosition();
}

// clang-format off
int SeveralWorkerStateController::GetCurrentWorkerCount() const { return Ask(&StateCapabilities::WorkerHandler, &IWorkerHandlerProvider::GetCurrentWorkerCount, 0); }
IWorker* SeveralWorkerStateController::GetWorker() const { return Ask(&StateCapabilities::WorkerHandler, &IWorkerHandlerProvider::GetWorker); }
Vector3 SeveralWorkerStateController::GetWorkerSpawnPosition() const { return Ask(&StateCapabilities::WorkerHandler, &IWorkerHandlerProvider::GetWorkerSpawnPosition, OwnPosition()); }
// clang-format on

}  // namespace Game
