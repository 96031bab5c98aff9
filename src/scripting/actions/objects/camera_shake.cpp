/*
 * Sends ShakeTime in a CameraShakedSignal on entry and finishes at once, so the action does not
 * last as long as the shake. With no bus from SetOption, nothing is sent.
 */
#include "scripting/actions/objects/camera_shake.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "map/cameras/camera_signals.h"

namespace Game {

namespace {

const GraphActionType<CameraShake> cameraShakeType;

}  // namespace

void CameraShake::Describe(Fields& fields) {
    fields("ShakeTime", ShakeTime);
}

void CameraShake::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void CameraShake::Dispose() {
    _signalBus = nullptr;
}

void CameraShake::OnEnter() {
    if (_signalBus) {
        _signalBus->Fire(CameraShakedSignal{.Time = ShakeTime});
    }
    Finish();
}

}  // namespace Game
