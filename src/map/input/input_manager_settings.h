#pragma once

#include "core/prelude.h"

namespace Game {

/// How the level's pointer picks objects.
struct InputManagerSettings {
    /// The radius of the circle picked around the finger when nothing lies right under it; 0 or less turns that off.
    float RaycastRadius = 0.5f;
    /// The radius within which a dragged worker finds the object it is dropped on.
    float RaycastDropRadius = 2;
    /// The mouse's cursors; only their names are logged.
    Asset<Sprite> SimpleCursor;
    Asset<Sprite> TapCursor;

    void Describe(Fields& fields);
};

}  // namespace Game
