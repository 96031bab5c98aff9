#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/cameras/i_main_camera.h"

namespace Game {

class CameraEffectView;
class ImageEffectBase;
struct CameraShakedSignal;
struct CameraSmoothShakedSignal;

/// The camera that looks at the level map. A shake blocks further shakes for its whole time, even when its motion
/// ends sooner.
class MainCamera final : public Service,
                         public IMainCamera,
                         public IInitializable,
                         public ITickable,
                         public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    Engine::Camera* GetView() const override;
    Engine::Vector3 GetPosition() const override;
    void RecalculateOrthoSize() override;
    void Zoom(float value, float time) override;

    void AddEffect(ImageEffectBase& effect);
    void RemoveEffect(ImageEffectBase& effect);

    bool IsShaking() const { return _timeoutShake > 0; }

private:
    void OnShake(const CameraShakedSignal& signal);
    void OnSmoothShake(const CameraSmoothShakedSignal& signal);

    Inject<CameraEffectView> _cameraView;
    Inject<SignalBus> _signalBus;
    float _timeoutShake = 0;
    /// Where a smooth shake returns to.
    Engine::Vector3 _restPosition;
};

}  // namespace Game
