#pragma once

// What nearly every header of the game needs, and the engine's names without their prefix.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/base/weak.h"
#include "engine/container/factory.h"
#include "engine/container/inject.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioClip;
class DiContainer;
class Fields;
class Routine;
class SceneObject;
class SignalBus;
struct Sprite;
class Template;

}  // namespace Engine

namespace Tvn {
using namespace Engine;
}

namespace Game {
using namespace Engine;
}
