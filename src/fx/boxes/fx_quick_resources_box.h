#pragma once

#include <functional>

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// The crate of the quick resources on the level canvas: it drops in with its figure's clip, and 1.2 s later, as it
/// lands, hands over to whoever flies the resources out of it. It hides when its clip ends.
class FXQuickResourcesBox final : public Component {
public:
    using Callback = std::function<void()>;

    /// When the crate has landed; its clip must last at least as long, since the wait ends with the crate.
    static constexpr float LandingTime = 1.2f;

    void Enable(Vector3 position, Callback animCompleteCallback);
    void Disable();

    void Construct() override;

private:
    Routine CallWhenLanded();

    Engine::FigurePlayer* _boxAnimation = nullptr;
    Callback _callback;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
