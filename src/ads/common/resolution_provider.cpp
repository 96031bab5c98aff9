/*
 * Asks the screen anew at each call, so no size is cached.
 */
#include "ads/common/resolution_provider.h"

#include "engine/graphics/screen.h"

namespace Torvane {

Engine::Rect ResolutionProvider::CurrentResolution() const {
    return {{0, 0}, Engine::Screen::Size()};
}

}  // namespace Torvane
