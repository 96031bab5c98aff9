#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
class Template;
class Text;
}  // namespace Engine

namespace Game {
class UIButton2022;
}

namespace Torvane {

class IAdNetwork;

/// A developer's test screen for the in-house network: pick a platform of the app table, build the network for it,
/// and show ads and send the purchase events by hand, on the scene "ad_network_example". Nothing in the game opens it
/// on its own: the developer menu's cheat "scene_ad_network_example" does.
class AdNetworkExampleSceneHandler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void AddPlatformButton(const std::string& platform, const std::string& label);
    void Build(const std::string& platform);
    void Log(LogType logType, const std::string& message) const;
    bool IsShown(LogType logType) const;
    void ShowInterstitial();
    void ShowRewarded();
    static void MuteSound(bool isMuted);
    static void SetShown(const std::vector<Engine::SceneObject*>& objects, bool isShown);

    // Common
    Game::UIButton2022* _interstitialButton = nullptr;
    std::string _interstitialPlacement = "test_interstitial_placement";
    Game::UIButton2022* _rewardedButton = nullptr;
    std::string _rewardedPlacement = "test_rewarded_placement";
    Game::UIButton2022* _registerPurchaseButton = nullptr;
    Game::UIButton2022* _registerDlcButton = nullptr;
    std::vector<Engine::SceneObject*> _uninitializedPanels;
    std::vector<Engine::SceneObject*> _initializedPanels;
    /// One button of it is made per platform, under `_platformList`.
    Engine::Asset<Engine::Template> _platformButtonTemplate;
    Engine::SceneObject* _platformList = nullptr;
    /// Messages of this level or a graver one reach the console.
    LogType _minimumLogLevel = LogType::Error;
    // Debug
    Game::UIButton2022* _testModeButton = nullptr;
    Game::UIButton2022* _debugModeButton = nullptr;
    Game::UIButton2022* _openCacheButton = nullptr;
    Engine::Text* _readyLabel = nullptr;
    Engine::Text* _testModeLabel = nullptr;
    Engine::Text* _debugModeLabel = nullptr;

    std::shared_ptr<IAdNetwork> _network;
    bool _isInitialized = false;
    bool _isTestMode = true;
    bool _isDebugMode = false;
};

}  // namespace Torvane
