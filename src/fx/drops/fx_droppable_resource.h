#pragma once

#include <string>

#include "core/prelude.h"
#include "fx/common/fx_pool.h"
#include "level/vocabulary/resource_stack.h"

namespace Engine {
class Image;
}

namespace Game {

class IAudioLoader;
class IUIIconLocator;
class UIGameCanvas;

/// A resource icon that flies over the level: out of an object into its HUD counter, or out of the counter at the win.
class FXDroppableResource final : public Component {
public:
    /// Which icon set it shows; `Simple` and `Mixed` look the same.
    enum class EType { Simple = 0, Mixed = 1, Golden = 2 };

    using Pool = FXPool<UIGameCanvas, FXDroppableResource, Vector3, ResourceStack, EType>;

    /// Shows the flying icon of the stack's kind, one of its variants at random, at `position`.
    void Spawned(Vector3 position, ResourceStack stack, EType type);
    /// Shows the icon of that name.
    void Spawned(Vector3 position, const std::string& iconName);
    void Despawned();

    /// Which of its flying icons a kind shows: food, wood and time have five.
    static int RandomResources(EResourceType type);

    Engine::Image& GetImage() const { return *_image; }
    /// The sound of its resource kind, once the loader has delivered it.
    const Asset<AudioClip>& GetAudio() const { return _clip; }

    void OnSpawn(Vector3 position, ResourceStack stack, EType type) { Spawned(position, stack, type); }
    void OnDespawn() { Despawned(); }
    void Construct() override;

private:
    void Place(Vector3 position);

    Engine::Image* _image = nullptr;
    Asset<AudioClip> _clip;

    Inject<IUIIconLocator> _uiIconLocator;
    InjectOptional<IAudioLoader> _audioLoader;
};

}  // namespace Game
