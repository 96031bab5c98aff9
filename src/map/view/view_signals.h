#pragma once

// The map view's signals, on the level scene's bus.

namespace Game {

/// The lit part of the map changed, or an object moved: every object looks again whether it stands in light.
struct LightSystemUpdated {};

enum class ESwipe { Left, Right };

/// A quick horizontal swipe on the menu's map.
struct InputSwipeSignal {
    ESwipe Swipe = ESwipe::Left;
};

}  // namespace Game
