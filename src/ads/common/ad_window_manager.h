#pragma once

#include <memory>

#include "ads/common/ad_common_settings.h"
#include "engine/base/weak.h"

namespace Torvane {

class IAdWindow;

/// Holds the one full-screen ad window that the maker's ad packages share, so there is one ad window at a time.
///
///     IAdWindow* window = manager.LoadAdWindow();
///     if (!window) { report a failure without a show; }
///     window->Init(..., handler, ...);
///     // and inside the handler's OnClose:
///     manager.ReleaseAdWindow();
class AdWindowManager {
public:
    AdWindowManager(const AdCommonSettings& commonSettings, const AdWindowSettings& windowSettings);
    ~AdWindowManager();

    /// The held window, else one loaded from the template; none when the template is missing.
    IAdWindow* LoadAdWindow();
    /// Takes the window down after a show: kept for the next with window caching on, destroyed with it off.
    void ReleaseAdWindow();
    /// `ReleaseAdWindow` only while a window is held.
    void TryReleaseAdWindow();
    /// Destroys the held window, if any.
    void DestroyAllWindows();

    const AdCommonSettings& CommonSettings() const { return _commonSettings; }
    const AdWindowSettings& WindowSettings() const { return _windowSettings; }

private:
    IAdWindow* LoadWindowFromCacheOrResources();
    IAdWindow* LoadWindowFromResources();
    void ReleaseWindow();
    void DestroyWindow();

    const AdCommonSettings& _commonSettings;
    const AdWindowSettings& _windowSettings;
    /// The window is an object of the scenes, kept across their switches; it empties when something destroys it.
    Engine::Weak<IAdWindow> _adWindow;
};

/// Makes the manager and, when the settings ask for it and the application is running, loads the window at once.
class AdWindowManagerFactory {
public:
    static std::unique_ptr<AdWindowManager> Create(const AdCommonSettings& commonSettings,
                                                   const AdWindowSettings& windowSettings);
};

}  // namespace Torvane
