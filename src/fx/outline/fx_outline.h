#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "level/vocabulary/level_enums.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class IUIIconLocator;
struct ComicsCloseSignal;
struct ComicsOpenSignal;

/// One outline under a level object: a ring of the object's colour, sized for it. Its sprite comes from the icon
/// lookup by type and thickness, and is asked for again only when one of them changes. It turns invisible while a
/// comics bubble or the level's tutorial window is open, pooled or shown alike.
class FXOutline final : public Component {
public:
    using EOutlineType = Game::EOutlineType;
    using EOutlineThickness = Game::EOutlineThickness;
    using Pool = Engine::Pool<FXOutline, EOutlineType, EOutlineThickness, CustomOutlineType, float>;

    /// Scales the outline by `size` and shows the sprite of the type, thickness and custom kind.
    void Reinitialize(EOutlineType type, EOutlineThickness thickness, CustomOutlineType custom, float size);
    EOutlineType GetCurrentType() const { return _currentType; }
    EOutlineThickness GetCurrentThickness() const { return _currentThickness; }
    const Engine::SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }

    void OnSpawn(EOutlineType type, EOutlineThickness thickness, CustomOutlineType custom, float size) {
        Reinitialize(type, thickness, custom, size);
    }
    void OnDespawn();
    void Construct() override;

private:
    void RequestSprite();
    void OnComicsOpen(const ComicsOpenSignal& signal);
    void OnComicsClose(const ComicsCloseSignal& signal);
    void SetAlpha(float alpha);

    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Vector3 _initializedScale{1, 1, 1};
    /// What the shown sprite was asked for; set at once, before the sprite arrives.
    EOutlineType _currentType = EOutlineType::Green;
    EOutlineThickness _currentThickness = EOutlineThickness::Fat;
    CustomOutlineType _currentOutlineType = CustomOutlineType::None;

    Inject<IUIIconLocator> _uiIconLocator;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
