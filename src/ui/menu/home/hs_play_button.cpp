/*
 * UpdateState reads the save and picks one of two looks, and the state it stores decides where a
 * tap leads. A tap passes the update check, then goes to a regular level or to a challenge, and
 * both need a level pack. If the pack is there, the briefing follows once the level settings have
 * arrived. If not, the wanted level is remembered in _awaitedPack, and the closing of the loading
 * window picks the tap up again in OnWindowHide.
 */
#include "ui/menu/home/hs_play_button.h"

#include <algorithm>

#include "analytics/analytics_signals.h"
#include "analytics/game_analytics.h"
#include "config/min_version/min_version_file_data.h"
#include "config/min_version/update_manager.h"
#include "content/network/network_manager.h"
#include "content/packs/pack_manager.h"
#include "content/services/content_error_dialog.h"
#include "content/services/free_space_manager.h"
#include "core/context/game_version.h"
#include "core/logging/log.h"
#include "core/math/math_extensions.h"
#include "engine/async/promise.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "fx/installers/ui_display_signals.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_manager_settings.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/loading/loading_pack_window.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/promo/update_window.h"

namespace Game {

namespace {

/// Every fifth challenge is a long level: one of at least this many seconds.
constexpr int LongChallengeTime = 101;
constexpr int LongChallengeEvery = 5;

}  // namespace

const ComponentType<HSPlayButton> hsPlayButtonType;

void HSPlayButton::StateSettings::Describe(Fields& fields) {
    fields("State", State);
    fields("Transform", Transform);
}

void HSPlayButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("LevelNumber", _levelNumber);
    fields("ChallengeNumber", _challengeNumber);
    fields("StateSettings", _stateSettings);
}

void HSPlayButton::OnCreate() {
    HomeScreenButton::OnCreate();
    UpdateState();
    _signalBus->Subscribe(this, &HSPlayButton::OnLevelSettingsUpdated);
    RegisterEffectTarget(UIDisplayElementType::Play);
}

void HSPlayButton::UpdateState() {
    // Every look is turned off first, so that exactly the chosen one is on afterwards, whatever
    // was shown before.
    for (const StateSettings& settings : _stateSettings) {
        if (settings.IsValid()) {
            settings.Transform->SetActive(false);
        }
    }
    _currentLevel = _saveManager->GetActiveStorage().GetCurrentLevel();
    // Levels count from 0 in the save but from 1 on the button: level 0 reads "1".
    _levelNumber->SetText(Format("{0}", _currentLevel + 1));
    // The challenge state needs a bound look. Without one the button stays in the default state
    // even when the regular levels are done, and OnPlayClick then does nothing.
    const auto hasLook = [this](ButtonState state) {
        return std::ranges::any_of(_stateSettings, [state](const StateSettings& settings) {
            return settings.State == state && settings.IsValid();
        });
    };
    // With a MaxLevel of 100 the regular levels are 0 to 99; a current level of 100 switches to
    // challenges.
    if (_currentLevel >= _gameManager->GetGameSettings().MaxLevel && hasLook(ButtonState::Challenge)) {
        _currentState = ButtonState::Challenge;
        _challengeNumber->SetText(
            Format("{0}/{1}", ChallengePoints(), _gameManager->GetChallengeSettings().PointForGift));
        ShowStateLook(ButtonState::Challenge);
        return;
    }
    _currentState = ButtonState::Default;
    ShowStateLook(ButtonState::Default);
}

void HSPlayButton::ShowStateLook(ButtonState state) {
    const auto found = std::ranges::find_if(_stateSettings, [state](const StateSettings& settings) {
        return settings.State == state && settings.IsValid();
    });
    // A state without a bound object shows nothing instead of failing.
    if (found != _stateSettings.end()) {
        found->Transform->SetActive(true);
    }
}

int HSPlayButton::ChallengePoints() const {
    return _saveManager->GetActiveStorage().GetCurrentChallengePoint();
}

// The badge is 1 while a challenge gift is ready to be taken and 0 otherwise; it does not count
// points.
int HSPlayButton::CountNotifications() {
    return ChallengePoints() >= _gameManager->GetChallengeSettings().PointForGift ? 1 : 0;
}

void HSPlayButton::OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& /*signal*/) {
    UpdateState();
}

