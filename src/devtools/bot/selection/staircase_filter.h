#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

/// Keeps the bot on a floor it has just reached: for 15 s of play after the shown sub-level changes, it takes no stair
/// or trolley, so that it works the new floor before it may leave it.
class StaircaseFilter final : public Service, public IBotObjectFilter {
public:
    static constexpr double StaySeconds = 15;

    int Priority = 10000;
    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;

private:
    ESubLevelType _lastLevelType = ESubLevelType::Main;
    double _lastSwitchTime = 0;
};

}  // namespace Game
