/*
 * Drives a test screen through two phases. At start it reads the app table and makes one button
 * per platform, plus one for no platform; the first of them that is clicked builds the network and
 * swaps the two sets of panels. From then on the other buttons show ads and send purchase events
 * through `_network`, and each update refreshes the labels. The test and debug switches are plain
 * flags that the network reads through callbacks, so they can be flipped before or after the
 * build.
 */
#include "ads/network/ad_network_example_scene_handler.h"

#include "ads/network/ad_network_factory.h"
#include "ads/network/config/app_config_provider.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates/template.h"
#include "engine/audio/mixer.h"
#include "engine/base/console.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Torvane {

namespace {

constexpr float mutedDecibels = -80;

/// How grave a level is: an exception above an error above an assert above a warning above a log line.
int Severity(LogType logType) {
    // The ranks are spelled out instead of comparing enum values, so the filter does not depend on
    // the order in which LogType declares them. A value outside the cases ranks as a plain log
    // line.
    switch (logType) {
        case LogType::Exception:
            return 4;
        case LogType::Error:
            return 3;
        case LogType::Assert:
            return 2;
        case LogType::Warning:
            return 1;
        case LogType::Log:
            return 0;
    }
    return 0;
}

}  // namespace

const Engine::ComponentType<AdNetworkExampleSceneHandler> adNetworkExampleSceneHandlerType;

// The members listed here start as null pointers or defaults, and OnCreate uses the buttons
// without a check, so the scene has to supply them before that.
void AdNetworkExampleSceneHandler::Describe(Engine::Fields& fields) {
    fields("InterstitialAdButton", _interstitialButton);
    fields("InterstitialPlacement", _interstitialPlacement);
    fields("RewardedAdButton", _rewardedButton);
    fields("RewardedPlacement", _rewardedPlacement);
    fields("RegisterPurchaseButton", _registerPurchaseButton);
    fields("RegisterDlcButton", _registerDlcButton);
    fields("UninitializedPanels", _uninitializedPanels);
    fields("InitializedPanels", _initializedPanels);
    fields("PlatformButtonTemplate", _platformButtonTemplate);
    fields("PlatformList", _platformList);
    fields("MinimumLogLevel", _minimumLogLevel);
    fields("TestModeButton", _testModeButton);
    fields("DebugModeButton", _debugModeButton);
    fields("OpenCacheButton", _openCacheButton);
    fields("ReadyLabel", _readyLabel);
    fields("TestModeLabel", _testModeLabel);
    fields("DebugModeLabel", _debugModeLabel);
}

void AdNetworkExampleSceneHandler::OnCreate() {
    // The show and purchase handlers use `_network` without a null check, so they may run only
    // after Build; the initialized panels are hidden below until then.
    _interstitialButton->onClick.Add(this, [this] { ShowInterstitial(); });
    _rewardedButton->onClick.Add(this, [this] { ShowRewarded(); });
    _registerPurchaseButton->onClick.Add(this, [this] { _network->RegisterIAP(0.0); });
    _registerDlcButton->onClick.Add(this, [this] { _network->RegisterDLC("test_dlc"); });
    // Flipping the flag is enough: the network asks for it through the callback given in Build.
    _testModeButton->onClick.Add(this, [this] { _isTestMode = !_isTestMode; });
    _debugModeButton->onClick.Add(this, [this] { _isDebugMode = !_isDebugMode; });
    // The cache's folder can be opened only inside an editor, which this engine has not.
    _openCacheButton->Object().SetActive(false);
    SetShown(_initializedPanels, false);
}

void AdNetworkExampleSceneHandler::OnStart() {
    RuntimeConfig table;
    const auto resource = Engine::Assets::Find<Engine::TextAsset>(AppConfigProvider::ResourcePath);
    // This settings object has just a log callback, which writes directly to the default log, so
    // messages about a bad table are not held back by `_minimumLogLevel`.
    const AdCommonSettings console({}, &AdCommonSettings::Defaults::Log);
    if (!resource) {
        Engine::Console::Error("You need to add config at 'Resources/QuellonAdNetwork/adNetworkRuntimeConfig.json'");
    } else if (std::optional<RuntimeConfig> parsed = AppConfigProvider::ParseRuntimeConfig(resource->Text, console)) {
        // A missing or unreadable table leaves `table` empty, so the loop below adds nothing and
        // the "No platform" button is the sole choice.
        table = std::move(*parsed);
    }
    AddPlatformButton("", "No platform");
    for (const auto& [platform, app] : table.Apps) {
        AddPlatformButton(platform, platform);
    }
}

