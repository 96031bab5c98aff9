/*
 * Keeps an on/off state and shows it through the mark; SetOn raises OnValueChanged only for a real
 * change.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"

namespace Engine {

const ComponentType<Toggle> toggleType;

void Toggle::SetOn(bool isOn) {
    if (_isOn != isOn) {
        SetOnSilently(isOn);
        OnValueChanged.Invoke(isOn);
    }
}

void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    // Set even if the state is unchanged, because Construct uses this to match the mark to the
    // loaded field.
    if (_mark) {
        _mark->SetActive(isOn);
    }
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("IsOn", _isOn);
    fields("Mark", _mark);
}

}  // namespace Engine
