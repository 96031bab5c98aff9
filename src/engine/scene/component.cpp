/*
 * Turns a component's flags into its life callbacks. Refresh compares what should run with what is
 * running and fires the difference, so a setter changes its flag and calls it. Remove goes through
 * the same path before it detaches the component.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/base/guarded.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Remove() {
    if (!_isDying) {
        BeginDestruction();
        NotifyDestruction();
        EndLife();
        _object->Detach(*this);
    }
}

bool Component::CanHostRoutines() const {
    return _object && _object->IsActiveInHierarchy();
}

bool Component::IsPresent() const {
    return _isAwake && !_isDying && _object->IsActiveInHierarchy();
}

void Component::CreateIfDue() {
    // The flag is set before the callback, so a Refresh from within OnCreate cannot create twice.
    if (IsPresent() && !std::exchange(_isCreated, true)) {
        Guarded([this] { OnCreate(); });
    }
}

void Component::Refresh() {
    CreateIfDue();
    const bool shouldRun = _isEnabled && IsPresent();
    // Stored before the callbacks, so one that calls SetEnabled is compared with the new state.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        World::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::BeginDestruction() {
    _isDying = true;
    Refresh();
}

void Component::NotifyDestruction() {
    if (std::exchange(_isCreated, false)) {
        Guarded([this] { OnDestroy(); });
    }
}

}  // namespace Engine
