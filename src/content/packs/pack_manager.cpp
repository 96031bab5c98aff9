/*
 * Passes comic and download questions on to the collector and the loader, and has the collector
 * store its list on pause and on disposal. Initialize subscribes to the pause signal and Dispose
 * ends that subscription.
 */
#include "content/packs/pack_manager.h"

#include "core/context/configs.h"
#include "engine/container/signal_bus.h"
#include "engine/data/strings.h"
#include "level/states/game_state_signals.h"

namespace Game {

void PackManager::Initialize() {
    _signalBus->Subscribe(this, &PackManager::OnApplicationPause);
}

void PackManager::Dispose() {
    SaveCurrentState();
    _signalBus->Unsubscribe(this, &PackManager::OnApplicationPause);
}

void PackManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // The signal also comes with a false flag, which stores nothing.
    if (signal.Flag) {
        SaveCurrentState();
    }
}

void PackManager::SaveCurrentState() {
    _packCollector->SaveSettings();
}

void PackManager::GetComicsForNameAsync(const std::string& comics, Callback callback) {
    // The collector draws the comics too, but is not bound as their provider: this is.
    dynamic_cast<IComicsProvider&>(*_packCollector).GetComicsForNameAsync(comics, std::move(callback));
}

void PackManager::GetComicsForLevelAsync(int level, Callback callback) {
    // The cast to a reference throws std::bad_cast if the bound collector does not implement
    // IComicsProvider.
    dynamic_cast<IComicsProvider&>(*_packCollector).GetComicsForLevelAsync(level, std::move(callback));
}

float PackManager::GetDownloadProgress() {
    return _loader->IsLoadingLevelPack() ? _loader->GetDownloadProgress() : 0;
}

float PackManager::GetDownloadCurrentInMegabytes() {
    // Total size times the fraction done: 40 megabytes at 0.25 gives 10. The loader's figures are
    // not asked for while nothing loads.
    return _loader->IsLoadingLevelPack() ? _loader->GetDownloadSize() * _loader->GetDownloadProgress() : 0;
}

float PackManager::GetDownloadTotalInMegabytes() {
    return _loader->IsLoadingLevelPack() ? _loader->GetDownloadSize() : 0;
}

PlatformSuffix PackManager::Platform() {
    switch (Configs::Get().Platform) {
        case RuntimePlatform::IPhone:
            return PlatformSuffix::IOS;
        case RuntimePlatform::Android:
            return PlatformSuffix::Android;
        default:
            // Every platform other than the two above shares the Win folder.
            return PlatformSuffix::Win;
    }
}

std::string PackManager::PlatformPath() {
    return ToLower(EnumName(Platform()));
}

}  // namespace Game
