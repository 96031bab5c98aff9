#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Torvane {

/// The module's hidden host object: it calls the module's per-frame update and runs the download routines. It lives
/// on an object of its own, "[AdSystemHelper]", that survives scene loads.
class AdSystemHelper final : public Engine::Component {
public:
    /// Makes the object and its helper.
    static AdSystemHelper& Initialize(std::function<void()> onUpdate);

    /// Replaces the per-frame callable.
    void Init(std::function<void()> onUpdate) { _onUpdate = std::move(onUpdate); }

    void OnUpdate() override;

private:
    std::function<void()> _onUpdate;
};

}  // namespace Torvane
