#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/graphics/textures/bitmap.h"
#include "engine/math/vector.h"

namespace Testing {

/// The picture of the running engine at this moment.
///
///     const Screenshot shot("pause_window");
///     EXPECT_TRUE(shot.Shows({640, 360}, Color::White()));
///
/// With `BRASSVALE_TEST_SHOTS` set to a folder, one that has a name is also saved there, for a person to look at.
class Screenshot {
public:
    explicit Screenshot(std::string_view name = {});

    /// At a screen point: pixels from the lower left.
    Engine::Color At(Engine::Vector2 point) const;
    testing::AssertionResult Shows(Engine::Vector2 point, Engine::Color expected, float tolerance = 0.02f) const;

    const Engine::Bitmap Picture;
};

}  // namespace Testing
