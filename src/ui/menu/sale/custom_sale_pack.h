#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/container/factory.h"
#include "ui/framework/widgets/tabs/item_slot_settings.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;

/// One product of a custom sale in its window: the pack's picture and its buy button with the price, each placed
/// and sized by the sale's own art, and under the picture what the product holds, which the art cannot say as it
/// is the same for every economy: its coins, and its lives, boosters and bonuses on slots; its discount sits on the
/// picture's corner.
///
///     CustomSalePack: {PackTransform: ., Background: Pack, BuyButton: Buy, BuyText: Buy/Price,
///                      CoinsCount: Pack/Contents/Coins/Value, ItemSlots: [...],
///                      DiscountValue: Pack/Discount/Value}
class CustomSalePack final : public Component {
public:
    using Factory = Engine::ComponentFactory<CustomSalePack>;

    Engine::RectTransform* PackTransform = nullptr;
    Engine::Image* Background = nullptr;
    UIButton2022* BuyButton = nullptr;
    Engine::Text* BuyText = nullptr;
    /// Its parent shows only when the product has coins.
    Engine::Text* CoinsCount = nullptr;
    std::vector<ItemSlotSettings> ItemSlots;
    /// Its parent shows only when the product is cheaper than usual.
    Engine::Text* DiscountValue = nullptr;

    void Describe(Fields& fields) override;
};

}  // namespace Game
