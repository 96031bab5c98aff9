#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class ILightSystem;
class IStateController;

/// Tells the object whether its current state stands in the light, each time the fog of war changes.
class LightHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnLightSystemUpdated();

    Inject<ILightSystem> _lightSystem;
    Inject<SignalBus> _signalBus;
    Inject<IStateController> _stateController;
};

}  // namespace Game
