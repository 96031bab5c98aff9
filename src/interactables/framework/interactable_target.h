#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Game {

class AIController;
class IAIFacade;
class Task;

/// What workers do to a level object. The object's controller forwards each call to its current state. Called by the
/// AI steps of the workers, by the tap handler for objects worked by the tap alone, by homes and by the hammer bonus.
class IInteractableTarget {
public:
    virtual ~IInteractableTarget() = default;

    // The work.
    /// The work begins; the object may start its effects and sounds.
    virtual void OnInteractionStarted() = 0;
    /// One stroke of the work, named by an animation event; feedback only.
    virtual void OnInteractionProcessed(std::string_view event) = 0;
    /// The work is complete: the object gives its result and, in most kinds, moves on to its next state.
    virtual void OnInteractionFinished(int multiplier) = 0;
    /// The work stopped before its end; it gives nothing.
    virtual void OnInteractionCancelled() = 0;

    // Whether it can be worked.
    /// Not in the fog of war.
    virtual bool IsLightAvailable() const = 0;
    /// The current state takes taps and tasks.
    virtual bool IsInteractable() const = 0;
    /// Resources, path and light all hold, and it is not frozen.
    virtual bool IsAvailable() const = 0;
    virtual bool IsAvailableForDeadlockManager() const = 0;
    /// Interactable, or busy with work that will still change it.
    virtual bool IsInteractableOrWorking() const = 0;
    virtual bool IsInteractableOrWorkingForDeadlockManager() const = 0;
    /// Null once the object is destroyed.
    virtual Engine::SceneObject* GetSceneObject() const = 0;

    // Pipelines of its own. `isPrimaryMode` is true for the task's first worker only. An object that answers true to
    // a question must build the steps of the matching call.
    /// It builds the worker's steps for a task in place of the default pipeline.
    virtual bool IsProvideCustomPipeline() const = 0;
    virtual void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                         bool isPrimaryMode) = 0;
    /// It builds the trip after the work in place of the walk home.
    virtual bool IsProvideCustomPostPipeline() const = 0;
    virtual void ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                             bool isPrimaryMode) = 0;
};

}  // namespace Game
