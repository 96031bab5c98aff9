#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Torvane {

class AdCommonSettings;

/// The in-house network's hidden host object: a per-frame update, a first-frame hook and the owner of every routine of
/// the network (downloads, service checks, analytics posts, address lookups). It lives on an object of its own,
/// "[AdNetworkHelper]", that survives scene loads.
///
///     AdNetworkHelper& helper = AdNetworkHelper::Create(commonSettings);
///     helper.ExecuteOnStart([this] { Preload(); });
///     helper.SubscribeForUpdate([this] { CheckQueue(); });
///     helper.StartRoutine(Download(url));
class AdNetworkHelper final : public Engine::Component {
public:
    static AdNetworkHelper& Create(const AdCommonSettings& commonSettings);

    void Init(const AdCommonSettings& commonSettings) { _commonSettings = &commonSettings; }

    /// Runs once, on the object's first frame; a callback queued after that frame never runs. Cannot be undone.
    void ExecuteOnStart(std::function<void()> callback);
    /// Runs every frame from the next pass on. Cannot be undone.
    void SubscribeForUpdate(std::function<void()> callback);

    void OnStart() override;
    void OnUpdate() override;

private:
    void RunGuarded(const std::function<void()>& callback) const;

    const AdCommonSettings* _commonSettings = nullptr;
    std::vector<std::function<void()>> _startQueue;
    std::vector<std::function<void()>> _updateQueue;
    std::vector<std::function<void()>> _updates;
    bool _isStarted = false;
};

}  // namespace Torvane
