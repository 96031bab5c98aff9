#pragma once

#include "core/prelude.h"

namespace Game {

struct LoadedLevelPackSignal;
struct StartedLoadingLevelPackSignal;

/// Keeps the screen awake while a pack downloads, so that the device does not sleep in the middle.
class ScreenUnsleepHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    /// Packs are told apart by number alone: main-line pack 1 and event pack 1 are one entry.
    const std::vector<int>& GetLoadingPacks() const { return _loadingPacks; }

private:
    void OnStartedLoading(const StartedLoadingLevelPackSignal& signal);
    void OnLoaded(const LoadedLevelPackSignal& signal);
    void ApplySleepSetting();

    std::vector<int> _loadingPacks;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
