#pragma once

#include "core/prelude.h"

namespace Game {

/// A worker's pair of icons in the level's interface: as it looks free, and as it looks busy.
struct IconStack {
    Asset<Sprite> Enable;
    Asset<Sprite> Disable;

    void Describe(Fields& fields);
};

}  // namespace Game
