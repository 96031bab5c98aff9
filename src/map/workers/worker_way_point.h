#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

class IPathGraph;
class IWorker;

// Where workers and objects stand on the way-point graph, as the task queue and the worker choice measure ways. A
// negative index means off the graph.

/// The way point the worker's walk last reached, when it has one on the graph; else the way point nearest it.
int GetWorkerWayPointIndex(const IPathGraph& graph, const IWorker& worker);

/// The way point that the object stands at; -1 for none, or for an object that is gone.
int GetObjectWayPointIndex(const IPathGraph& graph, const Engine::SceneObject* object);

/// The worker walks, or waits, on a task.
bool IsWorkerBusy(const IWorker& worker);

/// A staircase or trolley carries the worker between sub-levels.
bool IsWorkerBetweenSubLevels(const IWorker& worker);

/// The worker carries the energy drink's speed-up.
bool HasEnergyDrink(const IWorker& worker);

}  // namespace Game
