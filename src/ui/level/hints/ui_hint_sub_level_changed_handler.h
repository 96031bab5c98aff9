#pragma once

#include "core/prelude.h"

namespace Game {

class UIHintManager;

/// Takes every hint popup away when the player goes to another sub-level, whose objects stand elsewhere.
class UIHintSubLevelChangedHandler final : public Service, public IDisposable {
public:
    void Construct() override;
    void Dispose() override;

private:
    Inject<SignalBus> _signalBus;
    Inject<UIHintManager> _hintManager;
};

}  // namespace Game
