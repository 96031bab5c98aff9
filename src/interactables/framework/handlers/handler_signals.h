#pragma once

// Level-wide signals about level objects that their handlers follow.

namespace Game {

class IOutlineProvider;

/// The object's outline should be decided again.
struct OutlineUpdatedSignal {
    IOutlineProvider* Target = nullptr;
};

}  // namespace Game
