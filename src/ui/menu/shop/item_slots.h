#pragma once

#include <span>

#include "core/prelude.h"
#include "ui/framework/widgets/tabs/item_slot_settings.h"

namespace Game {

class BonusManager;
class BoosterManager;
struct PremiumProduct;

/// Puts the product's boosters, then its bonuses, into the slots in order, each with the market icon of what the market
/// grants for it and "x3".
/// A sub-product without an icon is left out, and those beyond the last slot too; exactly the filled slots show.
/// Answers how many were filled.
int FillItemSlots(std::span<const ItemSlotSettings> slots, const PremiumProduct& product,
                  const BoosterManager& boosters, const BonusManager& bonuses);

/// How many children of the object are active.
int CountActiveChildren(const SceneObject& container);

/// Makes a grid of item slots as high as the rows of its shown items (one; two for two or four; three for three or
/// five), and hides it when none shows.
void FitItemsGrid(SceneObject& container);

}  // namespace Game
