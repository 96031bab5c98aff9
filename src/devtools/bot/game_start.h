#pragma once

#include "engine/async/routine.h"

namespace Game {

class GameManager;

/// The game manager of the project in play, or null before the project's services are built.
GameManager* FindGameManager();

/// Past the start: in the menu, or in a level, where the intro comic of a new player leads.
bool IsPastTheStart(const GameManager* game);

/// Accepts the consent and taps the intro comic along, as a new player does, until the menu or a level comes.
Routine GetPastTheStart();

}  // namespace Game
