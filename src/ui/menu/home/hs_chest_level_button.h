#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class ChestManager;
struct ChestOpenSignal;
struct LevelSettingsUpdatedSignal;

/// The level chest, earned by playing the regular levels. Before the first level and past the last one it is gone;
/// while the chest is not ready a tap tells from which level on it will be.
class HSChestLevelButton final : public HomeScreenButton {
public:
    void OnCreate() override;

protected:
    int CountNotifications() override;
    void OnButtonClick() override;

private:
    void UpdateState();
    void OnChestOpen(const ChestOpenSignal& signal);
    void OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& signal);
    int CurrentLevel() const;
    int MaxLevel() const;

    bool _isAvailable = false;

    Inject<ChestManager> _chestManager;
};

}  // namespace Game
