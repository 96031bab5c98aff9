#pragma once

#include "core/prelude.h"
#include "interactables/framework/providers/additional_target.h"

namespace Game {

class FXArrowManager;
class WindowManager;

/// Tells the player why a tap on an object that cannot be used now does nothing: a short message, and an arrow at
/// what must be dealt with first.
class DisableNotification final : public Component, public IAdditionalTarget {
public:
    /// The arrow stands this far above the target.
    static constexpr Vector3 ArrowOverTarget{0, 1, 0};

    /// The message's text key; empty for none.
    std::string NotificationId;
    /// What the arrow points at; none for no arrow.
    SceneObject* TargetObject = nullptr;

    void Describe(Fields& fields) override;
    void OnTap() override;

private:
    Inject<WindowManager> _windowManager;
    InjectOptional<FXArrowManager> _arrowManager;
};

}  // namespace Game
