/*
 * Slides the pause's layouts in and out over a blurred level, with the bonus and service panels
 * put away meanwhile. Showing and hiding both go through SetLayoutVisibility, which records the
 * wanted state at once and calls OnLayoutVisibility when the move ends, where the buttons and the
 * developer panels follow. Leaving is asked in an ExitWindow, whose WindowHideSignal may bring the
 * layouts back. OnShowBegin and OnHideBegin must come in pairs, since each swaps the same two
 * canvas children.
 */
#include "ui/level/pause/pause_window.h"

#include "analytics/analytics_level_context.h"
#include "content/icons/ui_icon_locator.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "fx/sound/audio_settings.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/timer/time_signals.h"
#include "meta/event_items/event_item_settings.h"
#include "meta/event_items/event_level_handler.h"
#include "meta/events/event_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hints/hint_signals.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/panels/event_item_panel.h"
#include "ui/level/panels/service_panel.h"
#include "ui/level/pause/exit_window.h"

namespace Game {

namespace {

// Fixed, unlike the slide's duration, which is a designer field. Both start together, so a slide
// shorter than half a second leaves this fade to decide when the buttons wake.
constexpr float TopLayoutFadeTime = 0.5f;
/// Both stand under the level canvas; the pause lifts the flying resources above the HUD while it shows.
constexpr std::string_view DroppableResourcesChild = "FXDroppableResources";
// The installer's path for the windows starts with the same name, so renaming the child means
// changing both.
constexpr std::string_view HudChild = "UI2022";

}  // namespace

const ComponentType<PauseWindow> pauseWindowType;

// A null manager, or a pause that is not showing, makes this a no-op, so callers need no check of
// their own.
void PauseWindow::HideIfShowing(GameWindowManager* levelWindowManager) {
    if (levelWindowManager && levelWindowManager->IsShowingWindow<PauseWindow>()) {
        levelWindowManager->Hide<PauseWindow>();
    }
}

void PauseWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("TopLayoutGroup", _topLayoutGroup);
    fields("MiddleLayout", _middleLayout);
    fields("BottomLayout", _bottomLayout);
    fields("PlayButton", _playButton);
    fields("ExitButton", _exitButton);
    fields("MusicButton", _musicButton);
    fields("SoundButton", _soundButton);
    fields("MusicOn", _musicOn);
    fields("MusicOff", _musicOff);
    fields("SoundOn", _soundOn);
    fields("SoundOff", _soundOff);
    fields("EventCollectPanel", _eventCollectPanel);
    fields("CheatPanel", _cheatPanel);
    fields("DevPanel", _devPanel);
    fields("DevText", _devText);
    fields("VisibilityChangeDuration", _visibilityChangeDuration);
    fields("VisibilityChangeEase", _visibilityChangeEase);
}

// Runs as an inject step declared after the injected members, because it already needs the window
// manager. The event panel is optional and starts switched off.
void PauseWindow::SubConstruct() {
    if (_eventCollectPanel) {
        _eventCollectPanel->SetActive(false);
    }
    _levelWindowManager->RegisterWindow(*this);
}

void PauseWindow::Initialize() {
    BaseWindow::Initialize();
    _playButton->onClick.Add(this, &PauseWindow::OnPlayClick);
    _exitButton->onClick.Add(this, &PauseWindow::OnExitClick);
    _musicButton->onClick.Add(this, &PauseWindow::OnMusicClick);
    _soundButton->onClick.Add(this, &PauseWindow::OnSoundClick);
    // The layouts still stand where the template put them, and that is read as their shown place,
    // so this must come before the first hide.
    BuildAnimationSettings();
    // _isVisible starts as true, so this first call is not skipped: it puts the layouts below the
    // canvas at once and disables the buttons.
    SetLayoutVisibility(false, false);
    ShowAudioSwitches();
    _signalBus->Subscribe(this, &PauseWindow::OnTimeManagerInitialized);
    _signalBus->Subscribe(this, &PauseWindow::OnWindowHide);
    _signalBus->Subscribe<EventLevelUpdatedSignal>(this, [this] { UpdateEventCollectPanel(); });
}

// Subscriptions are removed by signal type and owner, so the one made with a lambda needs no kept
// handle. A signal newly subscribed in Initialize needs its line here too.
void PauseWindow::Dispose() {
    BaseWindow::Dispose();
    for (UIButton2022* button : {_playButton, _exitButton, _musicButton, _soundButton}) {
        button->onClick.Remove(this);
    }
    _signalBus->Unsubscribe<TimeManagerInitializedSignal>(this);
    _signalBus->Unsubscribe<WindowHideSignal>(this);
    _signalBus->Unsubscribe<EventLevelUpdatedSignal>(this);
}

