#include "interactables/components/disable_notification.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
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
    // TODO: point the effects' arrow at `TargetObject`, one unit above it, once the arrow effect lands.
}

const ComponentType<DisableNotification> disableNotificationType;

}  // namespace Game
