#pragma once

#include "backend/records/authentication_type.h"
#include "engine/async/promise.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class ABTestManager;
class BackendManager;
class BonusManager;
class BoosterManager;
class EnergyManager;
class EnergyStorageManager;
class IHelpshiftSystem;
class IPackCollector;
class ISocialSystem;
class InAppManager;
class LevelCompletedManager;
class NetworkTimeManager;
class PackManager;
class RemoteSettingsManager;
class SocialSystems;
class UICheckbox;
class UIToggle;
class WindowTabsController;

namespace Systems {
class AudioSettings;
}  // namespace Systems

/// The player's options: sound and music, the language, support, the game's social pages and the privacy policy,
/// signing in and out with each social account, restoring purchases, deleting the account, and the version and the
/// player's id, both copied by a tap.
class SettingsWindow final : public BaseWindow {
public:
    /// The tab of the sign-ins.
    static constexpr int AccountsTab = 2;

    struct WindowParams {
        int TabIndex = 0;
    };

    /// One sign-in's on/off switch.
    struct ToggleButtonSettings {
        AuthenticationType AuthType = AuthenticationType::Anonymous;
        UIToggle* ToggleButton = nullptr;
        /// Found at start; null when the game has no such system.
        ISocialSystem* SocialSystem = nullptr;

        bool IsValid() const { return ToggleButton != nullptr; }
        void Describe(Fields& fields);
    };

    /// Seconds during which the deletion's "yes" stays disabled.
    static constexpr float DeleteConfirmSeconds = 10.5f;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    /// The download progress of the level pack being loaded, else -1.
    float PackLoadProgress() const;
    /// The support service's unread notifications.
    int NotificationsCount() const { return 0; }

    const std::vector<ToggleButtonSettings>& Toggles() const { return _toggleButtonSettings; }

    /// What each sign-in's switch does; the tests call them as a tap does.
    void OnSocialSystemClick(UIToggle& toggle, ISocialSystem* system);
    /// Files the support request for the deletion, and deletes once it is filed.
    Promise<bool> DeleteAccount();

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    /// The switches that this build shows: those of the platform's stores.
    static bool IsShown(AuthenticationType type);
    void SetTogglesFromSystems(bool isWarned);
    void ShowSoundLooks();
    void OnTabClick();
    void OnMusicClick();
    void OnSoundClick();
    void OnLanguageClick();
    void OnSupportClick();
    void OnPrivacyClick();
    void OnRestorePurchasesClick();
    void OnDeleteAccountClick();
    void CopyToClipboard(const Engine::Text& text);
    void SocialSystemLogin(UIToggle& toggle, ISocialSystem& system);
    void SocialSystemLogout(UIToggle& toggle, ISocialSystem& system);
    void ShowLoginResult(bool isLogin, bool isSuccess, AuthenticationType type, bool reopens);
    void FireLoginChanged();
    void ShowDialog(std::string header, std::string text);
    void ResetProgress();

    // Designer settings

    WindowTabsController* _windowTabsController = nullptr;
    UIButton2022* _languageButton = nullptr;
    UIButton2022* _supportButton = nullptr;
    UIButton2022* _musicButton = nullptr;
    SceneObject* _musicOn = nullptr;
    SceneObject* _musicOff = nullptr;
    UIButton2022* _soundButton = nullptr;
    SceneObject* _soundOn = nullptr;
    SceneObject* _soundOff = nullptr;
    UICheckbox* _mobileInternetCheckbox = nullptr;
    UICheckbox* _wifiInternetCheckbox = nullptr;
    Engine::Text* _gameVersionText = nullptr;
    UIButton2022* _gameVersionButton = nullptr;
    UIButton2022* _facebookSocialNetworkButton = nullptr;
    UIButton2022* _instagramSocialNetworkButton = nullptr;
    UIButton2022* _twitterSocialNetworkButton = nullptr;
    std::vector<ToggleButtonSettings> _toggleButtonSettings;
    UIButton2022* _privacyPolicyButton = nullptr;
    UIButton2022* _restorePurchasesButton = nullptr;
    UIButton2022* _deleteAccountButton = nullptr;
    Engine::Text* _userIdText = nullptr;
    UIButton2022* _userIdButton = nullptr;

    Inject<Systems::AudioSettings> _audioSettings;
    Inject<PackManager> _packManager;
    Inject<IPackCollector> _packCollector;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<InAppManager> _inAppManager;
    Inject<BackendManager> _backendManager;
    Inject<ABTestManager> _abTestManager;
    Inject<EnergyManager> _energyManager;
    Inject<EnergyStorageManager> _energyStorageManager;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<LevelCompletedManager> _levelCompletedManager;
    Inject<SocialSystems> _socialSystems;
    InjectOptional<IHelpshiftSystem> _helpshiftSystem;
    InjectOptional<RemoteSettingsManager> _remoteSettingsManager;

    InjectStep _subConstruct{this, &SettingsWindow::SubConstruct};
};

}  // namespace Game
