#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the outlines of level objects, ten to begin with, copies of `outline` in the world, and their manager, which
/// the objects' outline handlers ask for as `IFXOutlineManager`.
struct FXOutlineInstaller {
    static void Install(DiContainer& container, const Asset<Template>& outline);
};

}  // namespace Game
