#pragma once

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Game {

class DevModeUIHandler;
class GameManager;
class GameWindowManager;
class GamePauseManager;
class GoalManager;
class LevelSettingsManager;
class TimeManager;
class UIButton2022;
class UIProgressBar;
struct LevelSettingsInitializedSignal;
struct UIGamePauseButtonToggleSignal;

/// The pause button and the level timer in the HUD strip: the time left as minutes and seconds and as a draining bar
/// that turns red when time runs low. A level whose first full time is beyond 5000 s is untimed in effect and shows no
/// time.
class GamePlayPausePanel final : public Component, public IInitializable, public IDisposable {
public:
    UIProgressBar& TimeProgressBar() const { return *_timeProgressBar; }

    void UpdateTime();
    /// "m:ss".
    void SetTime(int seconds);
    /// Counts the shown time down outside play, as the win collects the seconds left.
    void DecreaseTime(int decreaseValue);
    /// Fades the button out while the pause window is open; it takes clicks only while shown.
    void ToggleHidingCanvasGroup(bool isVisible);

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() override;

private:
    void OnPauseButtonClick();
    bool CanPause() const;
    void OnPauseButtonToggle(const UIGamePauseButtonToggleSignal& signal);
    void ShowRestTime();
    void HideTimeOnUntimedLevel(const LevelSettingsInitializedSignal& signal);
    void HideTimeIfUntimed();

    UIButton2022* _pauseButton = nullptr;
    UIProgressBar* _timeProgressBar = nullptr;
    Engine::Text* _timeText = nullptr;
    Engine::CanvasGroup* _hidingCanvasGroup = nullptr;
    int _levelRestTime = 0;
    /// The seconds that the text shows; none before the first.
    std::optional<int> _shownTime;

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<GoalManager> _goalManager;
    Inject<TimeManager> _timeManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<GameWindowManager> _gameWindowManager;
    Inject<DevModeUIHandler> _devModeUIHandler;
};

}  // namespace Game
