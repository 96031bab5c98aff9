#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

/// Binds the level's effect player, its instances under `parent` and the templates to warm up; two instances a
/// template to begin with, one more each time a pool runs dry.
struct FXPlayerInstaller {
    static void Install(DiContainer& container, std::vector<Asset<Template>> templates, SceneObject* parent);
};

}  // namespace Game
