/*
 * Fetches a Lua rule as text and runs it on demand to answer a level's time limit. `Initialize`
 * downloads at once when the config index already lists the file, and otherwise waits for the
 * signal that the index was updated. The text stays in `_config`, and `GetChallengeTime` builds a
 * new interpreter from it, so no script state passes between calls.
 */
#include "config/challenge/challenge_manager.h"

#include <cmath>
#include <limits>

#include "config/challenge/script_sandbox.h"
#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_manager_installer.h"
#include "config/remote/available_configs_manager.h"
#include "content/downloads/cacheable_download_handler.h"
#include "content/network/content_address.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"

namespace Game {

// Defined here because the header only declares `ScriptSandbox`, and the `unique_ptr` needs the
// whole type to destroy it.
ChallengeManager::ChallengeManager() = default;
ChallengeManager::~ChallengeManager() = default;

void ChallengeManager::Initialize() {
    if (_availableConfigsManager->IsConfigAvailableOnServer(ConfigFileName)) {
        DownloadConfiguration();
        return;
    }
    _signalBus->Subscribe(this, &ChallengeManager::OnConfigsUpdated);
}

void ChallengeManager::Dispose() {
    _signalBus->Unsubscribe(this, &ChallengeManager::OnConfigsUpdated);
}

void ChallengeManager::OnConfigsUpdated(const AvailableConfigsUpdatedSignal& /*signal*/) {
    DownloadConfiguration();
}

std::string ChallengeManager::GetConfigAddress() const {
    std::string fileName = std::string(ConfigFileName) + ".txt";
    const auto test = _abTestManager->GetRunningMultipleTest(EnumName(ABTests::ChallengeTime));
    // Without a running test, or with an empty option, the plain file name stays.
    if (test && !test->GetOptionValue().empty()) {
        fileName = std::string(ConfigFileName) + "_" + test->GetOptionValue() + ".txt";
    }
    return ContentAddress::GetUrl(Configs::Get().Urls, fileName);
}

void ChallengeManager::DownloadConfiguration() {
    const std::string url = GetConfigAddress();
    // The address is captured by value, since the callbacks can run after this method has
    // returned. A failed download leaves `_config` as it was.
    _cacheableDownloadHandler->GetData(url)
        .Then(this, [this](const std::string& text) { _config = text; })
        .Catch([url] { Log::Trace(GameLogTag::Manager, "ChallengeManager: Challenge config not loaded: " + url); });
}

bool ChallengeManager::GetChallengeTime(float defaultChallengeTime, int levelNumber, float& time) {
    time = 0;
    if (_config.empty()) {
        return false;
    }
    try {
        _lua = std::make_unique<ScriptSandbox>();
        _lua->Run(_config, "chunk");
        const double answer = _lua->Call(FunctionName, {defaultChallengeTime, double(levelNumber)});
        // The sandbox lets through any finite double. One such as 1e39 does not fit a float, and
        // converting it would be undefined, so it takes the path of a broken script.
        if (std::abs(answer) > std::numeric_limits<float>::max()) {
            throw ScriptError(std::string(FunctionName) + " answered a time out of range");
        }
        time = static_cast<float>(answer);
        return true;
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::Manager,
                              "ChallengeManager: Challenge config broken, clear local data. Exception: {0}",
                              error.what());
        _cacheableDownloadHandler->ClearCache();
        return false;
    }
}

}  // namespace Game