void HSPlayButton::OnWindowHide(const WindowHideSignal& signal) {
    HomeScreenButton::OnWindowHide(signal);
    // Taking the challenge gift lowers the points.
    if (dynamic_cast<ChestWindow*>(signal.Window) != nullptr) {
        UpdateState();
    }
    if (dynamic_cast<LoadingPackWindow*>(signal.Window) != nullptr && _awaitedPack) {
        // The pair is copied out before the reset, so level and isChallenge stay valid. Clearing
        // it first means one tap leads to at most one briefing, and a failed download leaves
        // nothing behind for a later window.
        const auto [level, isChallenge] = *_awaitedPack;
        _awaitedPack.reset();
        // Closed by hand, or by an error, the pack is not there, and the player stays on the home screen.
        if (_packManager->IsLoadedLevelPackForLevel(level, EPackType::Simple)) {
            TryShowBriefingWindow(isChallenge);
        }
    }
}

void HSPlayButton::OnButtonClick() {
    UpdateNotification();
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // The flag is kept in the save, so the first-interaction event is sent on the first tap only
    // and not again after a restart.
    if (!storage.GetFirstEventLoaded()) {
        _gameAnalyticsGroup->FirstInteractionLoaded();
        storage.SetFirstEventLoaded();
        _saveManager->Save(false);
    }
    // The update check stands before the state switch, so it holds back challenges as well as
    // regular levels.
    if (TryShowUpdateWindow()) {
        return;
    }
    switch (_currentState) {
        case ButtonState::Challenge:
            OnChallengeClick();
            return;
        case ButtonState::Default:
            OnPlayClick();
            return;
    }
    Log::TraceErrorFormat(GameLogTag::UI, "PlayButton: OnButtonClick unknown state {0}", _currentState);
}

bool HSPlayButton::TryShowUpdateWindow() {
    const MinVersionFileData& minVersion = _updateManager->GetMinVersionData();
    // All three conditions must hold to stop the player: an update is needed, the network is
    // there, and the level has reached min_level. With a min_level of 30, level 29 plays on and
    // level 30 gets the update window.
    if (!_updateManager->IsNeedToUpdate() || !_networkManager->IsNetworkAvailability() ||
        _currentLevel < minVersion.min_level) {
        return false;
    }
    _signalBus->Fire<UpdateRequiredSignal>();
    _gameAnalyticsGroup->UpdateRequired(minVersion.min_version);
    _menuWindowManager->Show<UpdateWindow>();
    return true;
}

void HSPlayButton::OnPlayClick() {
    // This method is public and can be called without the tap's state switch, so it checks for
    // itself that a regular level is left.
    if (_currentLevel >= _gameManager->GetGameSettings().MaxLevel) {
        return;
    }
    // A pack already on the device needs neither network nor free space, so those checks come only
    // on the download path.
    if (_packManager->IsLoadedCurrentLevelPack(EPackType::Simple)) {
        TryShowBriefingWindow(false);
        return;
    }
    switch (_packManager->TryLoadNextLevelPack(EPackType::Simple)) {
        case ECheckingPackState::Load:
            if (CanDownloadPack()) {
                // The wait is noted before the window is shown, so that the hide handler finds it
                // however soon the window closes. False marks a regular level.
                _awaitedPack = {_currentLevel, false};
                _menuWindowManager->Show<LoadingPackWindow>({_currentLevel, LevelPackType::LineLevels});
            }
            return;
        case ECheckingPackState::Complete:
            // Complete alone does not open the briefing: the pack of the current level must now be
            // loaded as well.
            if (_packManager->IsLoadedCurrentLevelPack(EPackType::Simple)) {
                TryShowBriefingWindow(false);
            }
            return;
        case ECheckingPackState::None:
            Log::Trace(GameLogTag::UI, "PlayButton: No Packs, no levels");
            return;
    }
}

void HSPlayButton::OnChallengeClick() {
    // A ready gift comes before the next challenge: with PointForGift at 5 and 5 points, the tap
    // opens the chest and no level is chosen.
    if (ChallengePoints() >= _gameManager->GetChallengeSettings().PointForGift) {
        _windowManager->Show<ChestWindow>(
            {ChestWindow::WindowParams{.WindowType = ChestWindow::ChestWindowType::Challenge}});
        return;
    }
    const int level = ChooseChallengeLevel();
    switch (_packManager->TryLoadLevelPack(level, EPackType::Simple)) {
        case ECheckingPackState::Load:
            if (CanDownloadPack()) {
                _awaitedPack = {level, true};
                _menuWindowManager->Show<LoadingPackWindow>({level, LevelPackType::ChallengeLevels});
            }
            return;
        case ECheckingPackState::Complete:
            TryShowBriefingWindow(true);
            return;
        case ECheckingPackState::None:
            Log::Trace(GameLogTag::UI, "PlayButton: No Packs, no levels");
            return;
    }
}

