#pragma once

#include "ui/framework/dialogs/generic_dialog_window.h"

namespace Game {

/// The generic dialog in a larger layout, for longer texts.
class GenericDialogBigWindow final : public GenericDialogWindow {};

}  // namespace Game
