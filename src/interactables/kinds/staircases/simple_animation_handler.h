#pragma once

#include <functional>

#include "core/prelude.h"
#include "workers/ai/animation_provider.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// A worker's figure drawn by an object while the worker itself is hidden: stepping into a staircase or out of one.
/// It shows the object at rest while nothing plays, and the super figure for a worker in the super look.
class SimpleAnimationHandler final : public Component, public IAnimationProvider {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void PrePlay() override;
    /// Plays the clips once each, one after another, and calls back when the last one ends.
    void Play(std::function<void()> onEnd, const std::vector<std::string>& clips, const std::string& skin) override;
    void Stop() override;
    void Lock(bool isLocked) override { _isLocked = isLocked; }
    bool IsLocked() const override { return _isLocked; }

private:
    void ShowIdle(bool shown) const;

    Engine::FigurePlayer* _animation = nullptr;
    Engine::FigurePlayer* _animationSuper = nullptr;
    /// Shown while nothing plays.
    Engine::SceneObject* _idle = nullptr;
    Engine::FigurePlayer* _activeAnimation = nullptr;
    bool _isLocked = false;
};

/// Picks the worker's figure for a skin: the super one for the super look.
Engine::FigurePlayer* FigureForSkin(Engine::FigurePlayer* simple, Engine::FigurePlayer* super, const std::string& skin);

/// Plays those of the clips that the figure has, once each in turn, in the skin's look, and calls back when the last
/// one ends. False, with no call back, when the figure is missing or has none of them, as placeholder art may: the
/// caller then must not wait for it.
bool PlayFigureOnce(Engine::FigurePlayer* figure, Component& owner, const std::vector<std::string>& clips,
                    const std::string& skin, std::function<void()> onEnd);

}  // namespace Game
