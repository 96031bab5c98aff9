/*
 * Fills a panel with the rewards of a chest and fades it in and out. SetRewards hides the slots
 * and then asks for one icon per reward; a slot appears only once its icon has come, so the slots
 * need not show up together. Open and Close share one tween, and the object's own active flag
 * doubles as the state that IsOpening reports.
 */
#include "ui/menu/events/event_chest_set.h"

#include <algorithm>

#include "config/experiments/ab_test_manager.h"
#include "content/icons/ui_icon_locator.h"
#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/enum_extensions.h"
#include "ui/menu/chest/reward_text.h"
#include "ui/menu/events/event_chest_set_slot.h"

namespace Game {

namespace {

constexpr float FadeSeconds = 0.2f;
// Counts of timed rewards are in minutes.
constexpr int MinutesAnHour = 60;

}  // namespace

const ComponentType<EventChestSet> eventChestSetType;

void EventChestSet::Describe(Fields& fields) {
    fields("ChestSetSlots", _chestSetSlots);
}

void EventChestSet::Construct() {
    _isBoostersRework = _abTestManager->IsBoostersRework();
    _canvasGroup = &Object().AddComponent<CanvasGroup>();
    Object().SetActive(false);
    _canvasGroup->SetAlpha(0);
    _canvasGroup->Interactable = false;
    HideSlots();
}

// Hides each slot's parent too, since SetRewards shows the two together.
void EventChestSet::HideSlots() {
    for (EventChestSetSlot* slot : _chestSetSlots) {
        slot->Object().SetActive(false);
        if (SceneObject* parent = slot->Object().GetParent()) {
            parent->SetActive(false);
        }
    }
}

void EventChestSet::SetRewards(const std::vector<ChestSetItem>& items) {
    std::vector<ChestSetItem> ordered = items;
    // Sorts a copy by descending enum value; rewards of one kind keep their given order. With more
    // rewards than slots, the lowest kinds are left out.
    std::ranges::stable_sort(ordered, std::greater{}, &ChestSetItem::ItemType);
    HideSlots();
    const int filling = ++_filling;
    const size_t count = std::min(ordered.size(), _chestSetSlots.size());
    for (size_t index = 0; index < count; ++index) {
        const ChestSetItem item = ordered[index];
        EventChestSetSlot* slot = _chestSetSlots[index];
        const std::string icon = EnumExtensions::GetChestItemIconName(item.ItemType, _isBoostersRework);
        const Weak<EventChestSet> self = this;
        _uiIconLocator->GetIconToStringAsync(icon, [self, filling, item, slot](Asset<Sprite> sprite) {
            const EventChestSet* panel = self.Get();
            // The panel may be gone or filled anew by the time the icon comes.
            if (!panel || filling != panel->_filling) {
                return;
            }
            slot->SetReward(std::move(sprite), panel->FormatCount(item));
            slot->Object().SetActive(true);
            if (SceneObject* parent = slot->Object().GetParent()) {
                parent->SetActive(true);
            }
        });
    }
}

std::string EventChestSet::FormatCount(const ChestSetItem& item) const {
    if (!RewardText::IsTimedKind(item.ItemType)) {
        return Format("x{0}", item.Count);
    }
    if (item.Count < MinutesAnHour) {
        return _localizationSystem->_("ui.market.sale.countdown.minutes", {Format("{0}", item.Count)});
    }
    // 90 minutes give 1.5 hours; the cast keeps the fraction that integer division would drop.
    const double hours = static_cast<double>(item.Count) / MinutesAnHour;
    return _localizationSystem->_("ui.market.sale.countdown.hours", {Format("{0}", hours)});
}

void EventChestSet::Open() {
    // Ends a running Close fade before the object is activated, so that its handler cannot
    // deactivate the reopened panel later.
    _fade.Complete();
    Object().SetActive(true);
    _fade = Tweens::Fade(this, _canvasGroup, 1, FadeSeconds).OnComplete([this] { _canvasGroup->Interactable = true; });
}

void EventChestSet::Close() {
    _fade.Complete();
    _fade = Tweens::Fade(this, _canvasGroup, 0, FadeSeconds).OnComplete([this] {
        Object().SetActive(false);
        _canvasGroup->Interactable = false;
    });
}

// Stays true while the panel fades out, as Close deactivates the object only when its fade
// completes.
bool EventChestSet::IsOpening() const {
    return Object().IsActiveSelf();
}

}  // namespace Game
