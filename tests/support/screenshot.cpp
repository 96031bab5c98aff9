/*
 * Takes the engine's picture on construction, optionally saves it, and compares single pixels with
 * expected colours.
 */
#include "tests/support/screenshot.h"

#include <cstdlib>

#include "engine/graphics/rendering.h"
#include "engine/math/codecs.h"

namespace Testing {

using namespace Engine;

Screenshot::Screenshot(std::string_view name) : Picture(Rendering::Capture()) {
    if (const char* folder = std::getenv("BRASSVALE_TEST_SHOTS"); folder && !name.empty()) {
        std::filesystem::create_directories(folder);
        Picture.SavePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
    }
}

Color Screenshot::At(Vector2 point) const {
    // Points count upwards but the bitmap's rows count downwards, so in a picture 720 high, Y 0
    // reads row 719 and Y 719 reads row 0. Fractions are cut off, and Y must stay below the
    // height.
    return Picture.At(static_cast<int>(point.X), Picture.Height - 1 - static_cast<int>(point.Y)).ToColor();
}

testing::AssertionResult Screenshot::Shows(Vector2 point, Color expected, float tolerance) const {
    const Color error = At(point) - expected;
    // The worst of the three channels decides, so errors do not average out. Alpha is not
    // compared.
    if (std::max({std::abs(error.R), std::abs(error.G), std::abs(error.B)}) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << ToHex(At(point)) << " instead of " << ToHex(expected) << " at " << point.X
                                       << ", " << point.Y;
}

}  // namespace Testing
