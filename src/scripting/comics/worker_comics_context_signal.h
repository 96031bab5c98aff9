#pragma once

namespace Game {

class IWorker;

/// Names the worker that the next comic bubble of the level's script speaks for: the one that just finished a piece of
/// work. The scripted actions keep it as their context.
struct WorkerComicsContextSignal {
    IWorker* Worker = nullptr;
};

}  // namespace Game
