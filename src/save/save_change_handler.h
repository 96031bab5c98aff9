#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class ISaveManager;

/// Writes the save at the end of any frame in which a count of the meta economy changed, so that no component has to
/// ask for it.
class SaveChangeHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    template <class Signal>
    void Follow();
    void SaveChange();

    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
