#pragma once

#include <span>

#include "core/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
struct PremiumProduct;

/// One place for a booster or bonus of a product, with its icon and its count.
struct ItemSlotSettings {
    Engine::Image* Icon = nullptr;
    SceneObject* Slot = nullptr;
    Engine::Text* Text = nullptr;

    bool IsValid() const { return Icon && Slot && Text; }
    void Describe(Fields& fields);
};

/// Puts the product's boosters, then its bonuses, into the slots in order, each with its market icon and "x3".
/// A sub-product without an icon is left out, and those beyond the last slot too; exactly the filled slots show.
/// Answers how many were filled.
int FillItemSlots(std::span<const ItemSlotSettings> slots, const PremiumProduct& product,
                  const BoosterManager& boosters, const BonusManager& bonuses);

/// How many children of the object are active.
int CountActiveChildren(const SceneObject& container);

}  // namespace Game
