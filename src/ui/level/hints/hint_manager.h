#pragma once

#include "core/prelude.h"

namespace Game {

class LocalizationSystem;

/// The loading hints, in the current language, handed out one after another.
class HintManager final : public Service, public IInitializable, public IDisposable {
public:
    /// Cycles through the list; empty when there are no hints.
    std::string GetNextHint();

    void Initialize() override;
    void Dispose() override;

private:
    void LoadHints();

    std::vector<std::string> _hints;
    /// The position of the hint to give next; a reload keeps it.
    size_t _lastHint = 0;

    Inject<SignalBus> _signalBus;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
