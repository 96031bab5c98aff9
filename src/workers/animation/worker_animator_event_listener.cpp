/*
 * Turns raw clip events into named ones and hands them up from the figures to the view. At start a
 * listener hooks the animator on its own object and puts a listener on each object below that
 * carries one. A figure's event is translated in OnClipEvent and then reaches the view through
 * OnChildEvent. Both ways end in OnAnimatorEvent, which drops the event unless a renderer is
 * enabled.
 */
#include "workers/animation/worker_animator_event_listener.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {
namespace {

// Matched as whole names: "hit_6" becomes "hit", while "hit_7" would pass unchanged.
constexpr std::array<std::string_view, 16> HitNames{
    "hit",  "hit_0",  "hit_1",          "hit_2",   "hit_3",  "hit_4", "hit_5",  "hit_6",
    "gath", "gather", "throw_lifebuoy", "verevka", "hammer", "axe",   "dubina", "key",
};

}  // namespace

std::string WorkerAnimatorEventListener::Translate(std::string_view clipEvent) {
    const bool isHit = std::ranges::find(HitNames, clipEvent) != HitNames.end();
    return std::string(isHit ? Hit : clipEvent);
}

void WorkerAnimatorEventListener::OnStart() {
    _renderer = Object().GetComponentsInChildren<Renderer>(Inactive::Include);
    for (Animator* animator : Object().GetComponentsInChildren<Animator>(Inactive::Include)) {
        if (&animator->Object() == &Object()) {
            animator->OnEvent.Add(this, &WorkerAnimatorEventListener::OnClipEvent);
            // Going on to the lines below would subscribe this listener to itself, and its first
            // event would then raise itself without end.
            continue;
        }
        auto& child = animator->Object().GetOrAddComponent<WorkerAnimatorEventListener>();
        child.AnimationEvent.Add(this, &WorkerAnimatorEventListener::OnChildEvent);
    }
}

void WorkerAnimatorEventListener::OnClipEvent(const std::string& name) {
    OnAnimatorEvent(Translate(name));
}

void WorkerAnimatorEventListener::OnChildEvent(WorkerAnimatorEventListener* child, const std::string& name) {
    if (child->Object().IsActiveInHierarchy()) {
        OnAnimatorEvent(name);
    }
}

void WorkerAnimatorEventListener::OnAnimatorEvent(const std::string& name) {
    if (IsShown()) {
        AnimationEvent.Invoke(this, name);
    }
}

bool WorkerAnimatorEventListener::IsShown() const {
    // The list is gathered once at start; when it is empty the answer is false and nothing is
    // raised.
    return std::ranges::any_of(_renderer, [](const Renderer* renderer) { return renderer->IsEnabled(); });
}

const ComponentType<WorkerAnimatorEventListener> workerAnimatorEventListenerType;

}  // namespace Game
