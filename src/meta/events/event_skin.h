#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "meta/events/chest_animation_settings.h"

namespace Engine {
class Fields;
struct Sprite;
}  // namespace Engine

namespace Game {

/// One look of an event, which events choose by name: its chest, the art of its windows and its texts.
struct EventSkin {
    std::string NameSkin;
    ChestAnimationSettings Animation;
    Engine::Asset<Engine::Sprite> BriefingBackground;
    Engine::Asset<Engine::Sprite> WindowBackground;
    std::vector<Engine::Asset<Engine::Sprite>> Characters;
    std::string NameId;
    std::string DescriptionId;
    std::string MessageId;

    void Describe(Engine::Fields& fields);
};

/// A level and its time.
struct EventLevelInfo {
    int Time = 0;
    int Number = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
