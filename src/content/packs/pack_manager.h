#pragma once

#include "content/packs/pack_interfaces.h"

namespace Game {

struct ApplicationPauseSignal;

/// What the rest of the game asks about level packs: whether the pack of a level is on the device, fetching it, how
/// far the downloads have come, and the comic pictures that come with the packs. The collector of the packs answers;
/// this keeps the callers from knowing it, and has it store its list whenever the game goes to the background.
class PackManager final : public Service, public IComicsProvider, public IInitializable, public IDisposable {
public:
    bool IsLoadedCurrentLevelPack(EPackType packType) { return _packCollector->IsLoadedCurrentLevelPack(packType); }
    bool IsLoadingLevelPack() { return _loader->IsLoadingLevelPack(); }
    bool IsLoadingAllLevelPacks() { return _packCollector->IsLoadingAllLevelPacks(); }
    ECheckingPackState TryLoadNextLevelPack(EPackType packType) {
        return _packCollector->TryLoadNextLevelPack(packType);
    }
    ECheckingPackState TryLoadLevelPack(int level, EPackType packType) {
        return _packCollector->TryLoadLevelPack(level, packType);
    }
    bool IsLoadedAllLevelPacks() { return _packCollector->IsLoadedAllLevelPacks(); }
    void LoadAllLevelPacks() { _packCollector->LoadAllLevelPacks(); }
    bool IsLoadedLevelPackForLevel(int level, EPackType packType) {
        return _packCollector->IsLoadedLevelPackForLevel(level, packType);
    }
    std::map<std::string, std::string> GetLastLoadInfo() { return _packCollector->GetLastLoadInfo(); }

    void GetComicsForNameAsync(const std::string& comics, Callback callback) override;
    void GetComicsForLevelAsync(int level, Callback callback) override;

    // The downloads that run, all 0 while none does

    /// From 0 to 1.
    float GetDownloadProgress();
    float GetDownloadCurrentInMegabytes();
    float GetDownloadTotalInMegabytes();
    double GetPackDownloadTime() { return _loader->GetPackDownloadTime(); }

    /// The platform whose folder holds the older packs.
    static PlatformSuffix Platform();
    /// "win", "ios" or "android".
    static std::string PlatformPath();

    void Initialize() override;
    void Dispose() override;

private:
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void SaveCurrentState();

    Inject<SignalBus> _signalBus;
    Inject<IPackCollector> _packCollector;
    Inject<ILoader> _loader;
};

}  // namespace Game
