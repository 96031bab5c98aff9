#pragma once

#include "core/prelude.h"

namespace Game {

/// A message that the menu shows the player once, stored in the save until then.
struct InGameNotification {
    int NotificationTypeId = 0;
    std::string NotificationHeaderLoc;       ///< The text key of the dialog's header.
    std::string NotificationDescriptionLoc;  ///< The text key of the dialog's text.

    void Describe(Fields& fields);
};

}  // namespace Game
