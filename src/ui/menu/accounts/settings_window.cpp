/*
 * Runs the options window: it binds the controls at initialization, refreshes what can change on
 * show, and passes taps on to the managers that do the work. The looks of the switches are read
 * back from the audio settings and the social systems rather than kept here. Signing in or out
 * closes the window, puts up a loading window while the promise is pending, and leads to a result
 * window that may bring this one back. Deleting the account is a chain of its own: a confirmation,
 * a support request, then a reset that swaps the save for a new one and announces it by signals.
 */
#include "ui/menu/accounts/settings_window.h"

#include "analytics/game_analytics.h"
#include "backend/backend_manager.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "config/experiments/ab_test_manager.h"
#include "config/remote/remote_settings_manager.h"
#include "content/network/network_time_manager.h"
#include "content/packs/pack_interfaces.h"
#include "content/packs/pack_manager.h"
#include "core/context/configs.h"
#include "core/context/project_context_resolver.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "fx/sound/audio_settings.h"
#include "level/records/level_completed_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_state.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_settings.h"
#include "meta/lives/energy_storage_manager.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "services/backend/backend_client.h"
#include "shop/store/in_app_manager.h"
#include "social/accounts/social_system.h"
#include "social/accounts/social_system_signals.h"
#include "social/accounts/social_systems.h"
#include "social/profile/profile_signals.h"
#include "social/support/helpshift_system.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/buttons/ui_checkbox.h"
#include "ui/framework/widgets/buttons/ui_toggle.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/accounts/language_change_window.h"
#include "ui/menu/accounts/login_result_window.h"

namespace Game {

const ComponentType<SettingsWindow> settingsWindowType;

namespace {

// Equals the default of WindowParams::TabIndex, so a show with default parameters asks for this
// tab.
constexpr int SoundTab = 0;

/// The game's version, the remote settings' and the level group, as support asks for them.
std::string FullAppVersion(ISaveStorage& save, const RemoteSettingsManager* remote) {
    const auto& version = Tvn::ProjectContextResolver::Version();
    // A missing part leaves its place empty but keeps the hyphens: client version 1.2.0, no remote
    // settings and level group 3 give "1.2.0--3", so the group is still the third part.
    return Format("{0}-{1}-{2}", version ? version->ClientVerString() : "", remote ? remote->GetVersion() : "",
                  save.GetLevelGroup());
}

}  // namespace

void SettingsWindow::ToggleButtonSettings::Describe(Fields& fields) {
    fields("AuthType", AuthType);
    fields("ToggleButton", ToggleButton);
}

void SettingsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("WindowTabsController", _windowTabsController);
    fields("LanguageButton", _languageButton);
    fields("SupportButton", _supportButton);
    fields("MusicButton", _musicButton);
    fields("MusicOn", _musicOn);
    fields("MusicOff", _musicOff);
    fields("SoundButton", _soundButton);
    fields("SoundOn", _soundOn);
    fields("SoundOff", _soundOff);
    fields("MobileInternetCheckbox", _mobileInternetCheckbox);
    fields("WifiInternetCheckbox", _wifiInternetCheckbox);
    fields("GameVersionText", _gameVersionText);
    fields("GameVersionButton", _gameVersionButton);
    fields("FacebookSocialNetworkButton", _facebookSocialNetworkButton);
    fields("InstagramSocialNetworkButton", _instagramSocialNetworkButton);
    fields("TwitterSocialNetworkButton", _twitterSocialNetworkButton);
    fields("ToggleButtonSettings", _toggleButtonSettings);
    fields("PrivacyPolicyButton", _privacyPolicyButton);
    fields("RestorePurchasesButton", _restorePurchasesButton);
    fields("DeleteAccountButton", _deleteAccountButton);
    fields("UserIdText", _userIdText);
    fields("UserIdButton", _userIdButton);
}

void SettingsWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
    _gameVersionText->SetText(FullAppVersion(_saveManager->GetActiveStorage(), _remoteSettingsManager.Get()));
    // The show, hide and tab handlers use the controller unchecked, so a window set up without it
    // stops here with a clear message.
    if (!_windowTabsController) {
        throw std::runtime_error("SettingsWindow: WindowTabsController missing!");
    }
    const Configs& configs = Configs::Get();
    _restorePurchasesButton->Object().SetActive(configs.IsEditor);
    _deleteAccountButton->Object().SetActive(configs.IsEditor || configs.IsAppStore || configs.IsGoogle);
    // Support opens nothing while the game has no support service.
    _supportButton->Object().SetActive(static_cast<bool>(_helpshiftSystem));
}

bool SettingsWindow::IsShown(AuthenticationType type) {
    using enum AuthenticationType;
    // Decided by platform first and by store second. A type that no case names for the running
    // platform stays hidden.
    const Configs& configs = Configs::Get();
    switch (configs.Platform) {
        case RuntimePlatform::Editor:
            return true;
        case RuntimePlatform::MacOS:
            return type == Apple && configs.IsAppStore;
        case RuntimePlatform::IPhone:
            return type == Facebook || type == GameCenter || type == Apple;
        case RuntimePlatform::Android:
            // A Google build that is not an Amazon one shows Facebook and Google Play; other
            // Android builds show Facebook alone.
            return type == Facebook || (type == GooglePlay && configs.IsGoogle && !configs.IsAmazon);
        default:
            return false;
    }
}

void SettingsWindow::Initialize() {
    BaseWindow::Initialize();
    // Handlers are added under this window as their owner, which is what lets Dispose remove them
    // by passing the same pointer, lambdas included.
    _windowTabsController->onTabClick.Add(this, &SettingsWindow::OnTabClick);
    _languageButton->onClick.Add(this, &SettingsWindow::OnLanguageClick);
    _supportButton->onClick.Add(this, &SettingsWindow::OnSupportClick);
    _musicButton->onClick.Add(this, &SettingsWindow::OnMusicClick);
    _soundButton->onClick.Add(this, &SettingsWindow::OnSoundClick);
    for (UICheckbox* checkbox : {_mobileInternetCheckbox, _wifiInternetCheckbox}) {
        // The pointer is captured by value, since the loop variable itself is gone when the click
        // comes.
        checkbox->onClick.Add(this, [checkbox] { checkbox->SetChecked(false); });
    }
    _gameVersionButton->onClick.Add(this, [this] { CopyToClipboard(*_gameVersionText); });
    _userIdButton->onClick.Add(this, [this] { CopyToClipboard(*_userIdText); });
    // The link handlers keep a reference to these settings and read the address at the click, so
    // the settings must outlive the subscriptions.
    const UrlSettings& urls = Configs::Get().Urls;
    _facebookSocialNetworkButton->onClick.Add(this, [&urls] { Device::OpenLink(urls.FacebookSocialUrl); });
    _instagramSocialNetworkButton->onClick.Add(this, [&urls] { Device::OpenLink(urls.InstagramSocialUrl); });
    _twitterSocialNetworkButton->onClick.Add(this, [&urls] { Device::OpenLink(urls.TwitterSocialUrl); });
    _privacyPolicyButton->onClick.Add(this, &SettingsWindow::OnPrivacyClick);
    _restorePurchasesButton->onClick.Add(this, &SettingsWindow::OnRestorePurchasesClick);
    _deleteAccountButton->onClick.Add(this, &SettingsWindow::OnDeleteAccountClick);
    for (ToggleButtonSettings& settings : _toggleButtonSettings) {
        const bool isShown = IsShown(settings.AuthType);
        settings.ToggleButton->Object().SetActive(isShown);
        // A hidden switch gets neither a system nor a handler. Its SocialSystem stays null, which
        // SetTogglesFromSystems accepts.
        if (!isShown) {
            continue;
        }
        settings.SocialSystem = _socialSystems->Find(settings.AuthType);
        // A switch that should show but has no system stays visible, turned off and without a
        // click handler; the loop goes on to the next one.
        if (!settings.SocialSystem) {
            Log::TraceErrorFormat(GameLogTag::UI, "SettingsWindow: Social system for toggle button {0} not found",
                                  settings.AuthType);
            settings.ToggleButton->SetEnabled(false);
            continue;
        }
        // The handler holds a reference to an element of _toggleButtonSettings, so the vector must
        // not grow, shrink or be refilled while the handlers are attached.
        settings.ToggleButton->onClick.Add(
            this, [this, &settings] { OnSocialSystemClick(*settings.ToggleButton, settings.SocialSystem); });
    }
    ShowSoundLooks();
}

