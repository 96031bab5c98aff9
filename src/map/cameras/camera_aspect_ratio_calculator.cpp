/*
 * Interpolates the orthographic size linearly between two aspect limits and holds it constant
 * outside them; the overload without arguments supplies the current screen's width over height.
 */
#include "map/cameras/camera_aspect_ratio_calculator.h"

#include <algorithm>

#include "engine/graphics/screen.h"

namespace Game {
namespace {

constexpr float WideAspect = 1.5f;
constexpr float NarrowAspect = 4.0f / 3;
constexpr float WideSize = 8;
constexpr float NarrowSize = 9;

}  // namespace

float CameraAspectRatioCalculator::GetOrthoSize() {
    return GetOrthoSize(static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()));
}

float CameraAspectRatioCalculator::GetOrthoSize(float aspect) {
    if (aspect >= WideAspect) {
        return WideSize;
    }
    // The share of the way from 4:3 to 3:2. An aspect of 1.4 gives about 0.067 / 0.167 = 0.4, and
    // so a size of 9 - 0.4 = 8.6.
    const float widening = aspect >= NarrowAspect ? (aspect - NarrowAspect) / (WideAspect - NarrowAspect) : 0;
    return NarrowSize - std::min(widening, 1.0f) * (NarrowSize - WideSize);
}

}  // namespace Game
