/*
 * Fills a reward item each time its pool spawns it: the item moves under the given parent, then
 * takes its picture and text.
 */
#include "ui/game/rewards/inbox_message_reward_item.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<InboxMessageRewardItem> inboxMessageRewardItemType;

void InboxMessageRewardItem::Describe(Fields& fields) {
    fields("Icon", _icon);
    fields("Count", _count);
}

void InboxMessageRewardItem::OnSpawn(const Asset<Sprite>& icon, const std::string& count, SceneObject* parent) {
    Object().SetParent(parent, KeepPlace::Local);
    if (_icon) {
        _icon->SetSprite(icon);
        // Set both ways, because an earlier empty icon may have hidden the picture of a reused
        // item.
        _icon->Object().SetActive(static_cast<bool>(icon));
    }
    if (_count) {
        _count->SetText(count);
    }
}

}  // namespace Game
