#pragma once

#include "level/vocabulary/level_enums.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}

namespace Game {

class EventResultBubble;
class GoalListView;
class UIButton2022;

/// The window of a level whose time has run out. It lists what the goals still miss and sells more time, for coins
/// or for a rewarded ad; closing it loses the level.
///
///     _gameWindowManager->Show<FailWindow>({FailWindow::WindowParams{.TryCount = 1}});
///
/// It lives with the level scene and registers with the level's window manager.
class FailWindow final : public BaseWindow {
public:
    struct WindowParams {
        /// Time-outs so far in this level scene, 1 at the first.
        int TryCount = 1;
    };

    /// Every offer adds this much beyond the seconds it advertises.
    static constexpr float BonusSeconds = 3;

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override;
    bool OnBackButton() override;

    // The player's choices; the autoplay bot presses them by name too.

    void OnBuyClick();
    void OnAdRewardClick();
    /// Free extra time, only for the autoplay bot.
    void OnBotPromoClick();
    void OnCloseClick() override;

    /// The seconds that the current offer adds.
    float GetExtraTime() const { return _extraTime; }
    const WindowParams& GetParams() const { return _currentParams; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;

private:
    void SubConstruct();

    WindowParams _currentParams;
    float _extraTime = 0;
    ELevelType _levelType = ELevelType::Current;
    bool _isButtonPressed = false;

    Engine::Text* _coinsText = nullptr;
    Engine::Text* _priceText = nullptr;
    Engine::Text* _descriptionText = nullptr;
    UIButton2022* _adButton = nullptr;
    UIButton2022* _buyButton = nullptr;
    GoalListView* _goalList = nullptr;
    EventResultBubble* _eventResultBubble = nullptr;

    InjectStep _subConstruct{this, &FailWindow::SubConstruct};
};

}  // namespace Game
