#pragma once

#include <deque>
#include <string_view>

#include "core/prelude.h"
#include "workers/ai/ai_task.h"

namespace Game {

class GameManager;
class GamePauseManager;
class IAIFacade;

/// A worker's first-in-first-out queue of AI steps, ticked every frame by the worker's container. The head is the
/// current step: it is started the first time it is the head, ticked while it is, and stopped when it reports itself
/// finished. Steps that finish at once all run in the same frame.
///
///     _aiController->Reset();
///     _aiController->PushTask(_functionTaskFactory->Create([](IAIFacade&) {}));
///
/// A step may rebuild the queue that runs it, so the queue keeps each step alive across its own calls. A sequence
/// that a running step may rebuild starts with a step that does nothing: the queue removes the head after a finished
/// tick, whichever step is the head by then.
class AIController final : public Service, public ITickable, public IDisposable {
public:
    /// Appends the step at the tail; nothing is started here.
    void PushTask(AITaskPtr task);
    /// Runs the queue for this frame. Nothing moves while the game is paused, except on the win screen and for a
    /// worker that is carried between sub-levels.
    void Tick() override;
    /// Drops every step; those that run are stopped, those that never started are dropped without a call.
    void Reset();

    /// Null when the queue is empty.
    AITaskPtr GetCurrentTask() const;
    int GetTaskCount() const;
    /// The seconds that the queued steps still expect to take; the largest float when there are none.
    float GetLastTimeCurrentTask() const;
    /// Passes the event to the head step.
    void SendEvent(std::string_view event);

    /// Drops the queue without stopping its steps: the worker's parts are going away with it.
    void Dispose() override;

private:
    bool IsHeld() const;

    std::deque<AITaskPtr> _queue;

    Inject<IAIFacade> _aiFacade;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
};

}  // namespace Game
