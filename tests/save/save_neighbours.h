#pragma once

#include <vector>

#include "backend/save_data_pusher.h"
#include "engine/async/promise.h"
#include "engine/container/injectable.h"

namespace Game {

/// Stands in for the backend: every push waits until the test settles it.
class ScriptedPusher final : public Service, public ISaveDataPusher {
public:
    Promise<> PushSaveData(ISaveStorage& storage) override;
    void Settle(bool succeeds);

    std::vector<int> Levels;
    std::vector<Promise<>> Pending;
};

}  // namespace Game
