#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

class CheatSystem;
class DailyRewardsWindow;
class EnergyManager;
class EnergyStorageManager;
class ISaveManager;
class MenuWindowManager;
class MenuWindowManagerMirror;
class WindowManager;

/// In the menu: answers the windows that stand in the way, then opens the briefing and starts the level, with every
/// booster on a level that was lost before.
class MenuBotBehaviour final : public Service, public IBotBehaviour {
public:
    bool IsAllowedToRun(GameState state) const override { return state == GameState::Menu; }
    void Step() override;
    /// The level set before each play, or -1 to play on.
    void ReplayLevel(int level) { _replayLevel = level; }

private:
    bool AnswerWindows();
    /// Takes a due reward once its claim button is there, and closes the calendar when nothing is due.
    void AnswerDailyRewards(MenuWindowManager& menuWindows, DailyRewardsWindow& window);
    bool AnswerEventWindows(MenuWindowManager& menuWindows);
    void PlayLevel();
    void RefillLives();

    int _replayLevel = -1;

    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManagerMirror> _menuWindowManagerMirror;
    Inject<EnergyStorageManager> _energyStorageManager;
    Inject<EnergyManager> _energyManager;
    Inject<ISaveManager> _saveManager;
    Inject<CheatSystem> _cheatSystem;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
