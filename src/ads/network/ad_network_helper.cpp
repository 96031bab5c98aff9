/*
 * Runs the network's queued callbacks from the engine's start and update hooks, each behind a
 * guard so that one throwing a std::exception does not stop those after it.
 */
#include "ads/network/ad_network_helper.h"

#include <exception>

#include "ads/common/ad_common_settings.h"
#include "engine/scene/scene_object.h"

namespace Torvane {

AdNetworkHelper& AdNetworkHelper::Create(const AdCommonSettings& commonSettings) {
    Engine::SceneObject& object = Engine::SceneObject::Create("[AdNetworkHelper]");
    object.KeepAcrossScenes();
    AdNetworkHelper& helper = object.AddComponent<AdNetworkHelper>();
    // The settings are kept by address and must outlive the helper.
    helper.Init(commonSettings);
    return helper;
}

void AdNetworkHelper::ExecuteOnStart(std::function<void()> callback) {
    if (!_isStarted) {
        _startQueue.push_back(std::move(callback));
    }
}

void AdNetworkHelper::SubscribeForUpdate(std::function<void()> callback) {
    _updateQueue.push_back(std::move(callback));
}

void AdNetworkHelper::OnStart() {
    // The flag is up before the first callback runs, so a callback that calls ExecuteOnStart from
    // here adds nothing to the queue.
    const std::vector<std::function<void()>> starts = std::exchange(_startQueue, {});
    _isStarted = true;
    for (const std::function<void()>& callback : starts) {
        RunGuarded(callback);
    }
}

void AdNetworkHelper::OnUpdate() {
    // Callbacks that subscribe during the pass wait in the queue for the next one, so the list never changes under it.
    for (std::function<void()>& callback : std::exchange(_updateQueue, {})) {
        _updates.push_back(std::move(callback));
    }
    for (std::size_t index = 0; index < _updates.size(); ++index) {
        RunGuarded(_updates[index]);
    }
}

// An update callback that throws stays subscribed and runs again next frame; before Init its
// exception goes unlogged.
void AdNetworkHelper::RunGuarded(const std::function<void()>& callback) const {
    try {
        callback();
    } catch (const std::exception& exception) {
        if (_commonSettings) {
            _commonSettings->LogException(exception);
        }
    }
}

}  // namespace Torvane
