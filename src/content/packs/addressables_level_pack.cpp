/*
 * Carries a labelled pack from request to announcement. `Load` marks the pack as loading and waits
 * for the downloadable content, then `LoadInternal` asks for the size and starts the download side
 * by side. Success and failure both end in `AnnounceLoaded`, but a failure leaves the state
 * `NeedReloading`, which the network handler looks for to start again. The timestamps and the
 * pause flag are shared between these callbacks and decide which duration is announced.
 */
#include "content/packs/addressables_level_pack.h"

#include "content/bundles/addressable_manager.h"
#include "content/network/network_manager.h"
#include "content/packs/pack_signals.h"
#include "content/services/free_space_manager.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

// Decimal megabytes: 5,000,000 bytes count as 5.
constexpr float BytesToMegabytes = 1e-6f;

}  // namespace

void AddressablesLevelPack::Settings::Describe(Fields& fields) {
    fields("Number", Number);
    fields("Version", Version);
    fields("Size", Size);
}

// Leaves the additional label empty, and `IsEvent` reads that as a pack of the main line.
AddressablesLevelPack::AddressablesLevelPack(int number, std::string version)
    : Setting{.Number = number, .Version = std::move(version)},
      _number(number),
      _preloadLabelname(Format("levelpack{0}", number)) {}

// For "levelpack_halloween_{0}" and number 3 the labels are "levelpack_halloween_3" and
// "levelpack_halloween_3_background". The second is built from the first, so `_preloadLabelname`
// must stay declared before it in the class.
AddressablesLevelPack::AddressablesLevelPack(int number, std::string version, std::string_view labelFormat)
    : Setting{.Number = number, .Version = std::move(version)},
      _number(number),
      _preloadLabelname(Format(labelFormat, number)),
      _preloadLabelNameAdditionalContent(_preloadLabelname + "_background") {}

void AddressablesLevelPack::Construct() {
    // The handler takes no argument, so the signal's type has to be spelled out; the next
    // subscription names a handler whose parameter shows it.
    _signalBus->Subscribe<NetworkStatusChangedSignal>(this, &AddressablesLevelPack::OnNetworkStatusChanged);
    _signalBus->Subscribe(this, &AddressablesLevelPack::OnApplicationPause);
}

void AddressablesLevelPack::Dispose() {
    _signalBus->Unsubscribe<NetworkStatusChangedSignal>(this);
    _signalBus->Unsubscribe(this, &AddressablesLevelPack::OnApplicationPause);
}

std::vector<std::string> AddressablesLevelPack::GetLabels() const {
    if (IsEvent()) {
        // Reading the optional is valid only behind `IsEvent`, which tests that it holds a value.
        return {_preloadLabelname, *_preloadLabelNameAdditionalContent};
    }
    return {_preloadLabelname};
}

int AddressablesLevelPack::GetLogTag() const {
    return IsEvent() ? GameLogTag::LevelPack : GameLogTag::RemoteContent;
}

void AddressablesLevelPack::Load(EPackSource source) {
    _currentPackSource = source;
    // Set before the wait for the content below, so `IsLoading` is already true during that wait,
    // and a pause then counts as an interruption.
    _state = EPackState::Loading;
    _loadingStartTime = Time::UnixMilliseconds();
    // Both times start equal, so `GetPackDownloadTime` gives 0 until the download ends or a pause
    // moves the second one on.
    _currentLoadingTime = _loadingStartTime;
    _addressableManager->GetAddressables().Then(this, [this, source] { LoadInternal(source); });
}

void AddressablesLevelPack::LoadInternal(EPackSource /*source*/) {
    Log::TraceFormat(GetLogTag(), "Load {0}", GetLastLoadUrl());
    _signalBus->Fire(StartedLoadingLevelPackSignal{_number});
    _state = EPackState::Loading;
    const std::vector<std::string> labels = GetLabels();
    // Nothing waits for the size: the download starts regardless, and progress is taken from the
    // download's own count until the size arrives.
    QueryDownloadSize(labels);
    _asyncOperationHandle = Bundles::Download(labels);
    _asyncOperationHandle->Then(this, &AddressablesLevelPack::OnDownloaded)
        .Catch([this](const std::exception_ptr& error) { OnDownloadFailed(error); });
}

void AddressablesLevelPack::QueryDownloadSize(const std::vector<std::string>& labels) {
    Bundles::GetDownloadSize(labels)
        .Then(this,
              [this](std::uint64_t bytes) {
                  // On failure `Size` keeps its former value and only the error is recorded; the
                  // download itself goes on.
                  Setting.Size = static_cast<float>(bytes) * BytesToMegabytes;
                  Log::TraceFormat(GetLogTag(), "{0} size: {1}", _preloadLabelname, Setting.Size);
              })
        .Catch([this](const std::exception_ptr& error) { RecordError(MessageOf(error)); });
}

