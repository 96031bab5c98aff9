#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/container/factory.h"
#include "level/vocabulary/map_entity.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// The crate of the quick resources as a map object: it drops in with the figure under its child "anim", hands over
/// 1.2 s later as it lands, and hides when its clip ends, as its twin on the canvas does.
class QuickResourcesBox final : public MapEntity {
public:
    using Callback = std::function<void()>;
    /// Makes crates on demand, as the container binds it.
    using Factory = Engine::ComponentFactory<QuickResourcesBox>;

    /// Makes crates from one template through a container, so that each gets its scope's services.
    class BoxFactory {
    public:
        BoxFactory(DiContainer& container, Asset<Template> crate) : _container(&container), _crate(std::move(crate)) {}

        QuickResourcesBox& Create() const;

    private:
        DiContainer* _container;
        Asset<Template> _crate;
    };

    void Enable(Vector3 position, Callback animCompleteCallback);
    void Disable();

private:
    Routine CallWhenLanded();

    Callback _callback;

    Inject<Engine::FigurePlayer> _boxAnimation{"anim"};
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
