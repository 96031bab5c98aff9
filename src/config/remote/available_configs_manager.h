#pragma once

#include "core/prelude.h"

namespace Game {

class AsyncManager;
class CacheableDownloadHandler;
class NetworkManager;

/// The index has loaded, once in a run.
struct AvailableConfigsUpdatedSignal {};

/// Knows which configuration files the content network holds for this game version, from the index
/// "available_configs.json", which it requests once a run as soon as the network is there. Everyone who fetches a
/// configuration file asks it first, and fetches only what is listed.
///
///     if (_availableConfigsManager->IsConfigAvailableOnServer("noads.json")) { ... }
class AvailableConfigsManager final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr const char* ConfigFileName = "available_configs.json";

    /// The index has been downloaded in this run. A request that fails is not repeated, so this may stay false.
    bool IsLoaded() const { return _isLoaded; }
    /// Compares the name without ".json" or ".txt". False for everything while the index has not loaded.
    bool IsConfigAvailableOnServer(std::string_view configName) const;

    /// The names that an index lists: its first member, with quotes and ".json" taken out of each. Throws for text
    /// that is no such index.
    static std::vector<std::string> Parse(std::string_view text);

    void Initialize() override;
    void Dispose() override {}

private:
    Routine Load();
    void OnLoaded(const std::string& text);

    std::vector<std::string> _availableConfigs;
    bool _isLoaded = false;

    Inject<NetworkManager> _networkManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    Inject<CacheableDownloadHandler> _cacheableDownloadHandler;
};

}  // namespace Game
