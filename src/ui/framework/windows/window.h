#pragma once

#include <any>
#include <vector>

#include "core/prelude.h"

namespace Game {

/// What a show request hands its window. By custom the first value is the window's own parameter record.
using WindowArgs = std::vector<std::any>;

/// A window as the window managers know it. Every implementation is also an `Owner`, so that it can be held weakly.
class IWindow {
public:
    virtual ~IWindow() = default;

    virtual void Show(const WindowArgs& args) = 0;
    virtual void Hide() = 0;
    /// From the start of showing to the end of hiding.
    virtual bool IsShowing() const = 0;
    /// Whether it is up, for a window that reports no showing of its own; the queue does not show it again then.
    virtual bool IsOnScreen() const { return IsShowing(); }
    /// Whether the back key may close it.
    virtual bool CanBeClosed() const = 0;
    /// Asked before the back key closes it; false keeps it open.
    virtual bool OnBackButton() = 0;

    /// The background is to be blurred while it shows.
    virtual bool IsBlurOnShow() const = 0;
    /// The home screen's elements are to hide while it shows.
    virtual bool IsHideMenuUIOnShow() const = 0;
    /// The level's HUD is to hide while it shows.
    virtual bool IsHideGamePlayUIOnShow() const = 0;
    /// It may show while other windows are queued.
    virtual bool CanShowWithOther() const = 0;
};

/// A show request that is waiting or showing.
struct WindowData {
    Weak<IWindow> Window;
    WindowArgs Args;
};

}  // namespace Game
