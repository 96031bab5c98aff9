#pragma once

#include <optional>

#include "engine/assets/downloads/bundles.h"

namespace Game {

/// How far the load in flight has come, for the loading windows.
class IProgressHandle {
public:
    virtual ~IProgressHandle() = default;

    /// From 0 to 1.
    virtual float GetProgressPercent() const = 0;
};

/// A scene that ships with the game.
class BuildProgressHandle final : public IProgressHandle {
public:
    std::optional<Engine::BundleDownload> AsyncOperation;

    float GetProgressPercent() const override { return AsyncOperation ? AsyncOperation->GetProgress() : 0; }
};

/// A scene of the downloadable content: a third for the catalog lookup, a third for what it needs, a third for the
/// scene itself. A part that has not begun counts nothing.
class AddressablesProgressHandle final : public IProgressHandle {
public:
    bool IsLocationLookedUp = false;
    std::optional<Engine::BundleDownload> DependenciesHandle;
    std::optional<Engine::BundleDownload> SceneHandle;

    float GetProgressPercent() const override {
        const float location = IsLocationLookedUp ? 1 : 0;
        return (location + ProgressOf(DependenciesHandle) + ProgressOf(SceneHandle)) / 3;
    }

private:
    static float ProgressOf(const std::optional<Engine::BundleDownload>& handle) {
        return handle ? handle->GetProgress() : 0;
    }
};

}  // namespace Game
