#pragma once

#include <string>

#include "core/prelude.h"
#include "fx/common/fx_pool.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class LocalizationSystem;
class UIGlobalCanvas;

/// A reward icon with its count that flies over the global interface (see `FXDroppableItemManager`).
class FXDroppableItem final : public Component {
public:
    enum class FXDroppableItemCountFormat {
        PlusCount = 0,  ///< "+5"
        XCount = 1,     ///< "x3"
        Time = 2,       ///< The countdown of `Count` seconds in its two largest units.
    };

    /// What one item shows.
    struct Settings {
        Asset<Sprite> Icon;
        bool ShowCount = true;
        float Count = 0;
        FXDroppableItemCountFormat CountFormat = FXDroppableItemCountFormat::PlusCount;
    };

    using Pool = FXPool<UIGlobalCanvas, FXDroppableItem, Vector3, Settings>;

    /// Places it at a point of the global interface, fully shown, with the icon and the label of `settings`.
    void Reinitialize(Vector3 position, const Settings& settings);
    void Despawned();
    /// The label for a count in a format.
    std::string FormatCount(float count, FXDroppableItemCountFormat format) const;

    Engine::CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }
    const Engine::Text& GetText() const { return *_text; }

    void OnSpawn(Vector3 position, Settings settings) { Reinitialize(position, settings); }
    void OnDespawn() { Despawned(); }
    void Construct() override;

private:
    Engine::Image* _icon = nullptr;
    Engine::Text* _text = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;

    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
