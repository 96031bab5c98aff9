#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// One previewed reward of an event: its icon and its count.
class RewardItem final : public Component {
public:
    Asset<Sprite> IconSprite() const;
    void SetIconSprite(Asset<Sprite> sprite);
    std::string Text() const;
    void SetText(std::string text);

    void Describe(Fields& fields) override;

private:
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _text = nullptr;
};

}  // namespace Game
