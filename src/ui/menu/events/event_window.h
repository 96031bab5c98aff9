#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <vector>

#include "ui/framework/windows/base_window.h"
#include "ui/menu/events/event_reward_preview.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class ChestManager;
class RewardGranter;
class CoinManager;
class EnergyManager;
class EventManager;
class EventWindowSkin;
class GameManager;
class IEvent;
class NetworkManager;
class NetworkTimeManager;
enum class ChestSetItemType;
struct ChestSetItem;

/// The base of the menu's event windows: the event's name and description, the time left, a preview of the event
/// chest's rewards, and, once the event is over, a continue that opens the chest and closes the event.
///
///     _menuWindowManager->Show<EventCollectWindow>({EventCollectWindow::WindowParams{{event}}});
///
/// Every caller passes a record derived from `EventWindow::WindowParams`; the window reads it by that base.
class EventWindow : public BaseWindow {
public:
    struct WindowParams {
        std::shared_ptr<IEvent> CurrentEvent;
    };

    /// Lets the windows read a record derived from `WindowParams` by that base: one constant for each such record.
    ///
    ///     const EventWindow::ParamsKind<EventCollectWindow::WindowParams> collectParamsKind;
    template <std::derived_from<WindowParams> Params>
    struct ParamsKind {
        ParamsKind() {
            AddParamsReader(
                [](const std::any& argument) -> const WindowParams* { return std::any_cast<Params>(&argument); });
        }
    };

    using RewardItemSettings = EventRewardItemSettings;

    /// The parameter record of a show call, of any kind derived from `WindowParams`; none for another argument.
    static const WindowParams* ReadParams(const WindowArgs& args);
    static bool IsRewardItemSettingsValid(const std::vector<RewardItemSettings>& settings) {
        return EventRewardPreview::IsRewardItemSettingsValid(settings);
    }

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() final { Refresh(); }

    // For the tests and the tools

    const std::shared_ptr<IEvent>& CurrentEvent() const { return _currentParams.CurrentEvent; }
    bool IsTimerTicking() const { return _isTimerTicking; }
    bool IsEventFinished(const IEvent& event) const;

protected:
    /// The lifecycle shows an ended event's window at each of its passes: a window that shows that event already
    /// stays as it is, and a closed event is not shown at all.
    void ShowWindow(const WindowArgs& args) override;
    void Localize() override;
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;

    /// Every frame while the window shows an event whose timer runs.
    virtual void Refresh();
    virtual void SetButtonsState(bool isFinished);
    virtual void OnContinueClick();

    void SetRewards(const std::vector<ChestSetItem>& items);
    Asset<Sprite> GetRewardIcon(ChestSetItemType type) const;
    void ToggleRewardsContainer(bool isVisible);
    void OnRewardsOpenClick();
    void OnRewardsCloseClick();
    /// The window goes on showing the event, and the event goes on.
    bool IsOpenEvent() const;

    // Designer settings

    Engine::Text* _headerText = nullptr;
    Engine::Text* _descriptionText = nullptr;
    SceneObject* _rewardsContainer = nullptr;
    Engine::Text* _timerText = nullptr;
    UIButton2022* _rewardsOpenButton = nullptr;
    UIButton2022* _rewardsCloseButton = nullptr;
    UIButton2022* _continueButton = nullptr;
    std::vector<RewardItemSettings> _rewardItemSettings;
    /// The event's banner, when the window has one.
    EventWindowSkin* _eventBanner = nullptr;

    // State of one showing

    WindowParams _currentParams;
    bool _isTimerTicking = false;

    Inject<GameManager> _gameManager;
    Inject<EventManager> _eventManager;
    Inject<ChestManager> _chestManager;
    Inject<RewardGranter> _rewardGranter;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<NetworkManager> _networkManager;
    InjectOptional<NetworkTimeManager> _networkTimeManager;

private:
    using ParamsReader = const WindowParams* (*)(const std::any& argument);
    static void AddParamsReader(ParamsReader reader);
    static std::vector<ParamsReader>& ParamsReaders();

    void SubConstruct();
    EventRewardPreview::Sources PreviewSources() const;
    void OpenEventChest(const IEvent& event, bool isWon);
    InjectStep _subConstruct{this, &EventWindow::SubConstruct};
};

}  // namespace Game
