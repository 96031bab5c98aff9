#pragma once

namespace Game {

/// An event window has finished hiding, closed by the player or left for the event's chest.
struct EventWindowClosedSignal {};

}  // namespace Game
