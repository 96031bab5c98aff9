#pragma once

#include "core/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// One reward slot of a window's table: the slot itself, its icon and its count.
///
///     Slots: [{Slot: Slots/First, Icon: Slots/First/Icon, Text: Slots/First/Count}]
struct ItemSlotSettings {
    Engine::Image* Icon = nullptr;
    SceneObject* Slot = nullptr;
    Engine::Text* Text = nullptr;

    /// The owning windows hold their tables to it in the bake.
    bool IsValid() const { return Icon && Slot && Text; }
    void Describe(Fields& fields);
};

}  // namespace Game
