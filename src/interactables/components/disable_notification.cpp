/*
 * Answers a tap with up to two independent hints: a message if there is a text key, and an arrow
 * if there is a live target and an arrow manager.
 */
#include "interactables/components/disable_notification.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/arrow/fx_arrow_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

void DisableNotification::Describe(Fields& fields) {
    fields("NotificationId", NotificationId);
    fields("TargetObject", TargetObject);
}

void DisableNotification::OnTap() {
    if (!NotificationId.empty()) {
        _windowManager->Show<FastMessageWindow>({NotificationId});
    }
    // The target can be destroyed while the pointer remains, hence the check beyond null. A target
    // at (2, 3, 0) puts the arrow at (2, 4, 0).
    if (TargetObject != nullptr && !TargetObject->IsDestroyed() && _arrowManager) {
        _arrowManager->Show(TargetObject->GetPosition() + ArrowOverTarget);
    }
}

const ComponentType<DisableNotification> disableNotificationType;

}  // namespace Game