void SettingsWindow::Dispose() {
    BaseWindow::Dispose();
    _windowTabsController->onTabClick.Remove(this);
    // The list is kept by hand: a button that gains a handler in Initialize must be added here
    // too, or the handler stays attached after Dispose.
    for (UIButton2022* button :
         {_languageButton, _supportButton, _musicButton, _soundButton, _gameVersionButton, _userIdButton,
          _facebookSocialNetworkButton, _instagramSocialNetworkButton, _twitterSocialNetworkButton,
          _privacyPolicyButton, _restorePurchasesButton, _deleteAccountButton}) {
        button->onClick.Remove(this);
    }
    for (UICheckbox* checkbox : {_mobileInternetCheckbox, _wifiInternetCheckbox}) {
        checkbox->onClick.Remove(this);
    }
    for (const ToggleButtonSettings& settings : _toggleButtonSettings) {
        settings.ToggleButton->onClick.Remove(this);
    }
}

float SettingsWindow::PackLoadProgress() const {
    // The value -1 keeps "nothing is loading" apart from a load that still stands at 0.
    return _packManager->IsLoadingLevelPack() ? _packManager->GetDownloadProgress() : -1;
}

void SettingsWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // Without arguments the current tab stays, which after an earlier hide is the default one. An
    // argument, when given, must be a WindowParams, or any_cast throws.
    if (!args.empty()) {
        _windowTabsController->SetCurrentTab(std::any_cast<WindowParams>(args.front()).TabIndex);
    }
    // Read at each show, as a sign-in can change the answer: the backend's id while authenticated,
    // else the server id kept in the active save.
    _userIdText->SetText(_backendManager->IsAuthenticated() ? _backendManager->AuthDescription().userDescription.id
                                                            : _saveManager->GetActiveStorage().GetMyServerId());
    SetTogglesFromSystems(false);
}

void SettingsWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // Undoes the player's last choice of tab, so that the next show without arguments does not
    // open where this one ended.
    _windowTabsController->SetDefaultTab();
}

void SettingsWindow::SetTogglesFromSystems(bool isWarned) {
    for (const ToggleButtonSettings& settings : _toggleButtonSettings) {
        // The warning is limited to the editor and to calls that ask for it: a click on the
        // accounts tab does, a plain show does not.
        if (isWarned && !settings.SocialSystem && Configs::Get().IsEditor) {
            Log::TraceWarning(GameLogTag::UI,
                              Format("SettingsWindow: For toggle button {0} social system is null", settings.AuthType));
        }
        // Here "enabled" means signed in, not tappable. A switch without a system shows as off,
        // and the null test must come first because IsLogged is called through the pointer.
        settings.ToggleButton->SetEnabled(settings.SocialSystem && settings.SocialSystem->IsLogged());
    }
}

void SettingsWindow::OnTabClick() {
    const int tab = _windowTabsController->CurrentTabIndex();
    // Sign-in states are read again on entering the tab, as they may have changed since the window
    // was shown. Tabs other than these two need no refresh.
    if (tab == AccountsTab) {
        SetTogglesFromSystems(true);
    } else if (tab == SoundTab) {
        ShowSoundLooks();
        _mobileInternetCheckbox->SetChecked(false);
        _wifiInternetCheckbox->SetChecked(false);
    }
}

// Sound, links and copies

void SettingsWindow::ShowSoundLooks() {
    const bool isMusicOn = _audioSettings->GetMusicEnabled();
    const bool isSoundOn = _audioSettings->GetSoundEnabled();
    // Each pair is driven by one flag and its negation, so exactly one picture of the two is
    // active, whatever the scene had set before.
    _musicOn->SetActive(isMusicOn);
    _musicOff->SetActive(!isMusicOn);
    _soundOn->SetActive(isSoundOn);
    _soundOff->SetActive(!isSoundOn);
}

