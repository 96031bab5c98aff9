#pragma once

#include "engine/async/promise.h"

namespace Game {

class ISaveStorage;

/// Keeps the player's cloud copy of the save.
class ISaveDataPusher {
public:
    virtual ~ISaveDataPusher() = default;

    /// Sends the container as the player's cloud save. Fails at once while the backend refuses pushes.
    virtual Promise<> PushSaveData(ISaveStorage& storage) = 0;
};

}  // namespace Game
