#pragma once

#include "core/prelude.h"

namespace Game {

class ISaveManager;

/// Moves the player on to the next level group, from A to B to C and back to A.
class LevelGroupHandler final : public Service {
public:
    /// Throws for a group that has no next one, D or E, and changes nothing then. The save is not written.
    void LevelGroupChange();

private:
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
