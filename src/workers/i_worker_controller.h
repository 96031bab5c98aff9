#pragma once

#include <memory>

#include "level/vocabulary/resource_stack.h"

namespace Game {

class IGoalTarget;
class Task;

/// A worker's pipelines and errands: what it does with a task, and how it gets home. The facade forwards to it, and
/// each kind of worker brings a controller of its own.
class IWorkerController {
public:
    virtual ~IWorkerController() = default;

    // Tasks.
    /// Fills the worker's AI queue with the default pipeline or the target's own.
    virtual void RunTask(const std::shared_ptr<Task>& task) = 0;
    /// Seconds of work still queued; the largest float when none.
    virtual float GetLastTimeCurrentTask() const = 0;
    /// Stops the pipeline; `withCallback` lets the target know the work was interrupted.
    virtual void CancelTask(bool withCallback) = 0;

    // Errands.
    virtual void StartExitSequence(Engine::SceneObject& exitTarget, float delay) = 0;
    virtual void GoToSpawnPoint(Engine::Vector3 position) = 0;
    /// Waits, then walks home and goes inside.
    virtual void GoHomeTask(float delay) = 0;
    virtual void DragAndDrop(Engine::Vector3 position) = 0;
    /// Teleports home unless the way home is open, or always when forced.
    virtual void TeleportationToHome(bool force) = 0;
    /// Teleports home with what it carries, and hands it in.
    virtual void TeleportWhileReturningHome() = 0;
    virtual void Sad() = 0;

    // What it carries home.
    virtual bool IsContainsResources() const = 0;
    virtual bool IsContainsResources(EResourceType type) const = 0;
    /// Null while it carries nothing.
    virtual const DropResources* GetContainsResources() const = 0;
    virtual void ResetContainsResources() = 0;
    /// True while it walks home with what a task produced.
    virtual bool IsReturningHome() const = 0;
    virtual void SetResourceMultiplier(int multiplier) = 0;

    // The goal object a goal worker belongs to.
    virtual void SetGoalTarget(IGoalTarget* target) = 0;
    virtual IGoalTarget* GetGoalTarget() const = 0;
};

}  // namespace Game
