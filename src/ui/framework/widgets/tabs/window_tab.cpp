/*
 * Shows a tab along two separate lines: which look from `_tabStateSettings` is on, and whether the
 * tab is the active one of its row. A click goes to the controller, which answers by calling
 * ToggleContent on the tabs, while SetStateIndex changes the look. No field records that the tab
 * is active: the foreground object's own flag is that record, and both SetStateIndex and IsActive
 * read it back.
 */
#include "ui/framework/widgets/tabs/window_tab.h"

#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"

namespace Game {

const ComponentType<WindowTab> windowTabType;

namespace {

void SetActive(Engine::RectTransform* rect, bool isActive) {
    if (rect) {
        rect->Object().SetActive(isActive);
    }
}

bool IsActiveSelf(const SceneObject* object) {
    return object && object->IsActiveSelf();
}

}  // namespace

void WindowTab::TabStateSettings::Describe(Fields& fields) {
    fields("TabState", TabState);
    fields("TabContent", TabContent);
    fields("TabText", TabText);
}

void WindowTab::Describe(Fields& fields) {
    fields("Controller", _windowTabsController);
    fields("Button", _button);
    fields("TabContent", _tabContent);
    fields("Foreground", _foreground);
    fields("IsContentShadow", _isContentShadow);
    fields("ContentShadow", _contentShadow);
    fields("ActiveTabTextMaterial", _activeTabTextMaterial);
    fields("InactiveTabTextMaterial", _inactiveTabTextMaterial);
    fields("IsDefaultTab", _isDefaultTab);
    fields("TabStates", _tabStateSettings);
}

void WindowTab::Construct() {
    // The click handler below uses the controller unchecked, so a tab without one is never wired
    // to its button.
    if (!_windowTabsController) {
        Log::TraceError(GameLogTag::UI, "[WindowTab] Controller of tab not found for window: " + Object().GetName());
        return;
    }
    if (_button) {
        _button->onClick.Add(this, [this] { _windowTabsController->OnTabClick(*this); });
    }
    Object().SetActive(true);
    SetStateIndex(0);
}

void WindowTab::Dispose() {
    if (_button) {
        // Only this tab's listener goes; those that others added to the button's event stay.
        _button->onClick.Remove(this);
    }
}

void WindowTab::SetStateIndex(int stateIndex) {
    if (stateIndex < 0 || stateIndex >= static_cast<int>(_tabStateSettings.size())) {
        return;
    }
    for (int index = 0; index < static_cast<int>(_tabStateSettings.size()); ++index) {
        const TabStateSettings& state = _tabStateSettings[index];
        // The labels of all the states are styled, hidden ones too, by whether the tab is active
        // now, so a change of look keeps the active or inactive style.
        TintLabel(state.TabText, IsActiveSelf(_foreground));
        // Both may point to the same object, since they get the same value.
        SetActive(state.TabState, index == stateIndex);
        SetActive(state.TabContent, index == stateIndex);
    }
    _currentStateIndex = stateIndex;
}

void WindowTab::ToggleContent(bool isActive) {
    for (Engine::RectTransform* content : _tabContent) {
        SetActive(content, isActive);
    }
    if (_foreground) {
        _foreground->SetActive(isActive);
    }
    if (_isContentShadow && _contentShadow) {
        _contentShadow->SetActive(isActive);
    }
    // Only the label of the current look is restyled here; the others catch up at the next
    // SetStateIndex.
    if (const TabStateSettings* state = CurrentState()) {
        TintLabel(state->TabText, isActive);
    }
}

bool WindowTab::IsActive() const {
    const TabStateSettings* state = CurrentState();
    // A tab needs a current state with content to count as active. Without one the answer is false
    // even while its pages show, and the controller then switches the row again on each click.
    return state && state->TabContent && IsActiveSelf(&state->TabContent->Object()) && IsActiveSelf(_foreground);
}

bool WindowTab::Interactable() const {
    return _button && _button->Interactable();
}

void WindowTab::SetInteractable(bool isInteractable) {
    if (_button) {
        _button->SetInteractable(isInteractable);
    }
}

void WindowTab::TintLabel(Engine::Text* label, bool isActive) const {
    if (label) {
        label->Style = isActive ? _activeTabTextMaterial : _inactiveTabTextMaterial;
    }
}

const WindowTab::TabStateSettings* WindowTab::CurrentState() const {
    // The index starts at 0, so this also covers a tab without any states.
    if (_currentStateIndex < 0 || _currentStateIndex >= static_cast<int>(_tabStateSettings.size())) {
        return nullptr;
    }
    return &_tabStateSettings[_currentStateIndex];
}

}  // namespace Game
