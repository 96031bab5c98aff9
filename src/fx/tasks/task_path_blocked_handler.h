#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "engine/tween/tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class FXArrowManager;
struct Path;
struct TaskCreationFailedPathBlockedSignal;

/// When the way to a tapped object is blocked, points out what blocks it: the blocker is nudged, an arrow bounces over
/// it and the path is drawn as a trail of knobs, green up to the first occupied way point and white beyond.
///
/// The blocked path runs from the target to the worker, so the walk back from its second-to-last way point finds the
/// blocker nearest the worker: the one to deal with first. The same blocker again within `RepeatSeconds` is only
/// nudged, so that repeated taps do not stack arrows.
class TaskPathBlockedHandler final : public Service, public IInitializable, public IDisposable {
public:
    using KnobPool = Engine::Pool<Engine::SpriteRenderer>;

    static constexpr float RepeatSeconds = 1.5f;
    /// The trail's knobs stand at most this far apart.
    static constexpr float KnobStep = 1;
    /// Each knob appears this much after the one before it.
    static constexpr float KnobStagger = 0.02f;
    static constexpr float KnobFadeSeconds = 0.5f;
    static constexpr float KnobHoldSeconds = 1;

    /// The first existing object attached to the way points from the second-to-last back to the first; null when
    /// none is.
    static SceneObject* FindBlocker(const Path& path);

    /// Knobs out of their pools now.
    int GetKnobCount() const { return static_cast<int>(_knobs.size()); }

    void Initialize() override;
    void Dispose() override;

private:
    void OnPathBlocked(const TaskCreationFailedPathBlockedSignal& signal);
    void ShowArrow(const SceneObject& blocker);
    void ShowKnobs(const Path& path);
    void ReturnKnob(Engine::SpriteRenderer& knob, KnobPool& pool);

    /// A knob out of its pool, and the pool it goes back to.
    struct LiveKnob {
        Engine::SpriteRenderer* Knob = nullptr;
        KnobPool* Pool = nullptr;
        Tween Fade;
    };

    Inject<SignalBus> _signalBus;
    Inject<KnobPool> _spritePool{"WhiteKnob"};
    Inject<KnobPool> _greenSpritePool{"GreenKnob"};
    Inject<FXArrowManager> _arrowManager;
    /// The blocker that got the last arrow, and the real time of that arrow.
    const SceneObject* _latestCallObject = nullptr;
    double _latestCallTime = 0;
    std::vector<LiveKnob> _knobs;
};

}  // namespace Game
