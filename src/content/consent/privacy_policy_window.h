#pragma once

#include "ui/framework/dialogs/generic_dialog_window.h"

namespace Game {

/// The consent to the privacy policy: the generic dialog in a layout of its own, with room for the policy's address.
class PrivacyPolicyWindow final : public GenericDialogWindow {};

}  // namespace Game