float AddressablesLevelPack::GetDownloadProgress() const {
    // Finished includes failed: 1 says that nothing is running, and `GetState` tells how it ended.
    if (!_asyncOperationHandle || _asyncOperationHandle->IsDone()) {
        return 1;
    }
    if (Setting.Size <= 0) {
        // The size is not known yet, or nothing had to be fetched: the download's own count serves.
        return _asyncOperationHandle->GetProgress();
    }
    const float megabytes = static_cast<float>(_asyncOperationHandle->GetDownloadedBytes()) * BytesToMegabytes;
    // With a size of 10 MB and 2,500,000 bytes fetched this is 2.5 / 10 = 0.25.
    return megabytes / Setting.Size;
}

double AddressablesLevelPack::GetPackDownloadTime() const {
    return static_cast<double>(_currentLoadingTime - _loadingStartTime);
}

std::string AddressablesLevelPack::GetLastLoadUrl() const {
    return _preloadLabelname + " " + Setting.Version;
}

void AddressablesLevelPack::OnDownloaded() {
    Log::Trace(GetLogTag(), "Load done " + _preloadLabelname);
    Log::Trace(GetLogTag(), "Status Succeeded");
    Log::Trace(GetLogTag(), "Load Succeeded " + _preloadLabelname);
    // A pack that is already loaded isn't announced a second time.
    if (_state == EPackState::Load) {
        return;
    }
    _state = EPackState::Load;
    if (_applicationBeenClosed) {
        // The time would count the hours in the background.
        AnnounceLoaded(0);
        return;
    }
    _currentLoadingTime = Time::UnixMilliseconds();
    AnnounceLoaded(GetPackDownloadTime());
}

void AddressablesLevelPack::OnDownloadFailed(const std::exception_ptr& error) {
    Log::Trace(GetLogTag(), "Load done " + _preloadLabelname);
    Log::Trace(GetLogTag(), "Status Failed");
    const std::string message = MessageOf(error);
    RecordError(message);
    Log::TraceErrorFormat(GetLogTag(), "Error downloading settings data: {0}", message);
    // An `exception_ptr` can't be asked for its type, so it is thrown again here and sorted by the
    // catch clauses. Nothing leaves this block, and the announcement and the new state below
    // follow for every kind of error.
    try {
        std::rethrow_exception(error);
    } catch (const BundleStorageError&) {
        _signalBus->Fire<SpaceErrorSignal>();
    } catch (const BundleNetworkError&) {
        _signalBus->Fire<NetworkErrorSignal>();
    } catch (...) {
        // A damaged bundle, or another fault that neither waiting for space nor for the network mends.
    }
    Log::Trace(GetLogTag(), "Load failed " + _preloadLabelname);
    // A failed load is closed with the same signal as a successful one, with a time of 0.
    AnnounceLoaded(0);
    // Without this state `OnNetworkStatusChanged` would not start the pack again.
    _state = EPackState::NeedReloading;
}

void AddressablesLevelPack::AnnounceLoaded(double downloadTime) {
    const LevelPackType type = IsEvent() ? LevelPackType::EventsLevels : LevelPackType::LineLevels;
    _signalBus->Fire(LoadedLevelPackSignal{_number, downloadTime, _currentPackSource, type});
}

void AddressablesLevelPack::RecordError(std::string error) {
    // Only the main line keeps the reason of its last failure.
    if (!IsEvent()) {
        _lastLoadError = std::move(error);
    }
}

void AddressablesLevelPack::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // Only going into the background during a load matters; the return and packs in other states
    // pass by.
    if (!signal.Flag || _state != EPackState::Loading) {
        return;
    }
    RecordError("application pause");
    // Fixes the end of the measured time at the pause, so the signal below carries the
    // milliseconds from the start up to here. The download isn't stopped, and `OnDownloaded` may
    // still follow.
    _currentLoadingTime = Time::UnixMilliseconds();
    _signalBus->Fire(QuitLoadingLevelPackSignal{GetPackDownloadTime(), _currentPackSource});
    _applicationBeenClosed = true;
}

void AddressablesLevelPack::OnNetworkStatusChanged() {
    // Both conditions are needed: the signal alone doesn't say that the network is there, and
    // packs that didn't fail must not load again.
    if (_networkManager->IsNetworkAvailability() && _state == EPackState::NeedReloading) {
        Load(EPackSource::Network);
    }
}

}  // namespace Game
