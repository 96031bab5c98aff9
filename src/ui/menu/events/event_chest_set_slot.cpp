/*
 * Shows one reward by passing its icon and its ready-made count text on to an image and a text
 * that are bound through Describe.
 */
#include "ui/menu/events/event_chest_set_slot.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<EventChestSetSlot> eventChestSetSlotType;

void EventChestSetSlot::Describe(Fields& fields) {
    fields("Icon", _icon);
    fields("Count", _count);
}

void EventChestSetSlot::SetReward(Asset<Sprite> icon, std::string count) {
    _icon->PreserveAspect = true;
    _icon->SetSprite(std::move(icon));
    _count->SetText(std::move(count));
}

}  // namespace Game
