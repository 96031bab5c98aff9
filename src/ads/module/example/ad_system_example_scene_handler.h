#pragma once

#include <memory>
#include <string>

#include "ads/common/ad_common_settings.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Game {
class UIButton2022;
}

namespace Torvane {

class AdNetworkSettings;
class AdSystemSettings;
class AdWindowManager;
class AdWindowSettings;
class IAdSystem;

/// A stand-alone screen for trying the ad mediation module and its creatives outside the game: it builds the module
/// from its own fields, offers one button for each kind of ad, and shows the module's state in six lines.
class AdSystemExampleSceneHandler final : public Engine::Component {
public:
    AdSystemExampleSceneHandler();
    ~AdSystemExampleSceneHandler() override;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Whether a log line of this level passes the scene's `MinLogLevel`.
    static bool PassesLogLevel(LogType type, int minLogLevel);

private:
    void BuildModule();
    void OnInterstitialClick();
    void OnRewardedVideoClick();
    void MuteBackground(bool isMuted) const;

    std::string _platform;
    bool _useEditorResources = true;
    std::string _customTemplatePath;
    bool _useRemoteAssets = false;
    std::string _remoteAssetUrl;
    Engine::AudioGroup _audioMixer = Engine::AudioGroup::Music;
    bool _useCustomStateMethods = false;
    Game::UIButton2022* _interstitialButton = nullptr;
    Game::UIButton2022* _rewardedVideoButton = nullptr;
    std::string _interstitialPlacementName = "test_interstitial";
    std::string _rewardedVideoPlacementName = "test_rewarded_video";
    int _minLogLevel = 0;
    Engine::Text* _configTypeText = nullptr;
    Engine::Text* _configVersionText = nullptr;
    Engine::Text* _shouldShowNextInterstitialText = nullptr;
    Engine::Text* _shouldShowNextRewardedVideoText = nullptr;
    Engine::Text* _totalAdInterstitialWatchedCountText = nullptr;
    Engine::Text* _totalAdRewardedWatchedCountText = nullptr;

    std::unique_ptr<AdCommonSettings> _commonSettings;
    std::unique_ptr<AdSystemSettings> _systemSettings;
    std::unique_ptr<AdWindowSettings> _windowSettings;
    std::shared_ptr<AdWindowManager> _windowManager;
    std::unique_ptr<AdNetworkSettings> _networkSettings;
    std::unique_ptr<IAdSystem> _adSystem;
};

}  // namespace Torvane