void AdNetworkExampleSceneHandler::AddPlatformButton(const std::string& platform, const std::string& label) {
    auto& button = Engine::Instantiate<Game::UIButton2022>(_platformButtonTemplate, {.Parent = _platformList});
    if (Engine::Text* text = button.Object().GetComponentInChildren<Engine::Text>()) {
        text->SetText(label);
    }
    // The platform is captured by value, because the argument may refer to an entry of OnStart's
    // local table, which is gone by the time of a click.
    button.onClick.Add(this, [this, platform] { Build(platform); });
}

void AdNetworkExampleSceneHandler::Build(const std::string& platform) {
    // The first choice holds for the life of the screen: later platform clicks do nothing, so a
    // running network is never replaced.
    if (_isInitialized) {
        return;
    }
    // The callbacks capture this component, so it must stay alive as long as the network can call
    // them. Both log paths end in Log and share its level filter; the formatted one builds its
    // text first, even for a message that is then dropped.
    _network = AdNetworkFactory::Create(
        &MuteSound, platform, [this](LogType logType, const std::string& message) { Log(logType, message); },
        [this](LogType logType, const std::string& format, std::span<const Engine::FormatArgument> args) {
            Log(logType, Engine::FormatList(format, args));
        },
        &AdCommonSettings::Defaults::LogException, {}, [this] { return _isTestMode; }, [this] { return _isDebugMode; });
    _isInitialized = true;
    SetShown(_uninitializedPanels, false);
    SetShown(_initializedPanels, true);
}

void AdNetworkExampleSceneHandler::OnUpdate() {
    // Until Build has run `_network` is null, and the labels keep the text they were given in the
    // scene.
    if (!_isInitialized) {
        return;
    }
    _readyLabel->SetText(Engine::Format("IsReadyToUse = {0}", _network->IsReadyToUse()));
    _testModeLabel->SetText(Engine::Format("TestMode = {0}", _isTestMode));
    _debugModeLabel->SetText(Engine::Format("DebugMode = {0}", _isDebugMode));
}

void AdNetworkExampleSceneHandler::ShowInterstitial() {
    _network->ShowInterstitialAd(_interstitialPlacement, [this](CloseReason reason, const AdData& /*data*/) {
        Log(LogType::Log, Engine::Format("AdNetwork.ShowInterstitialAd() finished with close reason '{0}'", reason));
    });
}

void AdNetworkExampleSceneHandler::ShowRewarded() {
    _network->ShowRewardedAd(_rewardedPlacement, [this](CloseReason reason, const AdData& /*data*/) {
        // Only a completed show earns the reward; a cancelled or failed one is logged with false.
        const bool isRewarded = reason == CloseReason::Completed;
        Log(LogType::Log,
            Engine::Format("AdNetwork.ShowRewardedAd() finished with close reason '{0}' (with reward? {1})", reason,
                           isRewarded));
    });
}

void AdNetworkExampleSceneHandler::Log(LogType logType, const std::string& message) const {
    if (IsShown(logType)) {
        AdCommonSettings::Defaults::Log(logType, message);
    }
}

bool AdNetworkExampleSceneHandler::IsShown(LogType logType) const {
    // Equal rank passes. With the default minimum of Error (3), exceptions (4) and errors (3) are
    // written, while asserts (2), warnings (1) and log lines (0) are dropped.
    return Severity(logType) >= Severity(_minimumLogLevel);
}

void AdNetworkExampleSceneHandler::MuteSound(bool isMuted) {
    Engine::Mixer& mixer = Engine::Runtime::Get<Engine::Mixer>();
    // Walking the enum's values covers each audio group without a list to maintain. Unmuting sets
    // a group to 0 decibels, not to the level it had before.
    for (const Engine::AudioGroup group : Engine::EnumValues<Engine::AudioGroup>()) {
        mixer.DecibelsOf(group) = isMuted ? mutedDecibels : 0;
    }
}

void AdNetworkExampleSceneHandler::SetShown(const std::vector<Engine::SceneObject*>& objects, bool isShown) {
    for (Engine::SceneObject* object : objects) {
        object->SetActive(isShown);
    }
}

}  // namespace Torvane
