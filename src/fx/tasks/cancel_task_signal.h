#pragma once

namespace Game {

class IWorker;

/// The worker's task was taken back from it; its cancel effect plays over it.
struct CancelTaskSignal {
    IWorker* Worker = nullptr;
};

}  // namespace Game
