/*
 * Fills and animates one pooled reward card. Construct finds the card's parts once, OnSpawn resets
 * them for each new reward, and OnDespawn ends the card's tweens and hides it. The count text is
 * written in UpdateCount, which OnSpawn and the doubling animation both call after changing the
 * item.
 */
#include "fx/chest/fx_chest_item.h"

#include "content/icons/ui_icon_locator.h"
#include "core/localization/localization_system.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

namespace {

constexpr int MinutesInHour = 60;

// Inactive children are searched too. The result is null for a card with no image named "Icon",
// and OnSpawn then leaves the icon alone.
Image* FindIcon(const SceneObject& card) {
    for (Image* image : card.GetComponentsInChildren<Image>(Inactive::Include)) {
        if (image->Object().GetName() == "Icon") {
            return image;
        }
    }
    return nullptr;
}

}  // namespace

void FXChestItem::Construct() {
    _count = &Object().RequireComponentInChildren<Text>();
    _image = FindIcon(Object());
    _canvasGroup = Object().GetComponent<CanvasGroup>();
}

void FXChestItem::OnSpawn(Vector3 position, std::string iconName, ChestSetItem item, ChestItemCountType countType) {
    _countType = countType;
    _item = item.Clone();
    UpdateCount();
    Object().SetPosition(position);
    // The card starts at zero scale because it grows during its flight.
    Object().SetLocalScale({0, 0, 0});
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
    // Hidden until the icon arrives, so that a card never shows an empty frame.
    if (_image) {
        _image->SetEnabled(false);
    }
    _uiIconLocator->GetIconToStringAsync(iconName, [self = Weak<FXChestItem>(this)](Asset<Sprite> sprite) {
        if (self && self->_image) {
            // An empty sprite keeps the image hidden. The test must come before the move on the
            // next line, which gives the sprite away.
            self->_image->SetEnabled(static_cast<bool>(sprite));
            self->_image->SetSprite(std::move(sprite));
        }
    });
    Object().SetActive(true);
}

void FXChestItem::OnDespawn() {
    // The tweens end before the scale is reset, so that none changes it afterwards on a card
    // waiting in the pool.
    Tweens::Complete(this, TweenCallbacks::Skip);
    Tweens::Kill(this);
    Object().SetLocalScale({1, 1, 1});
    Object().SetActive(false);
}

void FXChestItem::UpdateCount() {
    const int count = _item.Count;
    switch (_countType) {
        case ChestItemCountType::MaxEnergy:
            _count->SetText(_localizationSystem->_("ui.chest.increaseenergyitem"));
            return;
        case ChestItemCountType::InfinityEnergy:
            // The count is in minutes here: 45 is written as 45 minutes, while 60 and above go to
            // hours. Dividing as double keeps part hours, so 90 gives 1.5.
            if (count < MinutesInHour) {
                _count->SetText(_localizationSystem->_("ui.chest.min", {Format("{0}", count)}));
            } else {
                const double hours = static_cast<double>(count) / MinutesInHour;
                _count->SetText(_localizationSystem->_("ui.chest.hour", {Format("{0}", hours)}));
            }
            return;
        case ChestItemCountType::Normal:
        case ChestItemCountType::Energy:
            break;
    }
    _count->SetText(Format("+{0}", count));
}

Routine FXChestItem::AnimateDoubleCount(float duration) {
    if (_item.ItemType == ChestSetItemType::Medal) {
        co_return;
    }
    // The start is kept apart because each step overwrites _item.Count. A count of 5 rolls up to
    // 10, and GetItem reports the number shown at that moment.
    const int from = _item.Count;
    co_await Tweens::Value(this, from, 2 * from, duration, [this](int shown) {
        _item.Count = shown;
        UpdateCount();
    }).SetTarget(this);
}

const ComponentType<FXChestItem> fxChestItemType;

}  // namespace Game
