/*
 * Waits for the network, requests the index of configuration files through the cacheable download
 * handler and keeps the listed names for lookups. OnLoaded fills the list, then raises the loaded
 * flag, then fires the signal, so a listener that asks back finds the finished state. If the
 * request fails, OnLoaded does not run, and neither the flag nor the signal follows.
 */
#include "config/remote/available_configs_manager.h"

#include <algorithm>
#include <stdexcept>

#include "content/downloads/cacheable_download_handler.h"
#include "content/network/content_address.h"
#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace Game {

bool AvailableConfigsManager::IsConfigAvailableOnServer(std::string_view configName) const {
    // "noads.json" and "noads" both look for "noads".
    const std::string name = Replace(Replace(configName, ".json", ""), ".txt", "");
    return std::ranges::find(_availableConfigs, name) != _availableConfigs.end();
}

std::vector<std::string> AvailableConfigsManager::Parse(std::string_view text) {
    const Json root = Json::Parse(text);
    // The name of the first member does not matter, just that it holds an array: {"files":
    // ["noads.json"]} gives "noads".
    if (!root.IsObject() || root.Members().empty() || !root.Members().front().Value.IsArray()) {
        throw std::invalid_argument("The config index has no list of files");
    }
    std::vector<std::string> names;
    for (const Json& item : root.Members().front().Value.Items()) {
        // ToString gives the item as JSON, so a text still has its quotes around it.
        names.push_back(Replace(Replace(item.ToString(), "\"", ""), ".json", ""));
    }
    return names;
}

void AvailableConfigsManager::Initialize() {
    _asyncManager->StartRoutine(Load().EndsWith(this));
}

Routine AvailableConfigsManager::Load() {
    co_await Until{[this] { return _networkManager->IsNetworkAvailability(); }};
    Log::Trace(GameLogTag::Configs, "Load available configs from server.");
    const std::string url = ContentAddress::GetUrl(Configs::Get().Urls, ConfigFileName);
    _cacheableDownloadHandler->GetData(url).Then(this, &AvailableConfigsManager::OnLoaded).Catch([url] {
        Log::Trace(GameLogTag::Configs, "Available configs not loaded, URL: " + url);
    });
}

void AvailableConfigsManager::OnLoaded(const std::string& text) {
    Log::Trace(GameLogTag::Configs, "Available configs loaded.");
    try {
        // Parse throws before the assignment, so a broken index leaves the list as it was.
        _availableConfigs = Parse(text);
    } catch (const std::exception& exception) {
        Log::TraceError(GameLogTag::Configs, exception.what());
        // The next run downloads the index in full instead of trusting the broken copy.
        _cacheableDownloadHandler->ClearCache();
    }
    for (const std::string& name : _availableConfigs) {
        Log::Trace(GameLogTag::Configs, "Config available on server: " + name);
    }
    // Set after a broken index too, so that routines waiting for the index, such as
    // UpdateManager's, go on and find nothing listed.
    _isLoaded = true;
    _signalBus->Fire(AvailableConfigsUpdatedSignal{});
}

}  // namespace Game
