/*
 * Reacts to a blocked path in steps: `FindBlocker` picks the object in the way, that object is
 * notified, and then, unless this repeats a recent call, the arrow and the trail of knobs are
 * shown. Each knob lives on its own tween, which ends by handing it back through `ReturnKnob`.
 * `_knobs` lists those still out, with their tweens and pools, so that `Dispose` can end them
 * early.
 */
#include "fx/tasks/task_path_blocked_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/arrow/fx_arrow_manager.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

/// The arrow stands this far over the blocker's task marker.
const Vector3 ArrowOverMarker{0, 1, 0};

}  // namespace

void TaskPathBlockedHandler::Initialize() {
    _signalBus->Subscribe(this, &TaskPathBlockedHandler::OnPathBlocked);
}

void TaskPathBlockedHandler::Dispose() {
    _signalBus->Unsubscribe(this, &TaskPathBlockedHandler::OnPathBlocked);
    for (const LiveKnob& live : std::exchange(_knobs, {})) {
        // The tween is killed before its knob goes back, as its completion would otherwise return
        // the knob a second time.
        live.Fade.Kill();
        live.Pool->Despawn(*live.Knob);
    }
    _spritePool->Clear();
    _greenSpritePool->Clear();
}

SceneObject* TaskPathBlockedHandler::FindBlocker(const Path& path) {
    // With five way points the search visits indices 3, 2, 1 and 0. The size is made signed before
    // 2 is taken off, so paths of no points or one start below zero and skip the loop, where an
    // unsigned size would wrap round.
    const std::vector<WayPoint*>& points = path.WayPoints;
    // The last way point is the worker's own; a path of one point has nothing between.
    for (int index = static_cast<int>(points.size()) - 2; index >= 0; --index) {
        const std::vector<SceneObject*>& attached = points[index]->GetSceneObjects();
        // Entries may be null or already destroyed; a way point with only such entries counts as
        // free and the search moves on.
        const auto existing =
            std::ranges::find_if(attached, [](const SceneObject* object) { return object && !object->IsDestroyed(); });
        if (existing != attached.end()) {
            return *existing;
        }
    }
    return nullptr;
}

void TaskPathBlockedHandler::OnPathBlocked(const TaskCreationFailedPathBlockedSignal& signal) {
    if (!signal.Path) {
        return;
    }
    SceneObject* blocker = FindBlocker(*signal.Path);
    if (blocker == nullptr) {
        return;
    }
    if (auto* notify = blocker->GetComponent<IPlayerNotifyController>()) {
        notify->NotifyPathBlocked();
    }
    const double now = Time::Real();
    // The time runs from the last arrow, and a repeat does not renew it: taps on one blocker at 0,
    // 1 and 2 seconds give an arrow, only a nudge, and an arrow again. A different blocker is
    // shown at once. The stored pointer is only compared, never followed, so it does not matter if
    // that object is gone.
    if (blocker == _latestCallObject && now - _latestCallTime <= RepeatSeconds) {
        return;
    }
    ShowArrow(*blocker);
    ShowKnobs(*signal.Path);
    _latestCallTime = now;
    _latestCallObject = blocker;
}

void TaskPathBlockedHandler::ShowArrow(const SceneObject& blocker) {
    // A blocker without a marker position gets the arrow at its own position, without the offset.
    if (const auto* provider = blocker.GetComponent<ITaskMarkerPositionProvider>()) {
        _arrowManager->Show(provider->GetTaskMarkerPosition() + ArrowOverMarker);
    } else {
        _arrowManager->Show(blocker.GetPosition());
    }
}

void TaskPathBlockedHandler::ShowKnobs(const Path& path) {
    const std::vector<PathStep> steps = path.GetSteppedPathFull(KnobStep);
    // The last step gets no knob, so six steps make five. Adding 1 to the index, rather than
    // taking 1 from the size, also keeps an empty list from wrapping round.
    for (size_t index = 0; index + 1 < steps.size(); ++index) {
        KnobPool& pool = steps[index].Type == EPathStepType::Green ? *_greenSpritePool : *_spritePool;
        SpriteRenderer& knob = pool.Spawn();
        knob.Object().SetPosition(steps[index].Position);
        // Starts transparent, so the knob stays unseen while it waits for its turn.
        knob.SetColor(Color::White().WithAlpha(0));
        // The knob at index 3 waits 0.06 seconds, fades in for 0.5, holds for 1 and fades out for
        // 0.5, so it goes back after 2.06 seconds.
        const Tween fade = Tweens::Sequence(this)
                               .AppendInterval(static_cast<float>(index) * KnobStagger)
                               .Append(Tweens::Fade(this, &knob, 1, KnobFadeSeconds))
                               .AppendInterval(KnobHoldSeconds)
                               .Append(Tweens::Fade(this, &knob, 0, KnobFadeSeconds))
                               .OnComplete([this, &knob, &pool] { ReturnKnob(knob, pool); });
        _knobs.push_back({&knob, &pool, fade});
    }
}

void TaskPathBlockedHandler::ReturnKnob(SpriteRenderer& knob, KnobPool& pool) {
    // Taken off the list before it goes back, so `Dispose` cannot return it again.
    std::erase_if(_knobs, [&](const LiveKnob& live) { return live.Knob == &knob; });
    pool.Despawn(knob);
}

}  // namespace Game
