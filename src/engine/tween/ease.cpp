#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace Engine {

namespace {

/// Each family is defined by its "In" curve; the other two are mirrored from it.
using EaseCurve = float (*)(float);

float SineCurve(float time) {
    return 1 - std::cos(time * Pi / 2);
}

float QuadCurve(float time) {
    return time * time;
}

float CubicCurve(float time) {
    return time * time * time;
}

float ExpoCurve(float time) {
    return std::exp2(10 * (time - 1));
}

float BackCurve(float time) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return time * time * ((TenPercentOvershoot + 1) * time - TenPercentOvershoot);
}

float ElasticCurve(float time) {
    constexpr float Period = 0.3f;
    return ExpoCurve(time) * std::cos((time - 1) * 2 * Pi / Period);
}

/// Parabolic hops, each twice as long and four times as high as the one before, ending at the top of the last.
float BounceCurve(float time) {
    float position = time * 2.75f;
    float width = 0.25f;
    while (position > width) {
        position -= width;
        width *= 2;
    }
    return position * (width - position);
}

constexpr EaseCurve EaseFamilies[] = {SineCurve, QuadCurve,    CubicCurve, ExpoCurve,
                                      BackCurve, ElasticCurve, BounceCurve};

}  // namespace

float Evaluate(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0 || time >= 1) {
        return Clamp01(time);
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const EaseCurve curve = EaseFamilies[index / 3];
    switch (index % 3) {
        case 0:
            return curve(time);
        case 1:
            return 1 - curve(1 - time);
        default:
            return time < 0.5f ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
    }
}

}  // namespace Engine
