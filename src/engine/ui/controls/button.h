#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace Engine {

/// A control that reports its clicks: `button->OnClick.Add(this, &PauseWindow::Resume);`
class Button final : public Control {
public:
    Event<> OnClick;

private:
    void Activate(const PointerEvent& event) override;
};

}  // namespace Engine
