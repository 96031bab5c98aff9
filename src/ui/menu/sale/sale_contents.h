#pragma once

#include <span>
#include <string>

#include "core/prelude.h"
#include "ui/framework/widgets/tabs/item_slot_settings.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class LocalizationSystem;
struct Sale;
struct SaleV2;

/// What a sale's windows need to show the contents of a product: the lives' icon and the services that name the rest.
struct SaleContentSources {
    const Asset<Sprite>& LifeSprite;
    const LocalizationSystem& Texts;
    const BoosterManager& Boosters;
    const BonusManager& Bonuses;
};

/// Puts what the product holds besides its coins into the slots, as every sale window lists it: the lives first, then
/// the boosters (an unlimited one as its time), then the bonuses. What has no icon, and what is beyond the last slot,
/// is left out; exactly the filled slots show. Answers how many were filled.
int FillSaleSlots(std::span<const ItemSlotSettings> slots, const Sale& product, const SaleContentSources& sources);

/// "-40%".
std::string SaleDiscountText(int discount);

/// The sale's own title in the player's language, or, when it has none there, the header's own key.
void ShowSaleTitle(Engine::Text& header, const SaleV2& sale, const LocalizationSystem& texts);

}  // namespace Game
