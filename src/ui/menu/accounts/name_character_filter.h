#pragma once

#include "engine/text/text_field.h"

namespace Game {

class ClansManager;
class WindowManager;

/// The typing rule of player and team names: a character that the clans' name mask refuses is dropped with the
/// locked-character toast. Both services must outlive the field that uses it.
Engine::TextField::Validator NameCharacterFilter(const ClansManager& clansManager, WindowManager& windowManager);

}  // namespace Game