void SettingsWindow::OnMusicClick() {
    // The new value is the opposite of the stored one, not of the picture, and the pictures are
    // then redrawn from the settings. The sound click works the same way.
    _audioSettings->SetMusicEnabled(!_audioSettings->GetMusicEnabled());
    ShowSoundLooks();
}

void SettingsWindow::OnSoundClick() {
    _audioSettings->SetSoundEnabled(!_audioSettings->GetSoundEnabled());
    ShowSoundLooks();
}

void SettingsWindow::OnLanguageClick() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Show<LanguageChangeWindow>();
    }
    // Runs even when there is no menu window manager, in which case the window closes and no
    // language window follows.
    OnCloseClick();
}

void SettingsWindow::OnSupportClick() {
    _gameAnalyticsGroup->SupportButtonClick(_saveManager->GetActiveStorage().GetCurrentLevel());
    // The service is optional and not checked here: SubConstruct hides the button when there is
    // none, so a tap cannot come without it.
    _helpshiftSystem->ShowFAQs();
}

void SettingsWindow::OnPrivacyClick() {
    _gameAnalyticsGroup->PrivacyButtonClick();
    Device::OpenLink(Configs::Get().Urls.UrlPrivacy);
}

void SettingsWindow::CopyToClipboard(const Engine::Text& text) {
    Device::SetClipboard(text.GetText());
    _windowManager->Show<FastMessageWindow>({std::string("ui.common.copied")});
}

void SettingsWindow::OnRestorePurchasesClick() {
    _inAppManager->RestorePurchases(
        [this] { ShowDialog("ui.window.settings.restore_purchases", "ui.window.settings.purchases_restored"); },
        [this] { ShowDialog("ui.common.error", "ui.common.error.unknown"); });
}

void SettingsWindow::ShowDialog(std::string header, std::string text) {
    _windowManager->Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = std::move(header),
                                           .DescriptionText = std::move(text),
                                           .LocalizeText = true,
                                           .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
}

// Signing in and out

void SettingsWindow::OnSocialSystemClick(UIToggle& toggle, ISocialSystem* system) {
    // Closed before anything else, so that the loading and result windows do not share the screen
    // with this one. A failed sign-in brings it back through the result window.
    OnCloseClick();
    // Initialize adds handlers only for systems it found, so a null system comes from a direct
    // caller. The result then names the anonymous type, as there is no system to ask.
    if (!system) {
        ShowLoginResult(true, false, AuthenticationType::Anonymous, true);
        return;
    }
    // Both branches hide this again in their Finally. A new path that returns after this line must
    // hide it too, or the player stays behind the loading window.
    _windowManager->Show<InfinityLoadingWindow>();
    // The system's real state picks the direction, not the look of the switch, so a switch that is
    // out of date cannot start the wrong action.
    if (system->IsLogged()) {
        SocialSystemLogout(toggle, *system);
    } else {
        SocialSystemLogin(toggle, *system);
    }
}

void SettingsWindow::SocialSystemLogin(UIToggle& toggle, ISocialSystem& system) {
    // Read before the request and captured by value. The toggle and the system are captured by
    // reference and must still exist when the promise settles.
    const AuthenticationType type = system.GetApiType();
    system.Login()
        .Then(this,
              [this, &system, type] {
                  // A resolved promise is not yet a success: the system must be both signed in and
                  // attached. Otherwise the player gets the error result, and no connection is
                  // recorded or announced.
                  if (!system.IsLogged() || !system.IsAttached()) {
                      ShowLoginResult(true, false, type, true);
                      return;
                  }
                  _gameAnalyticsGroup->SaveConnection(EnumName(type));
                  // Stamps the active save with the network time as text, so the save itself tells
                  // when it was last connected.
                  _saveManager->GetActiveStorage().SetLastSaveConnected(
                      _networkTimeManager->GetUTCDateTimeWithTimeZone().ToString("G"));
                  ShowLoginResult(true, true, type, false);
                  FireLoginChanged();
              })
        .Catch([this, &system, type](const std::exception_ptr& error) {
            // A sheet closed or a platform out of reach is the player's to hear of, and the result says so; it is no
            // fault to report.
            if (IsSignInNotCompleted(error)) {
                Log::Trace(GameLogTag::Social, MessageOf(error));
            } else {
                Log::TraceException(error, true);
            }
            // Drops whatever the failed attempt left signed in. A failure of this logout is
            // ignored, since the player already hears that the sign-in failed.
            system.Logout().IgnoreRejection();
            ShowLoginResult(true, false, type, true);
        })
        .Finally([this, &toggle, &system] {
            toggle.SetEnabled(system.IsLogged());
            _windowManager->Hide<InfinityLoadingWindow>();
        });
}

