#pragma once

#include "interactables/framework/handlers/input_handler.h"

namespace Game {

/// The tap of the fairground strength tester: the first tap sends a worker; while the worker waits at the tester, each
/// tap tells it to strike; at any other time a tap after the first moments takes the task back.
class HighStrikerInputHandler final : public InputHandler {
public:
    /// A tap this soon after the task was made is still the one that made it.
    static constexpr double CancelAfterSeconds = 0.4;

protected:
    void OnInputDown(SceneObject* target, bool isPriority) override;

private:
    /// Play or the wait for the first tap; paused, only the hammer. The object's own input switch does not count.
    bool IsPlayingNow() const;
    void HandleExistingTask();
};

}  // namespace Game
