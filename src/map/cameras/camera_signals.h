#pragma once

// The cameras' signals, declared with the project's cameras.

namespace Game {

/// Shakes the map's camera for `Time` seconds.
struct CameraShakedSignal {
    float Time = 0;
};

/// A gentler shake, of the given strength.
struct CameraSmoothShakedSignal {
    float Time = 0;
    float Intensity = 0;
};

}  // namespace Game
