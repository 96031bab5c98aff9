#pragma once

#include <string>

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IUIIconLocator;

/// A label that floats up from a level object, pooled on the level canvas: a resource's icon and what the label says
/// of its count.
class FXFloatingResourceLabel : public Component {
public:
    /// At `position` of the level canvas, with the stack's icon and count.
    void Spawned(Vector3 position, ResourceStack stack);
    void Despawned();

    const Engine::Text& GetText() const { return *_text; }

    void OnSpawn(Vector3 position, ResourceStack stack) { Spawned(position, stack); }
    void OnDespawn() { Despawned(); }
    void Construct() override;

protected:
    virtual std::string CountText(const ResourceStack& stack) const = 0;

    Engine::Text* _text = nullptr;

private:
    Engine::Image* _image = nullptr;

    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
