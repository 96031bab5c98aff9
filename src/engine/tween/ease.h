#pragma once

namespace Engine {

/// How a tween spends its time: "In" starts gently, "Out" ends gently. After `Linear` they come in families of three.
// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InExpo,    OutExpo,    InOutExpo,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// The fraction of the way at a fraction of the time. It is exactly 0 and 1 at the ends, and may overshoot in between.
float Evaluate(Ease ease, float time);

}  // namespace Engine
