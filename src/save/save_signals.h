#pragma once

#include "engine/storage/storage_problem.h"

namespace Game {

class ISaveStorage;

/// A write is about to begin.
struct SaveSignal {
    ISaveStorage* CommonSaveStorage = nullptr;
    ISaveStorage* ActiveSaveStorage = nullptr;
};

/// A write has ended, kept on the device or not.
struct PostSaveSignal {
    bool IsWritten = true;
};

/// The device did not take the save. The game goes on from what it holds in memory, and the next save tries again.
struct SaveFailedSignal {
    Engine::StorageProblem Problem = Engine::StorageProblem::Failed;
};

/// Another save has replaced the local one; whoever keeps saved values reads them again.
struct SaveReloadSignal {};

struct ResetProgressSignal {};

}  // namespace Game
