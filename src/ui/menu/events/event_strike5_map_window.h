#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/framework/windows/base_window.h"
#include "ui/menu/events/event_reward_preview.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class ChestManager;
class CoinManager;
class EnergyManager;
class IBundleProvider;
class IEventStrikeFive;
class LevelStrike5Button;
class NetworkTimeManager;
enum class ChestSetItemType;
struct ChestSetItem;
struct WindowHideSignal;
struct WindowShowSignal;

/// The map of a strike-five run: a button for each of its levels in order, the time left, the coins with a way to
/// the shop, and the chest's rewards. Its background comes from the art of the run's pack, and it tells when that has
/// come (`IsStrikeLoaded`). It is given its event by `SetParams` before it shows.
class EventStrike5MapWindow final : public BaseWindow {
public:
    struct WindowParams {
        std::shared_ptr<IEventStrikeFive> Strike5Event;
    };

    using RewardItemSettings = EventRewardItemSettings;

    /// "Strike5Back{0}.spriteatlas" with the run's first level over its count: none for a run without levels.
    static std::optional<std::string> AtlasName(const IEventStrikeFive& event);
    static bool IsRewardItemSettingsValid(const std::vector<RewardItemSettings>& settings) {
        return EventRewardPreview::IsRewardItemSettingsValid(settings);
    }

    EventStrike5MapWindow& SetParams(const WindowParams& data);
    bool IsStrikeLoaded() const { return _isStrikeLoaded; }
    bool IsEventFinished(const IEventStrikeFive& event) const;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() override;

    // For the tests and the tools

    const std::vector<LevelStrike5Button*>& LevelButtons() const { return _levelButtons; }
    const Asset<Sprite>& Background() const;
    bool IsBlocked() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void SetLevelButtons(const IEventStrikeFive& event);
    void LoadBackground(const IEventStrikeFive& event);
    void SetRewards(const std::vector<ChestSetItem>& items);
    Asset<Sprite> GetRewardIcon(ChestSetItemType type) const;
    EventRewardPreview::Sources PreviewSources() const;
    void ToggleRewardsContainer(bool isVisible);
    void OnCoinsClick();
    void OnRewardsOpenClick();
    void OnRewardsCloseClick();
    void OnWindowShow(const WindowShowSignal& signal);
    void OnWindowHide(const WindowHideSignal& signal);

    // Designer settings

    UIButton2022* _coinsButton = nullptr;
    Engine::Text* _coinsValue = nullptr;
    SceneObject* _rewardsContainer = nullptr;
    UIButton2022* _rewardsOpenButton = nullptr;
    UIButton2022* _rewardsCloseButton = nullptr;
    Engine::Text* _timerText = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    Asset<Sprite> _defaultBackgroundSptite;
    Engine::CanvasGroup* _blockContent = nullptr;
    std::vector<LevelStrike5Button*> _levelButtons;
    std::vector<RewardItemSettings> _rewardItemSettings;

    // State

    std::optional<WindowParams> _currentParams;
    bool _isTimerTicking = false;
    bool _isStrikeLoaded = false;
    /// Counts the reloads, so that the art of an earlier event does not land on a later one.
    int _loading = 0;

    InjectOptional<NetworkTimeManager> _networkTimeManager;
    Inject<ChestManager> _chestManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<IBundleProvider> _bundleProvider;
    InjectStep _subConstruct{this, &EventStrike5MapWindow::SubConstruct};
};

}  // namespace Game
