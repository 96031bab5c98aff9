#include "ui/menu/shop/item_slots.h"

#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "shop/premium_product.h"

namespace Game {

namespace {

/// Fills the next free slot, if there is one and an icon to put in it.
void FillNext(std::span<const ItemSlotSettings> slots, int& filled, const Asset<Sprite>& icon, int count) {
    if (!icon || filled >= static_cast<int>(slots.size())) {
        return;
    }
    const ItemSlotSettings& slot = slots[filled];
    slot.Icon->SetSprite(icon);
    slot.Text->SetText(Format("x{0}", count));
    ++filled;
}

}  // namespace

int FillItemSlots(std::span<const ItemSlotSettings> slots, const PremiumProduct& product,
                  const BoosterManager& boosters, const BonusManager& bonuses) {
    int filled = 0;
    // As the market grants them: a kind that the boosters in play replace shows as its replacement.
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        FillNext(slots, filled, boosters.GetMarketIcon(boosters.ConvertToABTestItem(booster.BoosterType)),
                 booster.Count);
    }
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        FillNext(slots, filled, bonuses.GetMarketIcon(bonuses.ConvertToABTestItem(bonus.BonusType)), bonus.Count);
    }
    // A slot left from an earlier product shows nothing of this one.
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        slots[index].Slot->SetActive(index < filled);
    }
    return filled;
}

int CountActiveChildren(const SceneObject& container) {
    int count = 0;
    for (const SceneObject* child : container.GetChildren()) {
        count += child->IsActiveSelf() ? 1 : 0;
    }
    return count;
}

void FitItemsGrid(SceneObject& container) {
    const int shown = CountActiveChildren(container);
    const auto* grid = container.GetComponent<Engine::GridLayout>();
    if (grid != nullptr && shown >= 1 && shown <= 5) {
        const int rows = shown == 1 ? 1 : (shown % 2 == 0 ? 2 : 3);
        const float height =
            static_cast<float>(rows) * grid->GetCellSize().Y + static_cast<float>(rows - 1) * grid->GetSpacing().Y;
        Engine::RectTransform::Of(container).SetHeight(height);
    }
    container.SetActive(shown > 0);
}

}  // namespace Game
