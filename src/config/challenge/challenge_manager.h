#pragma once

#include "core/prelude.h"

namespace Game {

class ABTestManager;
class AvailableConfigsManager;
class CacheableDownloadHandler;
class ScriptSandbox;
struct AvailableConfigsUpdatedSignal;

/// Lets a script from the content network set the time limit of challenge levels, so that the rule can change without
/// a build and differ between the options of its test: the option "CL2" of the test "ChallengeTime" runs
/// "challenge_settings_CL2.txt". The script is Lua source that defines
/// `getchallengetime(defaultTime, levelNumber)`; each call runs it afresh in a sandbox, and any failure leaves the
/// level timer to its built-in rule.
///
///     float time = 0;
///     if (!_challengeManager->GetChallengeTime(settings.ChallengeTime, level, time)) { time = BuiltInTime(); }
class ChallengeManager final : public Service, public IInitializable, public IDisposable {
public:
    /// The name asked of the config index.
    static constexpr const char* ConfigFileName = "challenge_settings";
    static constexpr const char* FunctionName = "getchallengetime";

    ChallengeManager();
    ~ChallengeManager() override;

    void Initialize() override;
    void Dispose() override;
    void DownloadConfiguration();

    /// False with time 0 when there is no script or it is broken.
    bool GetChallengeTime(float defaultChallengeTime, int levelNumber, float& time);

private:
    void OnConfigsUpdated(const AvailableConfigsUpdatedSignal& signal);
    std::string GetConfigAddress() const;

    std::string _config;
    /// The interpreter of the latest call.
    std::unique_ptr<ScriptSandbox> _lua;

    Inject<CacheableDownloadHandler> _cacheableDownloadHandler;
    Inject<SignalBus> _signalBus;
    Inject<AvailableConfigsManager> _availableConfigsManager;
    Inject<ABTestManager> _abTestManager;
};

}  // namespace Game
