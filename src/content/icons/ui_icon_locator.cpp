/*
 * Reduces goals, bonuses and event items to icon names and passes these to the virtual lookups, so
 * an implementation deals with names only. Boosters never reach a lookup.
 */
#include "content/icons/ui_icon_locator.h"

#include "engine/data/enum.h"
#include "engine/ui/images/image.h"
#include "level/goals/goal.h"
#include "meta/bonuses/bonus.h"
#include "meta/events/event_item_type.h"

namespace Game {

IUIIconLocator::Callback ShowIconIn(Engine::Image& image) {
    // The image is held weakly and looked up when the sprite arrives, so the callback may outlive
    // it and then does nothing.
    return [image = Weak<Engine::Image>(&image)](Asset<Sprite> sprite) {
        if (Engine::Image* shown = image.Get()) {
            shown->SetSprite(std::move(sprite));
        }
    };
}

void IUIIconLocator::GetGoalIconAsync(const IGoal& goal, Callback callback) {
    GetGoalIconAsync(goal.GetGoalIcon(), std::move(callback));
}

void IUIIconLocator::GetBoosterIconAsync(const IBooster& /*booster*/, const std::string& /*suffix*/,
                                         Callback callback) {
    callback({});
}

void IUIIconLocator::GetBonusIconAsync(const IBonus& bonus, const std::string& suffix, Callback callback) {
    GetIconToStringAsync(bonus.GetBonusIcon() + suffix, std::move(callback));
}

void IUIIconLocator::GetItemIconAsync(EItemType itemType, Callback callback) {
    GetIconToStringAsync("Item" + std::string(EnumName(itemType)), std::move(callback));
}

}  // namespace Game
