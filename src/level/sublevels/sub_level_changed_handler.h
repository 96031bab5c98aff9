#pragma once

#include "core/prelude.h"

namespace Game {

struct SubLevelChangedSignal;

/// Logs each switch of the shown sub-level.
class SubLevelChangedHandler final : public Service, public IInitializable {
public:
    void Initialize() override;

private:
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
