/*
 * Fills a pooled panel with one pooled button per offered stack, and empties it again on return.
 * Spawning blocks the map's input and despawning releases it, so the two must stay paired. A
 * choice goes straight from a button to the caller's callback, while a dismissal goes through the
 * cancel callback.
 */
#include "ui/level/choice/ui_selectable_resources.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

const ComponentType<UISelectableResources> uiSelectableResourcesType;

void UISelectableResources::Construct() {
    _place.Set(Object(), {});
}

void UISelectableResources::Reinitialize(const ResourceStacks& stacks, Callback callback,
                                         std::function<void()> cancelCallback) {
    for (const ResourceStack& stack : stacks) {
        // The callback is copied, not moved, because each button needs its own.
        _uiSelectableResourcesButtons.push_back(&_buttonPool->Spawn(stack.ResourceType, callback));
    }
    _cancelCallback = std::move(cancelCallback);
    _button->OnClick.Add(this, [this] { Dismiss(); });
    // Two stacks of the same kind keep the order in which they were offered.
    std::ranges::stable_sort(_uiSelectableResourcesButtons, UISelectableResourcesButton::Comparer{});
    PlaceButtonsInOrder();
    _signalBus->Fire(InputUIBlockedSignal{this});
}

void UISelectableResources::PlaceButtonsInOrder() {
    for (size_t index = 0; index < _uiSelectableResourcesButtons.size(); ++index) {
        SceneObject& button = _uiSelectableResourcesButtons[index]->Object();
        if (button.IsActiveSelf()) {
            button.SetSiblingIndex(static_cast<int>(index));
        }
    }
}

void UISelectableResources::Dismiss() {
    if (!_cancelCallback) {
        return;
    }
    UIButton2022::FireClickSound(_signalBus.Get());
    // The dismissal returns this panel to its pool, which forgets the callback.
    const std::function<void()> cancel = _cancelCallback;
    cancel();
}

void UISelectableResources::OnDespawned() {
    for (UISelectableResourcesButton* button : _uiSelectableResourcesButtons) {
        _buttonPool->Despawn(*button);
    }
    _uiSelectableResourcesButtons.clear();
    _cancelCallback = nullptr;
    // Each spawn adds a listener, so without this removal a reused panel would gather one more
    // with each use.
    _button->OnClick.Remove(this);
    Object().SetActive(false);
    _signalBus->Fire(InputUIUnblockedSignal{this});
}

void UISelectableResources::MoveTo(Vector3 worldPosition) {
    _place.Set(Object(), worldPosition);
    // Follows at once, so that the panel need not wait for the next late update to reach its
    // point.
    _place.Follow();
}

bool UISelectableResources::IsShowing() const {
    return Object().IsActiveInHierarchy();
}

}  // namespace Game
