/*
 * Runs a test scene for the ad module. Creation wires the two buttons, start builds the settings,
 * the window manager and the module in dependency order, and each update copies the module's state
 * into the text lines. A click only asks the module to start a show and logs the answer. The scene
 * subscribes to no closed event, so what a show changed appears through the polled lines. The
 * component owns everything it builds, and the module calls back into it to mute the background
 * sound.
 */
#include "ads/module/example/ad_system_example_scene_handler.h"

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/module/ad_system_factory.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/i_ad_system.h"
#include "ads/network/ad_network_settings.h"
#include "engine/audio/mixer.h"
#include "engine/base/console.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Torvane {

namespace {

// The developer menu's cheat "scene_ad_module_example" opens the scene that this component drives.
const Engine::ComponentType<AdSystemExampleSceneHandler> adSystemExampleSceneHandlerType;

// A level of -80 dB is one ten-thousandth of the full amplitude, silent in practice, while 0 dB
// leaves the sound unchanged.
constexpr float MutedDecibels = -80;

// A text that the scene does not assign is skipped, so a scene may show only some of the lines.
void SetLine(Engine::Text* text, const std::string& line) {
    if (text) {
        text->SetText(line);
    }
}

// The button, its "Label" descendant and the text component may each be missing; the label then
// stays as it is.
void SetLabel(Game::UIButton2022* button, const std::string& label) {
    Engine::SceneObject* object = button ? button->Object().FindDescendant("Label") : nullptr;
    if (Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr) {
        text->SetText(label);
    }
}

}  // namespace

AdSystemExampleSceneHandler::AdSystemExampleSceneHandler() = default;

// Defaulted here, where the included headers complete the types that the class header only
// declares, as `unique_ptr` needs to delete them. Members go in reverse order of declaration: the
// module first, then the settings and the window manager it was built from.
AdSystemExampleSceneHandler::~AdSystemExampleSceneHandler() = default;

// Lists what the scene configures; the objects that `BuildModule` makes are left out. The keys are
// separate literals, so renaming a member does not change its key.
void AdSystemExampleSceneHandler::Describe(Engine::Fields& fields) {
    fields("Platform", _platform);
    fields("UseEditorResources", _useEditorResources);
    fields("CustomTemplatePath", _customTemplatePath);
    fields("UseRemoteAssets", _useRemoteAssets);
    fields("RemoteAssetUrl", _remoteAssetUrl);
    fields("AudioMixer", _audioMixer);
    fields("UseCustomStateMethods", _useCustomStateMethods);
    fields("InterstitialButton", _interstitialButton);
    fields("RewardedVideoButton", _rewardedVideoButton);
    fields("InterstitialPlacementName", _interstitialPlacementName);
    fields("RewardedVideoPlacementName", _rewardedVideoPlacementName);
    fields("MinLogLevel", _minLogLevel);
    fields("ConfigTypeText", _configTypeText);
    fields("ConfigVersionText", _configVersionText);
    fields("ShouldShowNextInterstitialText", _shouldShowNextInterstitialText);
    fields("ShouldShowNextRewardedVideoText", _shouldShowNextRewardedVideoText);
    fields("TotalAdInterstitialWatchedCountText", _totalAdInterstitialWatchedCountText);
    fields("TotalAdRewardedWatchedCountText", _totalAdRewardedWatchedCountText);
}

// The level is an upper bound on the numeric value of the type: with 2, types 0, 1 and 2 pass and
// 3 is dropped. Raising it lets more through.
bool AdSystemExampleSceneHandler::PassesLogLevel(LogType type, int minLogLevel) {
    return static_cast<int>(type) <= minLogLevel;
}

void AdSystemExampleSceneHandler::OnCreate() {
    if (_interstitialButton) {
        _interstitialButton->onClick.Add(this, &AdSystemExampleSceneHandler::OnInterstitialClick);
    }
    if (_rewardedVideoButton) {
        _rewardedVideoButton->onClick.Add(this, &AdSystemExampleSceneHandler::OnRewardedVideoClick);
    }
    SetLabel(_interstitialButton, "Interstitial");
    SetLabel(_rewardedVideoButton, "Rewarded video");
    // A build has no authoring mode, so the switch would only take files that the build does not carry.
    if (_useEditorResources) {
        // This only reports; the set-up goes on, and `BuildModule` still hands the switch to the
        // settings.
        Engine::Console::Write(Engine::ConsoleLevel::Error,
                               "AdSystemExampleSceneHandler: invalid setup - you should not use "
                               "_testCreativesUsageInEditor in builds, behaviour may differ from expected");
    }
}

void AdSystemExampleSceneHandler::OnStart() {
    BuildModule();
}

