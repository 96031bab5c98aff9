#pragma once

#include "core/prelude.h"
#include "engine/container/factory.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;

/// One product of a custom sale in its window: the pack's picture and its buy button with the price, each placed
/// and sized by the sale's own art.
///
///     CustomSalePack: {PackTransform: ., Background: Pack, BuyButton: Buy, BuyText: Buy/Price}
class CustomSalePack final : public Component {
public:
    using Factory = Engine::ComponentFactory<CustomSalePack>;

    Engine::RectTransform* PackTransform = nullptr;
    Engine::Image* Background = nullptr;
    UIButton2022* BuyButton = nullptr;
    Engine::Text* BuyText = nullptr;

    void Describe(Fields& fields) override;
};

}  // namespace Game
