#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class Material;
}

namespace Game {

/// The twist that both swirls share: "_Power" of their material winds up to its peak over `time`, unwinds over
/// 0.2 s, and `onEnd` hides the swirl.
namespace SwirlPower {

inline constexpr std::string_view Property = "_Power";

TweenSequence WindUp(const Owner* swirl, Engine::Material& material, float time, std::function<void()> onEnd);

}  // namespace SwirlPower

}  // namespace Game