void AdSystemExampleSceneHandler::BuildModule() {
    // The log filters capture this copy, so changing the field after the module is built does not
    // affect them. The mute callback captures `this` instead, and exceptions are logged whatever
    // the level.
    const int minLogLevel = _minLogLevel;
    _commonSettings = std::make_unique<AdCommonSettings>(
        [this](bool isMuted) { MuteBackground(isMuted); },
        [minLogLevel](LogType type, const std::string& message) {
            if (PassesLogLevel(type, minLogLevel)) {
                AdCommonSettings::Defaults::Log(type, message);
            }
        },
        [minLogLevel](LogType type, const std::string& format, std::span<const Engine::FormatArgument> args) {
            if (PassesLogLevel(type, minLogLevel)) {
                AdCommonSettings::Defaults::LogFormat(type, format, args);
            }
        },
        &AdCommonSettings::Defaults::LogException);
    const std::string remoteUrl = _remoteAssetUrl;
    // With the custom state methods on, the callback discards what it is given, so the scene keeps
    // no history between runs. With them off, the callback stays empty.
    SaveCallback saveCallback;
    if (_useCustomStateMethods) {
        saveCallback = [](const std::string&) {};
    }
    // Apart from the clock and the asset address, the callbacks return constants or do nothing, so
    // the module can run with no game behind it.
    _systemSettings = std::make_unique<AdSystemSettings>(
        [](const std::string&, const Engine::Json&) {}, [] { return false; }, [] { return 0.0f; },
        [](const std::string&, const Engine::Json&) {}, [](const std::string&, const std::string&) {}, false, false,
        _useRemoteAssets, true, Engine::TimeSpan::FromMinutes(15), Engine::TimeSpan::FromHours(1),
        Engine::TimeSpan::FromMinutes(3), Engine::TimeSpan::FromSeconds(3), true, true, _useEditorResources,
        [remoteUrl] { return remoteUrl; }, [] { return Engine::Time::UtcNow(); }, [] { return true; },
        std::move(saveCallback), [](const std::string&) { return false; });
    // A scene that names no template of its own takes the window's default.
    std::optional<std::string> templatePath;
    if (!_customTemplatePath.empty()) {
        templatePath = _customTemplatePath;
    }
    _windowSettings = std::make_unique<AdWindowSettings>(templatePath, true, true, 5.0f);
    // The order matters from here: the manager needs both settings objects, the network settings
    // take the manager, and the factory dereferences all five.
    _windowManager = AdWindowManagerFactory::Create(*_commonSettings, *_windowSettings);
    _networkSettings = std::make_unique<AdNetworkSettings>(
        _platform, ModeCallback{}, ModeCallback{}, std::nullopt, nullptr, nullptr, _windowManager,
        AdvertisingTrackingEnabledCallback{}, std::nullopt, std::nullopt, UserIdCallback{}, std::nullopt,
        OpenUrlCallback{}, IpResolvedCallback{}, true, true);
    _adSystem = AdSystemFactory::Create(*_commonSettings, *_systemSettings, *_networkSettings, *_windowSettings,
                                        *_windowManager);
    // `Init` comes before `LoadGlobalState`, the order that `IAdSystem` asks of its host.
    _adSystem->Init();
    if (_useCustomStateMethods) {
        _adSystem->LoadGlobalState("");
    }
}

void AdSystemExampleSceneHandler::OnUpdate() {
    // There is no module until `OnStart` has run.
    if (!_adSystem) {
        return;
    }
    const DebugContainer debug = _adSystem->CollectDebugInfo();
    SetLine(_configTypeText, "Config type = '" + debug.ConfigType + "'");
    SetLine(_configVersionText, "Config version = '" + debug.ConfigVersion + "'");
    SetLine(_shouldShowNextInterstitialText,
            Engine::Format("ShouldShowNextInterstitial = {0}", _adSystem->ShouldShowNextInterstitial()));
    SetLine(_shouldShowNextRewardedVideoText,
            Engine::Format("ShouldShowNextRewardedVideo = {0}", _adSystem->ShouldShowNextRewardedVideo()));
    SetLine(_totalAdInterstitialWatchedCountText,
            Engine::Format("TotalAdInterstitialWatchedCount = {0}", _adSystem->TotalAdInterstitialWatchedCount()));
    SetLine(_totalAdRewardedWatchedCountText,
            Engine::Format("TotalAdRewardedWatchedCount = {0}", _adSystem->TotalAdRewardedWatchedCount()));
}

// The check covers a component destroyed before it started. `Destroy` only shuts the module down;
// the object itself is freed with the component.
void AdSystemExampleSceneHandler::OnDestroy() {
    if (_adSystem) {
        _adSystem->Destroy();
    }
}

void AdSystemExampleSceneHandler::OnInterstitialClick() {
    // Without a module the result is false, just as when no show starts. True means only that a
    // show began. The flags ask for the watch to be tracked and say that no third-party ads are
    // available.
    const bool result =
        _adSystem && _adSystem->TryShowInterstitial(_interstitialPlacementName, true, false, std::nullopt);
    Engine::Console::Write(
        Engine::ConsoleLevel::Info,
        Engine::Format(
            "AdSystemExampleSceneHandler: Method call 'AdSystem.TryShowInterstitial' finished with result: {0}",
            result));
}

void AdSystemExampleSceneHandler::OnRewardedVideoClick() {
    // Takes the same flags as the interstitial, plus a callback that supplies an object with no
    // properties set for the analytics.
    const bool result =
        _adSystem && _adSystem->TryShowRewardedVideo(
                         _rewardedVideoPlacementName, true, false, [] { return Engine::Json::Object(); }, std::nullopt);
    Engine::Console::Write(
        Engine::ConsoleLevel::Info,
        Engine::Format(
            "AdSystemExampleSceneHandler: Method call 'AdSystem.TryShowRewardedVideo' finished with result: {0}",
            result));
}

// Sets an absolute level on the configured group: unmuting gives 0 dB, not the level from before
// the mute.
void AdSystemExampleSceneHandler::MuteBackground(bool isMuted) const {
    Engine::Runtime::Get<Engine::Mixer>().DecibelsOf(_audioMixer) = isMuted ? MutedDecibels : 0;
}

}  // namespace Torvane
