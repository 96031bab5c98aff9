#pragma once

// The goals' signals of workers walking home, on the level scene's bus. The goal installer declares them; worker
// pipelines and citizens fire them. A level whose goal is to bring citizens home ends its countdown on them.

namespace Game {

class IWorker;

/// A worker set out for home.
struct WorkerMovingToHomeSignal {
    IWorker* Worker = nullptr;
};

/// A worker arrived home.
struct WorkerMovedToHomeSignal {
    IWorker* Worker = nullptr;
};

}  // namespace Game
