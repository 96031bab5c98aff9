#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace Game {

class GameManager;
class WindowManager;

/// A level-pack download failed for want of room on the device.
struct SpaceErrorSignal {};

/// Tells whether the device has room for a download, and shows the error in the menu when a download found none.
/// Desktop builds never measure and always have room; a device that does not tell counts as having room too.
class FreeSpaceManager final : public Service, public IInitializable, public IDisposable {
public:
    /// Strictly more than this many megabytes must be free.
    static constexpr int64_t MinFreeMegabytes = 10;

    bool HasFreeSpace() const;
    /// Whether a download of that many bytes fits, in binary megabytes, strictly below the free ones.
    bool IsEnoughSpace(int64_t bytes) const;

    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void OnSpaceError();
    /// Whole megabytes of 2^20 bytes, rounded down; nothing when the device does not tell.
    static std::optional<int64_t> GetFreeMegabytes();

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
