#pragma once

#include <array>

#include "core/prelude.h"

namespace Game {

struct DevModeCommandSignal;

/// Steps the game's speed through its table, and labels the button that asked.
class DevModeSpeedUpHandler final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr std::array Speeds{1.0f, 1.25f, 1.5f, 2.0f};

    void Initialize() override;
    void Dispose() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);

    size_t _index = 0;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