// The choice is stored and stays in force while its generated flag is set, so a repeated tap, or
// one after a failed download, gets the same level and does not use up another serial number.
int HSPlayButton::ChooseChallengeLevel() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    if (storage.GetChallengeLevelGenerate()) {
        return storage.GetRandomLevel();
    }
    const std::string version = _gameVersion->MajorVersion();
    // The serial number is read before it is raised, so this choice uses the old number and the
    // next one starts from the new. It is kept per major version.
    const int level =
        SelectChallengeLevel(_gameManager->GetChallengeSettings(), _gameManager->GetGameSettings().MaxLevel,
                             storage.GetChallengeLevelSerialNumber(version));
    storage.SetDifficultChallengeLevel(true);
    storage.IncreaseChallengeLevelSerialNumber(version);
    storage.SetRandomLevel(level);
    storage.SetChallengeLevelGenerate(true);
    _signalBus->Fire<AnalyticsChallengeSerialNumberChangedSignal>();
    return level;
}

int HSPlayButton::SelectChallengeLevel(const ChallengeSettings& settings, int maxLevel, int challengeNumber) {
    // For example, with MinLevel 100, maxLevel 500 and MaxLevelOffset 10 the range runs from 100
    // to 490, and the walk below takes at most 390 steps. With StartLevel 120 and NextLevelOffset
    // 7, challenge 3 first tries 120 + 3 * 7 = 141.
    const int low = settings.MinLevel;
    const int high = maxLevel - settings.MaxLevelOffset;
    const int firstTried = settings.StartLevel + challengeNumber * settings.NextLevelOffset;
    // An empty or reversed range leaves nothing to wrap into, so the first candidate is returned
    // as it is, without being brought into any range.
    if (high <= low) {
        Log::TraceErrorFormat(GameLogTag::UI, "PlayButton: The challenge levels from {0} to {1} are none, taking {2}",
                              low, high, firstTried);
        return firstTried;
    }
    const auto wrap = [low, high](int level) {
        return static_cast<int>(
            MathfHelper::Loop(static_cast<float>(level), static_cast<float>(low), static_cast<float>(high)));
    };
    // Challenges count from 0, so the long ones are numbers 4, 9, 14 and so on.
    const bool isLongDue = (challengeNumber + 1) % LongChallengeEvery == 0;
    const auto isShort = [&](int level) {
        const std::vector<int>& times = settings.ChallengeLevelTime;
        // A level without an entry in the time table counts as short, so it can't fill the place
        // of a long challenge. With an entry, 100 seconds is short and 101 is long.
        const bool isKnown = level >= 0 && static_cast<size_t>(level) < times.size();
        return !isKnown || times[static_cast<size_t>(level)] < LongChallengeTime;
    };
    // Tutorial levels are refused every time, short levels only when a long one is due.
    const auto qualifies = [&](int level) {
        return !(isLongDue && isShort(level)) &&
               !(std::ranges::find(settings.TutorialLevels, level) != settings.TutorialLevels.end());
    };
    const int first = wrap(firstTried);
    int level = first;
    // Each step moves by the same amount within the range, so within its size the walk has seen every level it can.
    for (int step = 0; step < high - low; ++step) {
        if (qualifies(level)) {
            return level;
        }
        level = wrap(level + settings.NextLevelSkip);
    }
    Log::TraceErrorFormat(GameLogTag::UI, "PlayButton: No challenge level qualifies, taking {0}", first);
    // The fallback is the wrapped first candidate, so it lies in the range even though it may be a
    // tutorial level or a short one.
    return first;
}

// Shows at most one error: a missing network is reported first, and free space is looked at only
// when the network is there.
bool HSPlayButton::CanDownloadPack() const {
    if (!_networkManager->IsNetworkAvailability()) {
        ShowContentError(*_windowManager, "ui.common.error.network");
        return false;
    }
    if (!_freeSpaceManager->HasFreeSpace()) {
        ShowContentError(*_windowManager, "ui.common.error.no_free_space");
        return false;
    }
    return true;
}

void HSPlayButton::TryShowBriefingWindow(bool isChallenge) {
    // The level type goes into the active storage before the settings update starts, so it already
    // matches this tap while the update runs.
    _saveManager->GetActiveStorage().SetTypeLevel(isChallenge ? ELevelType::Random : ELevelType::Current);
    // The promise may settle after the menu scene has gone: its steps end with this button.
    _levelSettingsManager->UpdateLevelSettings()
        .Then(this,
              [this, isChallenge] {
                  _windowManager->Show<BriefingWindow>({BriefingWindow::WindowParams{.IsChallenge = isChallenge}});
              })
        .Catch(this, [this](const std::exception& error) {
            // The exception's text goes to the log; the player sees one general message and no
            // briefing.
            Log::TraceWarningFormat(GameLogTag::UI, "PlayButton: No settings for level {0}: {1}", _currentLevel + 1,
                                    error.what());
            ShowContentError(*_windowManager, "ui.home.play.level_missing");
        });
}

}  // namespace Game
