#pragma once

#include <string>

namespace Game {

class WindowManager;

/// The error that the content services show in the menu: a header, the case's text and one green button that only
/// closes it. Nothing more is shown while the same error shows.
void ShowContentError(WindowManager& windowManager, std::string descriptionKey);

}  // namespace Game
