#pragma once

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

class ITaskManager;
class ITaskTarget;
class LevelTimeBoosterManager;

/// What a random source does on the spot with the two resources that never travel home: level time goes to the
/// level's timer, flying from the source, and an energy drink speeds up the worker who took it.
void GiveMetaResource(const ResourceStack& stack, Vector3 from, const ITaskTarget& source, ITaskManager& tasks,
                      LevelTimeBoosterManager& levelTime, SignalBus& signalBus);

}  // namespace Game
