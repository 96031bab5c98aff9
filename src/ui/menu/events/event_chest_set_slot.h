#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// One reward of an event banner's chest set: its icon and its count.
class EventChestSetSlot final : public Component {
public:
    void SetReward(Asset<Sprite> icon, std::string count);

    void Describe(Fields& fields) override;

private:
    Engine::Image* _icon = nullptr;
    Engine::Text* _count = nullptr;
};

}  // namespace Game
