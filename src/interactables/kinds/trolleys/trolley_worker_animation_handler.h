#pragma once

#include <functional>

#include "core/prelude.h"
#include "workers/ai/animation_provider.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// One seat of a trolley: it plays the figure of the worker who climbs into it or out of it, in the worker's look,
/// and shows the seat taken (its idle object) once the clip is over. A seat on the upper or lower side of the trolley
/// shifts by its offset while a worker climbs out.
class TrolleyWorkerAnimationHandler final : public Component, public IAnimationProvider {
public:
    enum class EPosition { Up, Down };

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// The seat shows empty.
    void PrePlay() override;
    /// Plays the first clip once; the others are ignored.
    void Play(std::function<void()> onEnd, const std::vector<std::string>& clips, const std::string& skin) override;
    /// Back in place, showing the seat taken.
    void Stop() override;
    void Lock(bool /*isLocked*/) override {}
    bool IsLocked() const override { return false; }
    /// The next clip is a climb in rather than out.
    void SetState(bool enter) { _isEnter = enter; }

private:
    Engine::FigurePlayer* _animation = nullptr;
    Engine::FigurePlayer* _animationSuper = nullptr;
    Engine::SceneObject* _idle = nullptr;
    EPosition _trolleyPosition = EPosition::Up;
    Vector3 _positionOffset;
    Vector3 _defaultLocalPosition;
    Engine::FigurePlayer* _activeAnimation = nullptr;
    bool _isEnter = false;
};

}  // namespace Game
