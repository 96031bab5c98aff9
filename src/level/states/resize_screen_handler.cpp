/*
 * Compares the screen's size with the last one seen at each late tick and fires ResizeScreenSignal
 * when they differ.
 */
#include "level/states/resize_screen_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/graphics/screen.h"
#include "level/states/game_state_signals.h"

namespace Game {

void ResizeScreenHandler::Construct() {
    // Taking the size at construction keeps the first tick from announcing the starting size as a
    // change.
    _size = Screen::Size();
}

void ResizeScreenHandler::LateTick() {
    if (Screen::Size() != _size) {
        _size = Screen::Size();
        _signalBus->Fire<ResizeScreenSignal>();
    }
}

}  // namespace Game
