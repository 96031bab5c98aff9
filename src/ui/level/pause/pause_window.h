#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Game {

namespace Systems {
class AudioSettings;
}

class AnalyticsLevelContext;
class BonusPanel;
class DevModeManager;
class DifficultyManager;
class EventLevelHandler;
class EventManager;
class GameWindowManager;
class IUIIconLocator;
class LevelSettingsManager;
class ServicePanel;
class UIButton2022;
class UIGameCanvas;
struct TimeManagerInitializedSignal;
struct WindowHideSignal;

/// The level's pause: play on, switch music and sounds, or ask to leave the level. In developer mode it also shows
/// the level's statistics and the cheat panel.
///
///     _gameWindowManager->Show<PauseWindow>();
///
/// It lives with the level scene and registers with the level's window manager. Its layouts slide up from below the
/// canvas as it shows, and its buttons take clicks only once they have arrived. While the question whether to leave is
/// open over it, they step aside, so that its buttons do not show beside the question's.
class PauseWindow final : public BaseWindow {
public:
    /// Where a layout rests while the window shows and while it hides.
    struct AnimationSettings {
        SceneObject* TargetTransform = nullptr;
        Vector3 VisibleLocalPosition;
        Vector3 UnVisibleLocalPosition;
    };

    /// Hides the pause window of the level's manager if it shows, as the developer's commands do before they act.
    static void HideIfShowing(GameWindowManager* levelWindowManager);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void OnPlayClick();
    void OnExitClick();
    void OnMusicClick();
    void OnSoundClick();

    /// Whether the layouts are in their shown places, or on their way there.
    bool IsLayoutVisible() const { return _isVisible; }
    /// The level's numbers for the developer, as the developer panel shows them.
    std::string GetDevText();
    /// Writes those numbers into the developer panel.
    void UpdateDevPanel();

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;

private:
    void SubConstruct();
    void BuildAnimationSettings();
    void SetLayoutVisibility(bool visible, bool animated);
    void OnLayoutVisibility(bool visible);
    void SetButtonsInteractable(bool isInteractable);
    void ShowAudioSwitches();
    void UpdateEventCollectPanel();
    void ToggleDevPanels(bool isVisible);
    void SwapCanvasChildren();
    void OnTimeManagerInitialized(const TimeManagerInitializedSignal& signal);
    void OnWindowHide(const WindowHideSignal& signal);

    // Designer settings

    Engine::CanvasGroup* _topLayoutGroup = nullptr;
    SceneObject* _middleLayout = nullptr;
    SceneObject* _bottomLayout = nullptr;
    UIButton2022* _playButton = nullptr;
    UIButton2022* _exitButton = nullptr;
    UIButton2022* _musicButton = nullptr;
    UIButton2022* _soundButton = nullptr;
    SceneObject* _musicOn = nullptr;
    SceneObject* _musicOff = nullptr;
    SceneObject* _soundOn = nullptr;
    SceneObject* _soundOff = nullptr;
    SceneObject* _eventCollectPanel = nullptr;
    SceneObject* _cheatPanel = nullptr;
    SceneObject* _devPanel = nullptr;
    Engine::Text* _devText = nullptr;
    float _visibilityChangeDuration = 1;  ///< Seconds of the slide.
    Engine::Ease _visibilityChangeEase = Engine::Ease::Linear;

    bool _isVisible = true;
    bool _isHiding = false;
    std::vector<AnimationSettings> _animationSettings;
    TweenSequence _visibilitySequence;

    Inject<GameWindowManager> _levelWindowManager;
    Inject<UIGameCanvas> _gameCanvas;
    Inject<BonusPanel> _bonusPanel;
    Inject<ServicePanel> _servicePanel;
    Inject<Systems::AudioSettings> _audioSettings;
    Inject<DevModeManager> _devModeManager;
    Inject<DifficultyManager> _difficultyManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<EventManager> _eventManager;
    Inject<EventLevelHandler> _eventLevelHandler;
    Inject<IUIIconLocator> _uiIconLocator;
    /// A level may be played without its analytics.
    InjectOptional<AnalyticsLevelContext> _analyticsLevelContext;
    InjectStep _subConstruct{this, &PauseWindow::SubConstruct};
};

}  // namespace Game
