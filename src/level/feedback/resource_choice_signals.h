#pragma once

// The choice of a resource for an object that can restore more than one, declared by the installer of the choice
// panels.

namespace Game {

class SwitchRestoreableState;

/// Opens the choice for this object.
struct ResourcesSelectingSignal {
    SwitchRestoreableState* State = nullptr;
};

/// Closes this object's choice: after a pick, a dismissal, or when the object became ready again.
struct ResourcesSelectedSignal {
    SwitchRestoreableState* State = nullptr;
};

}  // namespace Game
