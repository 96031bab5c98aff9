#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Fields;
struct Sprite;

/// A number that is drawn anew for each particle. Written as `[min, max]`, or as one number.
struct RandomRange {
    float Min = 0;
    float Max = 0;

    float Draw() const;
};

/// What an emitter gives off. Lengths are in the units of its object, angles in degrees and times in seconds.
struct ParticleSettings {
    void Describe(Fields& fields);

    /// Each particle takes one of the sprites and one of the colours.
    std::vector<Asset<Sprite>> Sprites;
    std::vector<Color> Colors;

    bool PlayOnEnable = true;
    float Delay = 0;
    /// Of one round of emission, which begins with `Burst` particles and adds `Rate` a second.
    float Duration = 1;
    bool Loop = false;
    int Burst = 0;
    float Rate = 0;
    int MaxCount = 200;

    /// The width and height of the ellipse in which they start.
    Vector2 Area;
    /// Whether they move with the object instead of staying behind.
    bool Follow = false;
    RandomRange Life{1, 1};
    RandomRange Speed;
    /// 0 is right and 90 is up.
    RandomRange Direction{0, 360};
    /// Downwards; a negative one lifts.
    float Gravity = 0;
    /// How quickly they lose speed.
    float Drag = 0;

    /// Times the sprite's own size.
    RandomRange Size{1, 1};
    RandomRange Turn;
    RandomRange Spin;
    /// Factors of the size and of the opacity, spread evenly over a particle's life.
    std::vector<float> Grow;
    std::vector<float> Fade{1, 1, 0};
};

}  // namespace Engine
