/*
 * Covers the map with fog and keeps the lit circles that cut through it. The first registered
 * light sets everything up: it chooses the cover's texture, then creates a second camera that
 * renders the mask and a sprite that reads it. `Tick` and `LateTick` rebuild the mask when the
 * main camera moves or the screen changes size. `IsPointLighted` works from the list of circles
 * alone and needs neither camera nor mask.
 */
#include "map/fog/light_system.h"

#include <algorithm>

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "map/fog/smoke_level_settings.h"
#include "map/view/view_signals.h"

namespace Game {

namespace {

/// The cover is drawn over every layer of the map.
constexpr int CoverSortingLayer = 1;
/// The mask sees a little more than the view, so that a circle at the edge is cut whole.
constexpr float MaskMargin = 1;
/// The least squared move of the camera that the mask follows.
constexpr float CameraMoveEpsilon = 9.9999994e-11f;

/// The covers that a level may choose by having an object tagged with the cover's name.
bool IsChosenByTag(ESmokeType tag) {
    return tag == ESmokeType::NightBackground || tag == ESmokeType::Smoke || tag == ESmokeType::MayaSmoke;
}

}  // namespace

void LightSystem::RegisterLight(Vector2 center, float radius) {
    RequestInitialization();
    // X and Y hold the centre and Z the squared radius, so that the test needs no square root:
    // radius 5 is stored as 25.
    _currentLights.emplace_back(center.X, center.Y, radius * radius);
    _signalBus->Fire(LightSystemUpdated{});
}

// With no lights registered there is no fog, so every point counts as lit. The edge itself is
// dark: for a circle of radius 5 at the origin, (3, 3) gives 18 and is lit, while (3, 4) gives 25
// and is not.
bool LightSystem::IsPointLighted(Vector2 point) const {
    if (_currentLights.empty()) {
        return true;
    }
    return std::ranges::any_of(_currentLights, [point](Vector3 light) {
        const float dx = point.X - light.X;
        const float dy = point.Y - light.Y;
        return light.Z > dx * dx + dy * dy;
    });
}

void LightSystem::RequestInitialization() {
    if (_isInitialized) {
        return;
    }
    ChooseTexture();
    if (SceneObject* night = Scenes::FindWithTag(*_nightBackgroundTag)) {
        _nightBackSprite = night->GetComponent<SpriteRenderer>();
    }
    // Falls back to the night cover when neither the settings nor a tag gave a texture.
    if (!_targetTexture) {
        if (const SmokeType* night = FindSmokeType(ESmokeType::NightBackground)) {
            _targetTexture = night->Texture;
        }
    }
    // Set whether or not a main camera is found, so this setup runs once. Without a camera,
    // `_renderCamera` stays null and the ticks do nothing.
    _isInitialized = true;
    _mainCamera = Camera::Main();
    if (_mainCamera != nullptr) {
        CreateCover();
    }
}

// Level settings, when present, decide alone: the tags are not looked at even if the list lacks
// the chosen type.
void LightSystem::ChooseTexture() {
    if (_smokeLevelSettings != nullptr) {
        if (const SmokeType* chosen = FindSmokeType(_smokeLevelSettings->LevelSmokeType)) {
            _targetTexture = chosen->Texture;
        }
        return;
    }
    // The last cover in the list whose tag some object of the level carries.
    for (const SmokeType& type : *_smokeTypes) {
        if (IsChosenByTag(type.Tag) && Scenes::FindWithTag(EnumName(type.Tag)) != nullptr) {
            _targetTexture = type.Texture;
        }
    }
}

// Returns the first match as a pointer into the list, or null.
const SmokeType* LightSystem::FindSmokeType(ESmokeType tag) const {
    const auto found = std::ranges::find(*_smokeTypes, tag, &SmokeType::Tag);
    return found != _smokeTypes->end() ? &*found : nullptr;
}

void LightSystem::CreateCover() {
    SceneObject* host = _container->GetHost();
    _renderCamera = &SceneObject::Create("RenderLightCamera", host).AddComponent<Camera>();
    _overlaySprite = &SceneObject::Create("RenderOverlayLightSprite", host).AddComponent<SpriteRenderer>();
    _overlaySprite->Sprite = _targetTexture;
    _overlaySprite->Material = Material(Shader::FogMask);
    _overlaySprite->SortingLayer = CoverSortingLayer;
    // The circles' sprites only shape the mask; the map's own view never shows them.
    _mainCamera->LayerMask &= ~(1u << *_layerMask);
    // Position and screen size are remembered here as the state that `Tick` and `LateTick` compare
    // against.
    _cameraPosition = _mainCamera->Object().GetPosition();
    _screenWidth = Screen::Width();
    _screenHeight = Screen::Height();
    Rebuild();
}

// The render target is new each time, so the camera and both materials must be given it again.
// `AimRenderCamera` comes before `ScaleOverlay`, which reads the size it sets.
void LightSystem::Rebuild() {
    _currentRenderTexture =
        std::make_shared<RenderTarget>(Screen::Width() / DownsamplingFactor, Screen::Height() / DownsamplingFactor);
    AimRenderCamera();
    _overlaySprite->Material.SetTexture("_MaskTex", _currentRenderTexture);
    MaskNightBackground();
    ScaleOverlay();
}

void LightSystem::AimRenderCamera() {
    // Copied first, since the lines below replace some of the copied values.
    _renderCamera->CopyFrom(*_mainCamera);
    _renderCamera->OrthographicSize = _mainCamera->OrthographicSize + MaskMargin;
    // Only the mask's layer is drawn: layer 3 would give the bit 8.
    _renderCamera->LayerMask = 1u << *_layerMask;
    // It draws the mask before the main camera draws the cover that reads it.
    _renderCamera->Depth = _mainCamera->Depth - 1;
    _renderCamera->Target = _currentRenderTexture;
    const Vector3 camera = _mainCamera->Object().GetPosition();
    _overlaySprite->Object().SetPosition({camera.X, camera.Y, camera.Z + 1});
}

void LightSystem::MaskNightBackground() {
    if (_nightBackSprite == nullptr || !_nightBackSprite->Sprite) {
        return;
    }
    const Rect uv = _nightBackSprite->Sprite->Uv;
    _nightBackSprite->Material.SetTexture("_MaskTex", _currentRenderTexture);
    // Sorting the corners keeps the lower values first even for a mirrored sprite: X from 0.5 to
    // 0.25 becomes 0.25 to 0.5.
    _nightBackSprite->Material.SetVector("_UV_Vector", {std::min(uv.Min.X, uv.Max.X), std::min(uv.Min.Y, uv.Max.Y),
                                                        std::max(uv.Min.X, uv.Max.X), std::max(uv.Min.Y, uv.Max.Y)});
}

// Stretches the cover over the mask camera's whole view. A half-height of 6 on a 1920 by 1080
// screen gives 12 by about 21.3 units; a texture 3 units high is then scaled by 4 vertically. The
// guard also keeps the division below from a zero height.
void LightSystem::ScaleOverlay() {
    if (!_targetTexture || _screenHeight <= 0) {
        return;
    }
    const Vector2 size = _targetTexture->GetBounds().Size();
    const float height = 2 * _renderCamera->OrthographicSize;
    const float width = height / static_cast<float>(_screenHeight) * static_cast<float>(_screenWidth);
    _overlaySprite->Object().SetLocalScale({width / size.X, height / size.Y, 1});
}

void LightSystem::Tick() {
    if (_renderCamera == nullptr) {
        return;
    }
    const Vector3 position = _mainCamera->Object().GetPosition();
    if ((position - _cameraPosition).SquaredLength() >= CameraMoveEpsilon) {
        // Updated only on a rebuild, so moves too small to count add up until they pass the
        // threshold.
        _cameraPosition = position;
        Rebuild();
    }
}

void LightSystem::LateTick() {
    if (_renderCamera == nullptr) {
        return;
    }
    if (Screen::Width() != _screenWidth || Screen::Height() != _screenHeight) {
        // Stored before the rebuild, because `ScaleOverlay` takes the screen's shape from these
        // fields.
        _screenWidth = Screen::Width();
        _screenHeight = Screen::Height();
        Rebuild();
    }
}

void LightSystem::Dispose() {
    _currentRenderTexture.reset();
}

}  // namespace Game