// Takes the current place of each layout as its shown one. The list is cleared first, so a second
// call would not double it, but a call while the layouts are away would record the hidden place as
// the shown one.
void PauseWindow::BuildAnimationSettings() {
    const float canvasHeight = _gameCanvas->GetCanvasSize().Y;
    _animationSettings.clear();
    for (SceneObject* layout : {_middleLayout, _bottomLayout}) {
        const float layoutHeight = RectTransform::Of(*layout).GetSize().Y;
        // Half the canvas plus half the layout: with a canvas 1920 high and a layout 300 high, y
        // is -(1920 + 300) / 2 = -1110. A layout centred there has its top edge at -960, the
        // bottom edge of a canvas centred on zero.
        _animationSettings.push_back({.TargetTransform = layout,
                                      .VisibleLocalPosition = layout->GetLocalPosition(),
                                      .UnVisibleLocalPosition = {0, -(canvasHeight + layoutHeight) / 2, 0}});
    }
}

void PauseWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    _isHiding = false;
    _signalBus->Fire(HideAllHintSignal{});
    // The buttons stay off until OnLayoutVisibility reports the end of the slide; the developer
    // panels wait for the same moment.
    SetButtonsInteractable(false);
    ToggleDevPanels(false);
    UpdateEventCollectPanel();
    _gameCanvas->ToggleBlur(true, true);
    _bonusPanel->SetVisibility(false, true);
    _servicePanel->SetVisibility(false, true);
    SetLayoutVisibility(true, true);
    SwapCanvasChildren();
}

void PauseWindow::OnHideBegin() {
    // Set before the rest, so that an ExitWindow closing while the pause hides cannot slide the
    // layouts back in. OnShowBegin clears it.
    _isHiding = true;
    SwapCanvasChildren();
    BaseWindow::OnHideBegin();
    ToggleDevPanels(false);
    // After OnExitClick the layouts are already away, and this call returns at once.
    SetLayoutVisibility(false, true);
    _gameCanvas->ToggleBlur(false, true);
    _gameCanvas->GetGamePlayPanel().PausePanel().ToggleHidingCanvasGroup(true);
    _bonusPanel->SetVisibility(true, true);
    _servicePanel->SetVisibility(true, true);
}

// Exchanges the places of the two children among their siblings, so a second call restores the
// first order. If either is missing, nothing moves.
void PauseWindow::SwapCanvasChildren() {
    SceneObject* droppable = _gameCanvas->GetChildTransform(DroppableResourcesChild);
    SceneObject* hud = _gameCanvas->GetChildTransform(HudChild);
    if (!droppable || !hud) {
        return;
    }
    // Both indices are read before either child moves, because the first move shifts the siblings
    // between them. With the resources at 2 and the HUD at 5, the resources go to 5, the HUD slips
    // to 4 and is then sent to 2.
    const int hudIndex = hud->GetSiblingIndex();
    const int droppableIndex = droppable->GetSiblingIndex();
    droppable->SetSiblingIndex(hudIndex);
    hud->SetSiblingIndex(droppableIndex);
}

// Asking for the state already wanted does nothing, even in mid-slide. Without animation the
// layouts jump to their places and OnLayoutVisibility runs before this returns.
void PauseWindow::SetLayoutVisibility(bool visible, bool animated) {
    if (_isVisible == visible) {
        return;
    }
    _isVisible = visible;
    // Stops the earlier move first, or two sequences would pull the same layouts to opposite
    // places.
    _visibilitySequence.Kill();
    const float alpha = visible ? 1.f : 0.f;
    if (!animated) {
        _topLayoutGroup->SetAlpha(alpha);
        for (const AnimationSettings& layout : _animationSettings) {
            layout.TargetTransform->SetLocalPosition(visible ? layout.VisibleLocalPosition
                                                             : layout.UnVisibleLocalPosition);
        }
        OnLayoutVisibility(visible);
        return;
    }
    _visibilitySequence = Tweens::Sequence(this).Append(Tweens::Fade(this, _topLayoutGroup, alpha, TopLayoutFadeTime));
    // Inserted at time 0, the slides run beside the fade rather than after it. With the default
    // slide of 1 second and the fade of 0.5, the sequence completes after 1 second.
    for (const AnimationSettings& layout : _animationSettings) {
        const Vector3 target = visible ? layout.VisibleLocalPosition : layout.UnVisibleLocalPosition;
        _visibilitySequence.Insert(0, Tweens::LocalMove(this, layout.TargetTransform, target, _visibilityChangeDuration)
                                          .SetEase(_visibilityChangeEase));
    }
    _visibilitySequence.OnComplete([this, visible] { OnLayoutVisibility(visible); });
}

// The end of a move in either direction, animated or not. This is the one place that turns the
// developer panels on, and it fills in their text at the same moment.
void PauseWindow::OnLayoutVisibility(bool visible) {
    SetButtonsInteractable(visible);
    if (visible && _devModeManager->DevModeFlag) {
        ToggleDevPanels(true);
        UpdateDevPanel();
    }
}

