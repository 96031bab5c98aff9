#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/fog/smoke_type.h"
#include "map/view/i_light_system.h"

namespace Engine {
class Camera;
class RenderTarget;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class SmokeLevelSettings;

/// The fog of war. It keeps the lit circles, answers whether a map point is lit, and draws the cover: a picture over
/// the whole view with holes cut where a second camera, seeing only the light layer, draws the circles' own sprites
/// into a mask of a quarter of the screen's size. Everything comes into being with the first circle, so a level
/// without circles is lit everywhere and draws nothing.
class LightSystem final : public Service,
                          public ILightSystem,
                          public ITickable,
                          public ILateTickable,
                          public IDisposable {
public:
    static constexpr int DownsamplingFactor = 4;

    void RegisterLight(Vector2 center, float radius) override;
    bool IsPointLighted(Vector2 point) const override;
    /// Builds the cover now, if it is not built yet.
    void RequestInitialization();
    void SetSmokeLevelSettings(SmokeLevelSettings& settings) { _smokeLevelSettings = &settings; }

    void Tick() override;
    void LateTick() override;
    void Dispose() override;

    // What the cover is made of, for those that look at it.
    const Asset<Sprite>& GetTargetTexture() const { return _targetTexture; }
    const Camera* GetRenderCamera() const { return _renderCamera; }
    const SpriteRenderer* GetOverlay() const { return _overlaySprite; }

private:
    void ChooseTexture();
    const SmokeType* FindSmokeType(ESmokeType tag) const;
    void CreateCover();
    /// Takes a new mask of the screen's size, and fits the camera, the cover and the night background to it.
    void Rebuild();
    void AimRenderCamera();
    void MaskNightBackground();
    void ScaleOverlay();

    std::vector<Vector3> _currentLights;  ///< Centre x and y, and the radius squared.
    Inject<int> _layerMask{"LightLayer"};
    Inject<std::string> _nightBackgroundTag{"NightTag"};
    Inject<std::vector<SmokeType>> _smokeTypes{"SmokeTypes"};
    Inject<SignalBus> _signalBus;
    Inject<DiContainer> _container;
    /// Followed wherever it goes, also to another sub-level.
    Camera* _mainCamera = nullptr;
    Vector3 _cameraPosition;
    std::shared_ptr<RenderTarget> _currentRenderTexture;
    bool _isInitialized = false;
    SpriteRenderer* _nightBackSprite = nullptr;
    SpriteRenderer* _overlaySprite = nullptr;
    Camera* _renderCamera = nullptr;
    int _screenHeight = 0;
    int _screenWidth = 0;
    Asset<Sprite> _targetTexture;
    SmokeLevelSettings* _smokeLevelSettings = nullptr;
};

}  // namespace Game
