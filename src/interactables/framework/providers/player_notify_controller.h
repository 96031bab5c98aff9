#pragma once

#include "interactables/framework/task_failed_reason.h"

namespace Game {

struct HighlightSettings;

/// The small nudges by which a level object draws the player's eye: a jump, a punch of light, a turn.
class IPlayerNotifyController {
public:
    virtual ~IPlayerNotifyController() = default;

    /// A task was made on it.
    virtual void NotifyStartTask() = 0;
    virtual void NotifyPathBlocked() = 0;
    /// A tap on it made no task, for the reason.
    virtual void NotifyFailedTask(ETaskFailedReason reason) = 0;
    /// It could provide what another object lacks; `softMode` leaves out the turn.
    virtual void NotifyCanProvideResources(bool softMode) = 0;
    virtual void NotifyHighlightGoal() = 0;
    virtual void NotifyHighlightEntity() = 0;
    /// Null when it never highlights itself when idle.
    virtual const HighlightSettings* GetHighlightSettings() const = 0;
};

}  // namespace Game
