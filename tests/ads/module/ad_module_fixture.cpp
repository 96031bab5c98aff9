/*
 * Builds an ad module whose callbacks write into the fixture, so a test can read back its logs,
 * events, milestones and user properties. Settings are filled in before Make, and Configure comes
 * after it because it writes into the module that Make created.
 */
#include "tests/ads/module/ad_module_fixture.h"

#include <algorithm>

#include "engine/data/enum.h"

namespace Torvane::Testing {

// Plain and formatted messages both end in Note, so Logs holds finished text whichever callback
// was used.
AdModuleTest::AdModuleTest()
    : Common(
          {}, [this](LogType type, const std::string& message) { Note(type, message); },
          [this](LogType type, const std::string& format, std::span<const Engine::FormatArgument> args) {
              Note(type, Engine::FormatList(format, args));
          }) {}

AdSystem& AdModuleTest::Make() {
    // The callbacks capture this copy, so changing IsPayer or InstalledApps after Make has no
    // effect. RemoteUrl and Now are read through the fixture at each call and can change while the
    // module runs.
    const Options options = Settings;
    SystemSettings = std::make_unique<AdSystemSettings>(
        [this](const std::string& name, const Engine::Json&) { Milestones.push_back(name); },
        [options] { return options.IsPayer; }, [options] { return options.MoneySpent; },
        [this](const std::string& name, const Engine::Json& parameters) { Events.push_back({name, parameters}); },
        [this](const std::string& name, const std::string& value) { UserPropertyValues[name] = value; }, true, true,
        options.IsRemoteAssetDownloadEnabled, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, true,
        false, [this] { return Settings.RemoteUrl; }, [this] { return Now; }, nullptr, [](const std::string&) {},
        [options](const std::string& appId) {
            return std::ranges::find(options.InstalledApps, appId) != options.InstalledApps.end();
        },
        [options] { return options.IsNetworkEnabled; });
    Module = std::make_unique<AdSystem>(Common, *SystemSettings, WindowSettings, WindowManager, Network);
    // The listeners are added before Init, so closed events fired during the start are counted
    // too.
    Module->OnInterstitialAdClosedEvent().Add([this] { ++InterstitialClosedCount; });
    Module->OnRewardedVideoClosedEvent().Add([this](bool consumed) { RewardedClosed.push_back(consumed); });
    Module->Init();
    return *Module;
}

void AdModuleTest::Configure(const std::string& json) {
    const AdConfig config = AdConfig::Parse(json);
    Module->RuntimeStateHolder().Config = config;
    Module->RuntimeStateHolder().FallbackConfig = config;
    // Progress made under the previous configuration is dropped, so the new rules start from an
    // empty interstitial state.
    Module->RuntimeStateHolder().State->InterstitialState.clear();
}

bool AdModuleTest::HasLog(std::string_view text) const {
    return CountLog(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int AdModuleTest::CountLog(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Logs, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void AdModuleTest::Note(LogType type, std::string message) {
    Logs.push_back(std::string(Engine::EnumName(type)) + " " + std::move(message));
}

}  // namespace Torvane::Testing
