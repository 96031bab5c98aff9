#pragma once

namespace Game {

class AsyncManager;
class LocalizationSystem;
class WindowManager;

/// What every rating window does at its end: the store page, and the thanks a moment after the window has gone.
struct RateThanks {
    /// On the lasting host, so that the thanks still come after the window and even its scene have gone.
    static void ShowAfter(AsyncManager& host, LocalizationSystem& texts, WindowManager& windows, double seconds);
    /// The game's page in the build's store.
    static void OpenStorePage();
};

}  // namespace Game
