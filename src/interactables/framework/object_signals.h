#pragma once

#include "meta/boosters/booster_type.h"

namespace Engine {
class SceneObject;
}

// The signals of one level object, declared in its own container: they stay on the object's bus and never reach the
// level. The object fires level-wide signals on the same bus, and those pass up to the scene's.

namespace Game {

/// The object's current state changed, or the object started.
struct StateChangedSignal {};

/// The object finished an interaction.
struct InteractionFinishedSignal {};

/// The availability handler recombined its flags.
struct AviabilityChangedSignal {};

/// The object's way to its workers' home opened (`Flag` true) or closed.
struct PathAviabilityChangedSignal {
    bool Flag = false;
};

/// The stock now covers the object's cost (`Flag` true), or no longer does.
struct ResourcesAviabilityChangedSignal {
    bool Flag = false;
};

/// The fog of war uncovered the object (`SignalState` true) or covered it.
struct LightChangedSignal {
    bool SignalState = false;
};

/// A state of the object accepted a staged booster.
struct AppliedBoosterSignal {
    Game::BoosterType BoosterType = Game::BoosterType::None;
};

/// The object attached itself to the map after the level began.
struct LateCreatedSignal {};

/// A controller that accumulates a queue changed state.
struct AdditionalUpdateSignal {};

/// A production building's phase came to its end; `State` is the object of the state that ended it, so that the
/// building moves on only for its current state.
struct ProductionBuilding_ProductionFinishedSignal {
    Engine::SceneObject* State = nullptr;
};
struct ProductionBuilding_PostProductionFinishedSignal {
    Engine::SceneObject* State = nullptr;
};

}  // namespace Game
