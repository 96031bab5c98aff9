#include "content/bundles/addressable_manager.h"

#include "config/sdk/sdk_availability_manager.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/async/routine.h"

namespace Game {

namespace {

/// The catalog and the bundles lie under the root of the content network.
std::string GetContentUrl() {
    std::string url = Configs::Get().Urls.GetPackServer();
    while (url.ends_with('/')) {
        url.pop_back();
    }
    return url;
}

}  // namespace

void AddressableManager::Construct() {
    _promiseApi.Then(this, [] { Log::Trace(GameLogTag::RemoteContent, "Initialized"); })
        .Catch([](const std::exception& error) { Log::TraceException(error, true); });
}

void AddressableManager::Initialize() {
    Log::Trace(GameLogTag::RemoteContent, "Checking availability GCDN...");
    if (_sdkAvailabilityManager) {
        // Only told: the packs come from the same network either way.
        const bool isAvailable =
            _sdkAvailabilityManager->GetSDKAvailability(SDKAvailabilityManager::SDKName::GCDN, false);
        Log::TraceFormat(GameLogTag::RemoteContent, "GCDN Availability = {0}", isAvailable);
    }
    _asyncManager->StartRoutine(StartUp().EndsWith(this));
    Bundles::OnError().Add(this, &AddressableManager::OnContentError);
}

void AddressableManager::Dispose() {
    Bundles::OnError().Remove(this, &AddressableManager::OnContentError);
}

Routine AddressableManager::StartUp() {
    Log::Trace(GameLogTag::RemoteContent, "Initialization started");
    const Promise<> initialization = Bundles::Initialize(GetContentUrl());
    // A failure has been reported to `OnContentError`, and the catalog in hand serves.
    initialization.IgnoreRejection();
    co_await Until{[initialization] { return initialization.IsDone(); }};
    Log::Trace(GameLogTag::RemoteContent, "Initialization ended");
    _promiseApi.Resolve();
}

void AddressableManager::OnContentError(const std::string& operation, const std::exception_ptr& error) {
    Log::TraceFormat(GameLogTag::RemoteContent, "Error in {0} {1}", operation, MessageOf(error));
}

}  // namespace Game
