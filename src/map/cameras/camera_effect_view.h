#pragma once

#include "map/cameras/camera_view.h"

namespace Game {

class ImageEffectBase;

/// The main camera's view with its full-screen effects. Effects are not chained: each draws from the same frame, so
/// the last one added is what shows.
class CameraEffectView final : public CameraView {
public:
    void AddEffect(ImageEffectBase& effect);
    void RemoveEffect(ImageEffectBase& effect);

    void OnLateUpdate() override;

private:
    std::vector<ImageEffectBase*> _imageEffectBases;
};

}  // namespace Game
