#pragma once

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Engine {
class Image;
}

namespace Game {

class ITaskTarget;
class UIGameCanvas;
struct TaskCreationFailedNotEnoughResourcesSignal;

/// A red glow over the level for a moment when a tap is refused for lack of resources. It tints the image of the
/// canvas holder "ErrorSignal"; a refusal while it glows adds nothing.
class UIErrorSignal final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr float FlashAlpha = 0.2f;
    static constexpr float FlashSeconds = 0.2f;

    void OnNotEnoughResources(ITaskTarget* target, const ResourceStacks& resources);
    bool IsFlashing() const;

    void Construct() override;
    void Initialize() override;
    void Dispose() override;

private:
    Engine::Image* _image = nullptr;

    Inject<UIGameCanvas> _canvas;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
