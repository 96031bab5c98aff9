/*
 * Sends the shake's time and intensity together in one CameraSmoothShakedSignal on entry, then
 * finishes without waiting for that time to pass. The bus is held from SetOption until Dispose;
 * while it is null, the action finishes without sending anything.
 */
#include "scripting/actions/objects/camera_smooth_shake.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "map/cameras/camera_signals.h"

namespace Game {

namespace {

const GraphActionType<CameraSmoothShake> cameraSmoothShakeType;

}  // namespace

void CameraSmoothShake::Describe(Fields& fields) {
    fields("SmoothShakeTime", SmoothShakeTime);
    fields("SmoothShakeIntensity", SmoothShakeIntensity);
}

void CameraSmoothShake::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void CameraSmoothShake::Dispose() {
    _signalBus = nullptr;
}

void CameraSmoothShake::OnEnter() {
    if (_signalBus) {
        _signalBus->Fire(CameraSmoothShakedSignal{.Time = SmoothShakeTime, .Intensity = SmoothShakeIntensity});
    }
    Finish();
}

}  // namespace Game
