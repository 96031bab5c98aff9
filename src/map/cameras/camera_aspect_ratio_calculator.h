#pragma once

namespace Game {

/// The view half-height that shows the whole map on a screen of this shape: 9 at 4:3 and narrower, falling evenly to
/// 8 at 3:2 and wider.
class CameraAspectRatioCalculator {
public:
    /// For the current screen.
    static float GetOrthoSize();
    static float GetOrthoSize(float aspect);
};

}  // namespace Game
