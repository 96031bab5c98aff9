/*
 * Divides a map into sub-levels by height and shows one of them at a time. Register files each
 * level object under the sub-level its position falls in; SetSubLevel then walks that registry,
 * switches the objects on or off, moves the cameras and fires SubLevelChangedSignal. The
 * announcement of the BoosterApplying state brings the view back to the main sub-level. The
 * registry holds bare pointers, so a controller has to be unregistered before it is destroyed.
 */
#include "level/sublevels/sub_level_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "level/vocabulary/map_entity.h"
#include "map/cameras/i_camera_manager.h"

namespace Game {

namespace {

constexpr float ScreenHeight = 18;
/// The main sub-level reaches half a screen down.
constexpr float MainBottom = -ScreenHeight / 2;
constexpr float CameraDepth = -10000;

}  // namespace

ESubLevelType SubLevelManager::GetSubLevelTypeForObject(float /*x*/, float y) {
    // Steps down one screen at a time while y lies below the bottom edge, and relies on the enum
    // counting downwards from 0. For y = -30 the edges -9 and -27 are passed and -45 is not, so
    // the index is 2; y = -9 stays at 0. The cap files whatever lies deeper under SubDown5.
    int index = 0;
    for (float bottom = MainBottom; y < bottom && index < static_cast<int>(ESubLevelType::SubDown5);
         bottom -= ScreenHeight) {
        ++index;
    }
    return static_cast<ESubLevelType>(index);
}

Vector2 SubLevelManager::GetCameraPosition(ESubLevelType type) {
    const int index = static_cast<int>(type);
    // Values outside the range below the main sub-level get the main camera position. Index 2
    // gives y = -36, the middle of the band from -27 to -45 that GetSubLevelTypeForObject assigns
    // to it.
    const bool isBelowMain =
        index >= static_cast<int>(ESubLevelType::SubDown0) && index <= static_cast<int>(ESubLevelType::SubDown5);
    return {0, isBelowMain ? -ScreenHeight * static_cast<float>(index) : 0};
}

Vector3 SubLevelManager::GetCameraPositionStatic(ESubLevelType type) {
    return {0, GetCameraPosition(type).Y, CameraDepth};
}

std::optional<ESubLevelType> SubLevelManager::GetGoalSubLevel(const IGoal& goal) {
    std::optional<ESubLevelType> found;
    for (const IGoalTarget* target : goal.GetAliveGoalTargets()) {
        const auto* entity = dynamic_cast<const MapEntity*>(target);
        // One target that is no map entity, or one on a different sub-level from those before it,
        // settles the answer, so the rest need not be looked at.
        if (entity == nullptr || (found && *found != entity->GetInitSubLevelType())) {
            return std::nullopt;
        }
        found = entity->GetInitSubLevelType();
    }
    // Still empty when the goal has no target left alive, so callers cannot tell that case from a
    // split goal.
    return found;
}

void SubLevelManager::Initialize() {
    _signalBus->Subscribe(this, &SubLevelManager::OnGameStateStartChange);
}

void SubLevelManager::Dispose() {
    _signalBus->Unsubscribe(this, &SubLevelManager::OnGameStateStartChange);
    _registry.clear();
}

void SubLevelManager::SetSubLevel(ESubLevelType type) {
    for (const auto& [controller, subLevel] : _registry) {
        // Marked controllers are left exactly as they are: neither hidden elsewhere nor switched
        // on when their own sub-level is shown.
        if (controller->IsIgnoreDeactiveOnSubLevel) {
            continue;
        }
        // An object that a goal counts is spared the hiding but is not switched on either; if it
        // was inactive, it stays so until its own sub-level is shown.
        if (subLevel == type) {
            controller->Object().SetActive(true);
        } else if (!IsCountedByAGoal(*controller)) {
            controller->Object().SetActive(false);
        }
    }
    // Stored before the cameras move and the signal fires, so a subscriber that calls
    // GetSubLevelType gets the new value. There is no early exit for an unchanged type: calling
    // again with the same one applies it anew to objects registered since.
    _subLevelType = type;
    if (_cameraManager) {
        _cameraManager->SetCameraPosition(GetCameraPosition(type));
    }
    _signalBus->Fire(SubLevelChangedSignal{type});
}

bool SubLevelManager::IsCountedByAGoal(const StateController& controller) const {
    // The goal manager is an optional dependency; without it no object is spared.
    if (!_goalManager) {
        return false;
    }
    const std::string tag = controller.GetGoalTag();
    return std::ranges::any_of(_goalManager->GetAllGoals(), [&tag](const IGoal* goal) { return goal->GetId() == tag; });
}

// The sub-level is fixed at this call, and later movement does not change it until the object
// registers again. A repeated call updates the entry in place, so the object keeps its rank in
// GetObjectsOn and is never listed twice. At y = -20 it is filed under index 1. Nothing is shown
// or hidden here; that waits for the next SetSubLevel.
void SubLevelManager::Register(StateController& controller) {
    const Vector3 position = controller.Object().GetPosition();
    const ESubLevelType subLevel = GetSubLevelTypeForObject(position.X, position.Y);
    const auto found = std::ranges::find(_registry, &controller, &std::pair<StateController*, ESubLevelType>::first);
    if (found != _registry.end()) {
        found->second = subLevel;
    } else {
        _registry.emplace_back(&controller, subLevel);
    }
}

// False for an empty registry, so the answer means something only after the level objects have
// registered.
bool SubLevelManager::HasSeveralSubLevels() const {
    return std::ranges::any_of(_registry, [](const auto& entry) { return entry.second != ESubLevelType::Main; });
}

std::vector<StateController*> SubLevelManager::GetObjectsOn(ESubLevelType type) const {
    std::vector<StateController*> objects;
    for (const auto& [controller, subLevel] : _registry) {
        if (subLevel == type) {
            objects.push_back(controller);
        }
    }
    return objects;
}

// Compares addresses only. A controller that was never registered is passed over without effect,
// and the others keep their order.
void SubLevelManager::Unregister(const StateController& controller) {
    std::erase_if(_registry, [&controller](const auto& entry) { return entry.first == &controller; });
}

// The boosters' state may move on from inside its own start, and the change that follows then names only the next
// state, so the level start is taken from the switch's announcement.
void SubLevelManager::OnGameStateStartChange(const GameStateStartChangeSignal& signal) {
    if (signal.NewGameState == GameState::BoosterApplying) {
        SetSubLevel(ESubLevelType::Main);
    }
}

}  // namespace Game
