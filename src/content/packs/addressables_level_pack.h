#pragma once

#include <cstdint>

#include "content/packs/pack_types.h"
#include "core/prelude.h"
#include "engine/assets/downloads/bundles.h"

namespace Game {

class AddressableManager;
class NetworkManager;
struct ApplicationPauseSignal;

/// One downloadable pack of consecutive levels of the main line, reached through its label "levelpack{0}". It finds
/// out the size, downloads what the label needs, announces start, end and interruption, and tries again when the
/// network comes back after a failure.
class AddressablesLevelPack : public Service, public IDisposable {
public:
    /// The record of a pack in the stored pack list.
    struct Settings {
        int Number = 0;             ///< From 1.
        std::string Version = "0";  ///< The version that the pack was made with.
        float Size = 0;             ///< Megabytes still to fetch; 0 until the size is known.

        void Describe(Fields& fields);
    };

    using Factory = Engine::Factory<AddressablesLevelPack, int, std::string>;

    Settings Setting;

    AddressablesLevelPack(int number, std::string version);

    /// Starts once the downloadable content has started: at once, in this call, if it has.
    void Load(EPackSource source);

    EPackState GetState() const { return _state; }
    bool IsLoad() const { return _state == EPackState::Load; }
    bool IsLoading() const { return _state == EPackState::Loading; }

    /// Megabytes.
    float GetDownloadSize() const { return Setting.Size; }
    /// From 0 to 1, and 1 while no download runs.
    float GetDownloadProgress() const;
    /// Milliseconds from the start of the last download to its end, or to the pause that interrupted it.
    double GetPackDownloadTime() const;
    /// The label and the version, as "levelpack2 0".
    std::string GetLastLoadUrl() const;
    const std::string& GetLastLoadError() const { return _lastLoadError; }

    void Dispose() override;

protected:
    /// A pack of an event: its levels under `labelFormat` and its map under the same followed by "_background",
    /// downloaded together.
    AddressablesLevelPack(int number, std::string version, std::string_view labelFormat);

private:
    bool IsEvent() const { return _preloadLabelNameAdditionalContent.has_value(); }
    std::vector<std::string> GetLabels() const;
    int GetLogTag() const;
    void Construct() override;
    void LoadInternal(EPackSource source);
    void QueryDownloadSize(const std::vector<std::string>& labels);
    void OnDownloaded();
    void OnDownloadFailed(const std::exception_ptr& error);
    void AnnounceLoaded(double downloadTime);
    void RecordError(std::string error);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnNetworkStatusChanged();

    const int _number;
    std::string _preloadLabelname;
    std::optional<std::string> _preloadLabelNameAdditionalContent;
    EPackState _state = EPackState::None;
    EPackSource _currentPackSource = EPackSource::Local;
    std::int64_t _loadingStartTime = 0;    ///< Milliseconds since 1970.
    std::int64_t _currentLoadingTime = 0;  ///< Milliseconds since 1970.
    /// The game went to the background during a download.
    bool _applicationBeenClosed = false;
    std::string _lastLoadError;
    std::optional<BundleDownload> _asyncOperationHandle;

    Inject<AddressableManager> _addressableManager;
    Inject<SignalBus> _signalBus;
    Inject<NetworkManager> _networkManager;
};

}  // namespace Game
