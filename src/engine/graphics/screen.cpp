/*
 * Keeps the surface's size in a subsystem of the runtime, starting from the runtime's options, and
 * derives Size and Bounds from it.
 */
#include "engine/graphics/screen.h"

#include "engine/runtime/runtime.h"

namespace Engine {
namespace {

struct ScreenState final : Subsystem {
    int Width = Runtime::Options().ScreenWidth;
    int Height = Runtime::Options().ScreenHeight;
};

}  // namespace

int Screen::Width() {
    return Runtime::Get<ScreenState>().Width;
}

int Screen::Height() {
    return Runtime::Get<ScreenState>().Height;
}

Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect Screen::Bounds() {
    return {{}, Size()};
}

void Screen::SetSize(int width, int height) {
    ScreenState& state = Runtime::Get<ScreenState>();
    // SetSize(0, 600) stores 1 by 600, so code that divides by a side set here never meets zero.
    state.Width = std::max(width, 1);
    state.Height = std::max(height, 1);
}

}  // namespace Engine
