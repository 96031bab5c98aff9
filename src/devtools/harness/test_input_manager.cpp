/*
 * Simulates a pointer in two stages: the `Click` methods and `Hold` only record a position and
 * flags, and `Tick` later turns these into input signals. Within a tick the order is out, over,
 * down, up, after which the one-frame flags are cleared so that a press fires once. `FindHovered`
 * picks the object that receives them.
 */
#include "devtools/harness/test_input_manager.h"

#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "map/cameras/main_camera.h"
#include "map/input/input_proxy.h"
#include "map/input/input_signals.h"

namespace Game {

void TestInputManager::Initialize() {
    _view = _mainCamera->GetView();
}

bool TestInputManager::IsObjectAllowed(const SceneObject& object) const {
    if (_filters.empty()) {
        return true;
    }
    // The walk goes up through the parents, so a filter admits its own object and everything
    // beneath it.
    for (const SceneObject* below = &object; below != nullptr; below = below->GetParent()) {
        if (std::ranges::find(_filters, below) != _filters.end()) {
            return true;
        }
    }
    return false;
}

void TestInputManager::Click(Vector3 position) {
    _pointerPosition = position;
    _isPointerDownOneFrame = true;
    _isPointerUpOneFrame = true;
}

RoutineHandle TestInputManager::Click(float length, Vector3 position) {
    return _asyncManager->StartRoutine(Hold(length, position));
}

Routine TestInputManager::Hold(float length, Vector3 position) {
    _pointerPosition = position;
    _isPointerDown = true;
    _isPointerDownOneFrame = true;
    // A length of 0.5 with frames of 0.25 waits two frames before the release. A length of 0 skips
    // the loop, so the down and up flags are both set for the same tick.
    while (length > 0) {
        length -= Time::Delta();
        co_await NextFrame{};
    }
    _isPointerUpOneFrame = true;
    _isPointerDown = false;
}

void TestInputManager::Tick() {
    SceneObject* hovered = FindHovered();
    // The hover is updated before the press is fired, so a click at a new place first leaves the
    // old object and enters the new one, then presses it.
    if (hovered != _activeObject.Get()) {
        if (SceneObject* old = _activeObject.Get()) {
            _signalBus->Fire(InputOutSignal{old});
        }
        _activeObject = hovered;
        if (hovered != nullptr) {
            _signalBus->Fire(InputOverSignal{hovered});
        }
    }
    if (_isPointerDownOneFrame) {
        _signalBus->Fire(InputDownSignal{_activeObject.Get(), false});
    }
    if (_isPointerUpOneFrame) {
        _signalBus->Fire(InputUpSignal{_activeObject.Get()});
    }
    _isPointerDownOneFrame = false;
    _isPointerUpOneFrame = false;
}

SceneObject* TestInputManager::FindHovered() const {
    // Interface under the pointer covers the map: nothing counts as hovered, and a press there
    // fires with a null target.
    if (_view != nullptr && Ui::Raycast(_view->WorldToScreen(_pointerPosition)) != nullptr) {
        return nullptr;
    }
    const std::vector<Collider*> hits = Physics::OverlapPoint({_pointerPosition.X, _pointerPosition.Y});
    if (hits.empty()) {
        return nullptr;
    }
    SceneObject& hit = hits.front()->Object();
    // A proxy hands the pointer on to its target. Without a proxy, or with one whose target is
    // unset, the collider's own object is used.
    const auto* proxy = hit.GetComponent<InputProxy>();
    return proxy && proxy->Target ? proxy->Target : &hit;
}

}  // namespace Game