void SettingsWindow::SocialSystemLogout(UIToggle& toggle, ISocialSystem& system) {
    const AuthenticationType type = system.GetApiType();
    system.Logout()
        .Then(this,
              [this, type] {
                  _gameAnalyticsGroup->SaveDisconnection(EnumName(type));
                  ShowLoginResult(false, true, type, false);
                  FireLoginChanged();
              })
        .Catch([this, type](const std::exception_ptr& error) {
            Log::TraceException(error, true);
            // Unlike a failed sign-in, a failed sign-out does not ask the result window to reopen
            // the settings.
            ShowLoginResult(false, false, type, false);
        })
        .Finally([this, &toggle, &system] {
            // Set from the system after success and failure alike: when the sign-out fails and the
            // system is still signed in, the switch stays on.
            toggle.SetEnabled(system.IsLogged());
            _windowManager->Hide<InfinityLoadingWindow>();
        });
}

void SettingsWindow::ShowLoginResult(bool isLogin, bool isSuccess, AuthenticationType type, bool reopens) {
    MenuWindowManager* manager = _menuWindowManager.Get();
    if (!manager) {
        return;
    }
    LoginResultWindow::WindowParams params{
        .IsLogin = isLogin, .LoginResult = isSuccess ? LoginResult::Success : LoginResult::Error, .AuthType = type};
    // Only failed sign-ins ask for this. The callback looks the menu manager up again, as it runs
    // when the player taps OK, perhaps long after this call, and it opens the accounts tab so that
    // the player can retry.
    if (reopens) {
        params.OkCallback = [this] {
            if (MenuWindowManager* menu = _menuWindowManager.Get()) {
                menu->Show<SettingsWindow>({WindowParams{.TabIndex = AccountsTab}});
            }
        };
    }
    manager->Show<LoginResultWindow>({std::move(params)});
}

void SettingsWindow::FireLoginChanged() {
    // Called only where a sign-in or sign-out has succeeded; the error paths fire nothing.
    _signalBus->Fire(SocialSystemLoginChangedSignal{});
    _signalBus->Fire(LeaderboardUpdatedSignal{});
    _signalBus->Fire(ProfileChangedSignal{});
}

// Deleting the account

void SettingsWindow::OnDeleteAccountClick() {
    OnCloseClick();
    // Passes no WindowParams, so a "no" returns the player to the default tab rather than to the
    // one left behind.
    const auto reopen = [this] {
        if (MenuWindowManager* menu = _menuWindowManager.Get()) {
            menu->Show<SettingsWindow>();
        }
    };
    // Hung on the end of the dialog's hide rather than on the click, so that the deletion starts,
    // and its own dialog shows, after the question has gone.
    const auto confirm = [this] {
        // The dialog that follows says whether the account went; it shows once the deletion has settled.
        DeleteAccount().Then(this, [this](bool isDeleted) {
            if (isDeleted) {
                ShowDialog("ui.window.settings.delete_account.header",
                           "ui.window.settings.delete_account_confirm.description");
            } else {
                ShowDialog("ui.common.error", "ui.common.error.unknown");
            }
        });
    };
    _windowManager->Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = "ui.window.settings.delete_account.header",
        .DescriptionText = "ui.window.settings.delete_account.description",
        .LocalizeText = true,
        .Buttons = {{.ClickAction = reopen, .Text = "ui.common.no", .LocalizeText = true},
                    {.Text = "ui.common.yes",
                     .LocalizeText = true,
                     .State = ButtonState::Red,
                     .Timer = DeleteConfirmSeconds,
                     .OnHideComplete = confirm}}}});
}

