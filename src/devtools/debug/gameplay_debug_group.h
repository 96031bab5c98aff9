#pragma once

#include "devtools/debug/common_debug_group.h"

namespace Game {

enum class ECommand;

/// The level's cheats, shown from the level's start until the menu comes back.
class GameplayDebugGroup final : public CommonDebugGroup {
public:
    bool IsNeedActivate(GameState state) override;
    void DescribeMembers(DebugMembers& members) override;

    void TryFinishLevelGoals();
    void LoseLevel();
    void AddFood();
    void AddTool();
    void HideUI();

private:
    void Fire(ECommand command);

    InjectOptional<SignalBus> _signalBus;
};

}  // namespace Game