void PauseWindow::SetButtonsInteractable(bool isInteractable) {
    for (UIButton2022* button : {_playButton, _exitButton, _musicButton, _soundButton}) {
        button->SetInteractable(isInteractable);
    }
}

void PauseWindow::ToggleDevPanels(bool isVisible) {
    for (SceneObject* panel : {_cheatPanel, _devPanel}) {
        if (panel) {
            panel->SetActive(isVisible);
        }
    }
}

void PauseWindow::UpdateEventCollectPanel() {
    if (_eventCollectPanel) {
        EventItemPanel::Refresh(*_eventCollectPanel, *_eventManager, *_eventLevelHandler, *_uiIconLocator);
    }
}

// The text is rebuilt only while its panel is on; otherwise it waits until the layouts next arrive
// in developer mode.
void PauseWindow::OnTimeManagerInitialized(const TimeManagerInitializedSignal& /*signal*/) {
    if (_devPanel && _devPanel->IsActiveSelf()) {
        UpdateDevPanel();
    }
}

void PauseWindow::UpdateDevPanel() {
    _devText->SetText(GetDevText());
}

// Not a pure read: it first has the difficulty settings of the current level initialized, and the
// assist values are asked for after that.
std::string PauseWindow::GetDevText() {
    const LevelSettings& settings = _levelSettingsManager->GetLevelSettings();
    const int level = _levelSettingsManager->GetCurrentLevel();
    _difficultyManager->EnsureDifficultySettingsInitialized(level);
    const int assist = _difficultyManager->GetTimeAssist(level);
    const int assistTime = DifficultyManager::GetTimeWithAssist(settings.FullTime, assist);
    const int levelRange = _difficultyManager->GetSettings().LevelRange;
    const AnalyticsLevelContext* context = _analyticsLevelContext ? &*_analyticsLevelContext : nullptr;
    // Takes the getter as a member pointer, so the check for absent analytics is written once.
    // Without them these numbers are -1, as in "Blocks removed: -1/-1".
    const auto read = [context](int (AnalyticsLevelContext::*value)() const) {
        return context ? (context->*value)() : -1;
    };
    std::string text = Format("Level progress: {0}%\n", read(&AnalyticsLevelContext::GetCurrentSpentProgress));
    text += Format("Actions: {0}\n", read(&AnalyticsLevelContext::GetTotalTaskCount));
    text += Format("Resources spent: {0}/{1}\n", read(&AnalyticsLevelContext::GetResourceProgress),
                   read(&AnalyticsLevelContext::GetTotalResources));
    text += Format("Blocks removed: {0}/{1}\n", read(&AnalyticsLevelContext::GetBlockedProgress),
                   read(&AnalyticsLevelContext::GetBlockedTotal));
    text += "\n";
    text += Format("Assist: {0}/10\n", assist);
    text += "Assist time: ";
    // Minutes, then seconds padded to two digits: 125 gives 2:05.
    text += Format("{0}:{1:D2}", assistTime / 60, assistTime % 60);
    text += "\n";
    text += Format("Assist resource: {0}\n", _difficultyManager->GetResourceAssistLevel(settings));
    text += Format("Challenge time: {0}\n", settings.ChallengeTime);
    text += Format("Boosts used: {0}", _difficultyManager->GetPreviousLevelBoostUsedCount(level, levelRange));
    return text;
}

void PauseWindow::OnPlayClick() {
    OnCloseClick();
}

// Only the layouts step aside; the pause itself keeps showing, and OnWindowHide relies on that to
// bring them back.
void PauseWindow::OnExitClick() {
    SetLayoutVisibility(false, true);
    _levelWindowManager->Show<ExitWindow>();
}

// Hides of other windows fail the cast and are ignored. When the pause has itself begun to hide,
// _isHiding keeps the layouts away.
void PauseWindow::OnWindowHide(const WindowHideSignal& signal) {
    // Staying in the level brings the pause back; leaving it hides the pause too.
    if (dynamic_cast<ExitWindow*>(signal.Window) && IsShowing() && !_isHiding) {
        SetLayoutVisibility(true, true);
    }
}

// ShowAudioSwitches reads the new state back from the settings, so the icons show what is stored
// there.
void PauseWindow::OnMusicClick() {
    _audioSettings->SetMusicEnabled(!_audioSettings->GetMusicEnabled());
    ShowAudioSwitches();
}

void PauseWindow::OnSoundClick() {
    _audioSettings->SetSoundEnabled(!_audioSettings->GetSoundEnabled());
    ShowAudioSwitches();
}

// Leaves exactly one object of each on/off pair active. Initialize calls it for the first picture,
// and the two audio clicks after that.
void PauseWindow::ShowAudioSwitches() {
    const bool music = _audioSettings->GetMusicEnabled();
    const bool sound = _audioSettings->GetSoundEnabled();
    _musicOn->SetActive(music);
    _musicOff->SetActive(!music);
    _soundOn->SetActive(sound);
    _soundOff->SetActive(!sound);
}

}  // namespace Game
