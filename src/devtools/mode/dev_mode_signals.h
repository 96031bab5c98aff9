#pragma once

#include <any>
#include <optional>
#include <vector>

namespace Game {

/// What a developer tool asks of the game. The numbers are designer data: never reorder.
enum class ECommand {
    Win,
    Lost,
    Bonuses,
    Restart,
    RestoreChests,
    RescheduleNotifications,
    Autoplay,
    AutoplayLoopLevel,
    AutoplayRestart,
    HideUI,
    NextLevel,
    AddFood,
    AddMaterials,
    ShowButtonBounds,  ///< Nothing answers it.
    AutoReset,         ///< Nothing answers it.
    SpeedUp,
    UberDevHammer,  ///< Nothing answers it: the hammer listens to input itself.
};

/// Developer mode was switched on or off.
struct DevModeChangedSignal {
    bool Flag = false;
};

/// A command button sends itself, a `SceneObject*`, as the only argument.
struct DevModeCommandSignal {
    ECommand Command = ECommand::Win;
    std::optional<std::vector<std::any>> Args;
};

}  // namespace Game