Promise<bool> SettingsWindow::DeleteAccount() {
    // Failures are turned into a resolved false here and in the handlers below, so the caller can
    // tell the player the outcome with a single Then.
    if (!_helpshiftSystem) {
        Log::TraceError(GameLogTag::UI, "SettingsWindow: Can't create HelpShift issue");
        return Promise<bool>::Resolved(false);
    }
    return _helpshiftSystem->CreateIssue("Delete Account", " ", {})
        .Then(this,
              [this](bool isFiled) {
                  // Nothing has been erased up to this point. A request that was not filed leaves
                  // the player's progress as it was.
                  if (!isFiled) {
                      Log::TraceError(GameLogTag::UI, "SettingsWindow: Can't create HelpShift issue");
                      return false;
                  }
                  ResetProgress();
                  return true;
              })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceErrorFormat(GameLogTag::UI, "SettingsWindow: Can't create HelpShift issue, {0}",
                                  MessageOf(error));
            return false;
        });
}

void SettingsWindow::ResetProgress() {
    // The order matters below: accounts and packs go first, then the save is replaced, the
    // managers are reset against the new one, the result is written, and only then are listeners
    // told.
    for (ISocialSystem* system : _socialSystems->All()) {
        if (system->IsLogged()) {
            // Not waited for: a system that refuses to sign out is logged and does not hold up the
            // deletion.
            system->Logout().Catch(this, [system](const std::exception_ptr& error) {
                // The text is formatted twice. The inner Format fills in the system and turns
                // "{{0}}" into "{0}", giving for Facebook "Unable to logout Facebook on Account
                // delete: {0}"; the logger then puts the error's message there.
                Log::TraceErrorFormat(
                    GameLogTag::UI,
                    Format("SettingsWindow: Unable to logout {0} on Account delete: {{0}}", system->GetApiType()),
                    MessageOf(error));
            });
        }
    }
    // The pointer can be null, and the stored ids are then left alone while the rest of the reset
    // goes on.
    if (Services::IBackendClient* client = BrainCloudInitializer::Wrapper) {
        client->ResetStoredProfileId();
        client->SetStoredAnonymousId("");
    }
    _packCollector->RemoveAllPack();
    // With no active storage there is nothing to remove, and the new one is created all the same.
    if (const auto active = _saveManager->GetActiveStorageReference()) {
        _saveManager->RemoveStorage(active->FileName);
    }
    const SaveStorageReference fresh = _saveManager->CreateStorage("Profile");
    // Activated by the file name that came back, not by the name passed to CreateStorage, as the
    // two need not match.
    _saveManager->SetActiveStorage(fresh.FileName);
    // Taken only after the switch, so that the writes below land in the new save. A reference
    // fetched earlier would belong to the removed one.
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // One reading serves both the last playing time and the last life restored, so the two cannot
    // differ.
    const double now = _networkTimeManager->GetTotalSeconds();
    save.SetCurrentLevel(0);
    save.SetLastPlayingTime(now);
    save.SetLastGameState(GameState::Menu);
    Energy::GameSettings lives;
    // The new save starts with full lives: with a maximum of 5 the count is 5, and the restore
    // time starts from now.
    lives.CurrentCount = _energyManager->GetMaximumEnergy();
    lives.LastRestoreTime = now;
    save.SetEnergyManagerSettings(lives);
    // Run and the resets come after the new save is active, so whatever they write to the active
    // save goes there and is covered by the Save below.
    _abTestManager->Run();
    _bonusManager->Reset();
    _boosterManager->Reset();
    _levelCompletedManager->Reset();
    _energyStorageManager->Reset();
    // Written before the signals, so that a listener which reads the save finds the reset
    // complete.
    _saveManager->Save(true);
    _signalBus->Fire(LevelSettingsUpdatedSignal{});
    _signalBus->Fire(ResetProgressSignal{});
    _signalBus->Fire(SaveReloadSignal{});
}

}  // namespace Game
