#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace Engine {

/// A control that each click switches on or off: `Toggle: {IsOn: true, Mark: Check}`. The mark is active while it is
/// on.
class Toggle final : public Control {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void Describe(Fields& fields) override;
    void Construct() override { SetOnSilently(_isOn); }

private:
    void Activate(const PointerEvent& /*event*/) override { SetOn(!_isOn); }

    SceneObject* _mark = nullptr;
    bool _isOn = false;
};

}  // namespace Engine
