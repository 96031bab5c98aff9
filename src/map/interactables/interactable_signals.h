#pragma once

#include "level/vocabulary/resource_stack.h"

// The level-wide signals of level objects, declared with the interactable registry on the level scene's bus. A level
// object fires them on its own bus, and they pass up to the scene's.

namespace Engine {
class SceneObject;
}

namespace Game {

class IInteractableTarget;
class StateController;
class TapableSwitchableState;
class WayPoint;

/// A worker home started, or was upgraded to this level.
struct BaseBuildingUpgrade {
    int State = 0;
};

/// A level object removed itself.
struct InteractableDestroyedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

/// A level object initialised.
struct InteractableCreatedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

/// A level object left its way point, or advanced its state.
struct InteractableDeattachedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

/// The objects at a way point froze (`Flag` true) or thawed. `Ice` is the object that froze them, which takes no part
/// in its own freezing.
struct FrozenStateChangedSignal {
    WayPoint* Point = nullptr;
    bool Flag = false;
    const Engine::SceneObject* Ice = nullptr;
};

struct FarmTruckStateChangedSignal {
    bool IsTruckFull = false;
};

struct CheckFreeTruckSignal {};

struct WoodpileStateChangedSignal {
    bool IsWoodpileFull = false;
};

struct CheckFreeWoodpileSignal {};

enum class ETruckType { Corn, Bread };

struct TruckStateChangedSignal {
    ETruckType TruckType = ETruckType::Corn;
    bool TruckIsFull = false;
};

/// The first droppable object of the level registered; fired once a level.
struct DroppableTargetCreatedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

struct IncubatorResetSignal {};

/// Scripts restart the animated decorations together.
struct AnimationLoopSignal {};

/// A flying object has landed.
struct FlyingStateControllerMoveCompleteSignal {
    Game::StateController* StateController = nullptr;
};

/// A level object changed its current state; the level-wide twin of the object's own `StateChangedSignal`.
struct StateChangedGlobalSignal {
    StateController* Controller = nullptr;
};

/// A dial was reset to its neutral face (`Repaired` true), or a tap turned it to another face.
struct TapableSwitchableChangedSignal {
    TapableSwitchableState* Tapable = nullptr;
    bool Repaired = false;
};

/// An enemy object and the object that spawned it.
struct SpawnedEnemyData {
    IInteractableTarget* Enemy = nullptr;
    IInteractableTarget* Spawner = nullptr;
};

struct SpawnEnemySignal {
    SpawnedEnemyData EnemyData;
};

/// A random source's drop was collected.
struct DroppedResourcesCollectedSignal {
    IInteractableTarget* Spawner = nullptr;
    ResourceStack DroppedResource;
};

/// A level object finished an interaction; the level-wide twin of the object's own `InteractionFinishedSignal`.
struct InteractionFinishedGlobalSignal {
    Game::StateController* StateController = nullptr;
};

}  // namespace Game
