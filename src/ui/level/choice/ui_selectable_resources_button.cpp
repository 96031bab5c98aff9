/*
 * Runs one choice button through its lendings: the pool hands it a kind and a callback, a press
 * reports the kind, and the return strips the callback and the click listener. A press may end its
 * own lending from inside the callback, so the code after that call must not assume that the
 * button still serves the same choice.
 */
#include "ui/level/choice/ui_selectable_resources_button.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/images/image.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UISelectableResourcesButton> uiSelectableResourcesButtonType;

void UISelectableResourcesButton::Pool::OnSpawned(UISelectableResourcesButton& item, EResourceType type,
                                                  Callback callback) {
    item.Reinitialize(type, std::move(callback));
}

void UISelectableResourcesButton::Pool::OnDespawned(UISelectableResourcesButton& item) {
    item.Object().SetActive(false);
    item.RemoveListeners();
}

bool UISelectableResourcesButton::Comparer::operator()(const UISelectableResourcesButton* left,
                                                       const UISelectableResourcesButton* right) const {
    if (left == nullptr || right == nullptr) {
        return false;
    }
    // The order is that of the enumerators' values, not of names or amounts.
    return left->_type < right->_type;
}

void UISelectableResourcesButton::Describe(Fields& fields) {
    fields("IconImage", _iconImage);
}

void UISelectableResourcesButton::Construct() {
    _button = Object().GetComponent<Engine::Button>();
}

void UISelectableResourcesButton::Reinitialize(EResourceType type, Callback callback) {
    ++_lending;
    _type = type;
    _callback = std::move(callback);
    if (_iconImage != nullptr) {
        // The icon arrives asynchronously; until then a reused button would show the picture of
        // its previous kind.
        _iconImage->SetSprite({});
        _uiIconLocator->GetResourceIconMiniAsync(type, ShowIconIn(*_iconImage));
    }
    if (_button != nullptr) {
        _button->OnClick.Add(this, [this] { Press(); });
    }
}

void UISelectableResourcesButton::Press() {
    if (!_callback) {
        return;
    }
    UIButton2022::FireClickSound(_signalBus.Get());
    // The callback closes the panel, which returns this button to its pool: it runs from a copy.
    const Callback callback = _callback;
    const int lending = _lending;
    callback(_type);
    // If the count was 4 and the callback got the button lent out again, it is now 5 and the new
    // listener stays. If it is still 4, the listeners go, which does no harm when the pool has
    // already removed them.
    if (lending == _lending) {
        RemoveListeners();
    }
}

void UISelectableResourcesButton::RemoveListeners() {
    _callback = nullptr;
    if (_button != nullptr) {
        _button->OnClick.Remove(this);
    }
}

}  // namespace Game
