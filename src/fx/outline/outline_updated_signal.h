#pragma once

namespace Game {

class IOutlineProvider;

/// An object's outline must be decided again: its state changed, a tutorial step or a revealed zone asks for it.
struct OutlineUpdatedSignal {
    IOutlineProvider* Target = nullptr;
};

}  // namespace Game
