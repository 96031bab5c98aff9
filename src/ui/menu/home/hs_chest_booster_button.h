#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class BoosterChestManager;
class UIProgressBar;
struct AdSignal;
struct BoosterChestInitializedSignal;
struct ChestOpenSignal;
struct LevelSettingsUpdatedSignal;

/// The booster chest, filled by watching rewarded ads, with a bar of the ads watched towards the next chest. It is
/// there only while the live-ops service offers the chest at the player's level; a full chest opens on a tap, and a
/// tap before that says how many ads fill it.
class HSChestBoosterButton final : public HomeScreenButton {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    void UpdateState();
    void UpdateProgressBar();

protected:
    int CountNotifications() override;
    void OnButtonClick() override;

private:
    void OnChestOpen(const ChestOpenSignal& signal);
    int Score() const;
    /// At least one; one without a configuration.
    int ViewsRequired() const;

    UIProgressBar* _progressBar = nullptr;
    Engine::Text* _progressBarItemsCount = nullptr;
    /// The message while the chest is not full, with the number of ads that fill it.
    std::string _errorMessageId;
    bool _canOpen = false;

    Inject<BoosterChestManager> _boosterChestManager;
};

}  // namespace Game
