/*
 * Passes reads and writes of the icon and the count straight to the image and text widgets and
 * keeps no copy, so both must be bound through Describe before an accessor is called.
 */
#include "ui/menu/events/reward_item.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<RewardItem> rewardItemType;

void RewardItem::Describe(Fields& fields) {
    fields("IconImage", _iconImage);
    fields("Text", _text);
}

Asset<Sprite> RewardItem::IconSprite() const {
    return _iconImage->GetSprite();
}

void RewardItem::SetIconSprite(Asset<Sprite> sprite) {
    _iconImage->SetSprite(std::move(sprite));
}

std::string RewardItem::Text() const {
    return std::string(_text->GetText());
}

void RewardItem::SetText(std::string text) {
    _text->SetText(std::move(text));
}

}  // namespace Game
