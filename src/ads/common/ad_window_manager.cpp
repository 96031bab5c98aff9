/*
 * Keeps one ad window and hands out the same instance until it is destroyed. Loading asks the weak
 * reference first and instantiates the template only when that is empty; releasing takes the
 * window down and then keeps or destroys it by the caching setting. That reference is the only
 * state that changes, so a window destroyed elsewhere simply counts as none held, and the next
 * load builds another.
 */
#include "ads/common/ad_window_manager.h"

#include "ads/common/ad_resources.h"
#include "ads/common/i_ad_window.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates/template.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace Torvane {

namespace {

// `IAdWindow` gives no way to its scene object, so this casts across to the component side of the
// same instance. An implementation that is not an `Engine::Component` makes the cast throw
// `std::bad_cast`.
Engine::SceneObject& ObjectOf(IAdWindow& window) {
    return dynamic_cast<Engine::Component&>(window).Object();
}

}  // namespace

// Both settings are kept as references, so they must outlive the manager.
AdWindowManager::AdWindowManager(const AdCommonSettings& commonSettings, const AdWindowSettings& windowSettings)
    : _commonSettings(commonSettings), _windowSettings(windowSettings) {}

AdWindowManager::~AdWindowManager() {
    // The window is a scene object, so it is touched only while the runtime still exists.
    if (Engine::Runtime::Exists()) {
        DestroyAllWindows();
    }
}

IAdWindow* AdWindowManager::LoadAdWindow() {
    return LoadWindowFromCacheOrResources();
}

void AdWindowManager::ReleaseAdWindow() {
    ReleaseWindow();
}

// With no window held, `ReleaseWindow` logs an error; this returns silently, for callers that
// cannot tell whether one is up.
void AdWindowManager::TryReleaseAdWindow() {
    if (_adWindow) {
        ReleaseWindow();
    }
}

void AdWindowManager::DestroyAllWindows() {
    DestroyWindow();
}

IAdWindow* AdWindowManager::LoadWindowFromCacheOrResources() {
    if (IAdWindow* held = _adWindow.Get()) {
        return held;
    }
    return LoadWindowFromResources();
}

IAdWindow* AdWindowManager::LoadWindowFromResources() {
    const std::string& path = _windowSettings.AdWindowTemplatePath();
    const Engine::Asset<Engine::Template> blueprint = Engine::Assets::Find<Engine::Template>(AdResourceKey(path));
    if (!blueprint) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.AdWindowManager.LoadWindowFromResources: no window template at '{0}'", {path});
        return nullptr;
    }
    Engine::SceneObject& object = Engine::Instantiate(blueprint);
    object.KeepAcrossScenes();
    IAdWindow& window = object.RequireComponentInChildren<IAdWindow>();
    if (!window.Validate(_commonSettings)) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.AdWindowManager.LoadWindowFromResources: validation failed at '{0}'", {path});
    }
    // Hides the new window, so a preloaded one stays out of sight and `Init` starts from the same
    // taken-down state as with a cached one.
    window.DeInit();
    _adWindow = &window;
    return &window;
}

void AdWindowManager::ReleaseWindow() {
    IAdWindow* window = _adWindow.Get();
    if (!window) {
        _commonSettings.Log(LogType::Error, "Torvane.AdWindowManager.ReleaseWindow: no window assigned");
        return;
    }
    _commonSettings.Log(LogType::Log, "Torvane.AdWindowManager.ReleaseWindow");
    // Taken down before it goes, so that its handler is released and the background sound comes back either way.
    window->DeInit();
    if (!_windowSettings.CacheWindows()) {
        DestroyWindow();
    }
}

void AdWindowManager::DestroyWindow() {
    if (IAdWindow* window = _adWindow.Get()) {
        // The object's memory stays until the next scene switch, so a window that is closing itself from its own
        // callback may still finish the call.
        ObjectOf(*window).Destroy();
    }
    // Emptied at once, so a load that follows directly builds a new window instead of returning
    // the one being destroyed.
    _adWindow = nullptr;
}

std::unique_ptr<AdWindowManager> AdWindowManagerFactory::Create(const AdCommonSettings& commonSettings,
                                                                const AdWindowSettings& windowSettings) {
    auto manager = std::make_unique<AdWindowManager>(commonSettings, windowSettings);
    if (windowSettings.PreloadWindows() && Engine::Runtime::Exists()) {
        commonSettings.Log(LogType::Log, "Torvane.AdWindowManager.TryPreloadWindows: called");
        // The result is not needed here: a missing template is logged and leaves the reference
        // empty, so the next `LoadAdWindow` tries again.
        manager->LoadAdWindow();
    }
    return manager;
}

}  // namespace Torvane
