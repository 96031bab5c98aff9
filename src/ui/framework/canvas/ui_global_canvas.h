#pragma once

#include "ui/framework/canvas/screen_canvas.h"

namespace Game {

/// After a window has shown; the nested canvases of the global canvas rebuild.
struct CanvasUpdateSignal {};

/// The parents under which the pooled list items of several screens wait.
struct PoolsContainer {
    SceneObject* MainMenu = nullptr;
    SceneObject* LifeStorage = nullptr;
    SceneObject* DevMenu = nullptr;
    SceneObject* InboxMessage = nullptr;
    SceneObject* PremiumMarketItems = nullptr;
    SceneObject* PremiumMarketSales = nullptr;
    SceneObject* PremiumMarketNoAds = nullptr;
    SceneObject* PremiumMarketPacks = nullptr;
    SceneObject* HomeScreen = nullptr;
    SceneObject* GamePlayPanel = nullptr;
    SceneObject* BonusPanel = nullptr;

    void Describe(Fields& fields);
};

/// The canvas of the whole run: the global windows, the screen fader and the pooled items hang under it.
class UIGlobalCanvas final : public ScreenCanvas {
public:
    PoolsContainer Pools;

    /// Switches each nested canvas off and on, which leaves it as it was but rebuilt.
    void RefreshChildCanvases();

    void Describe(Fields& fields) override;
    void Construct() override;

private:
    /// Those that were active when it was made; canvases added later are not refreshed.
    std::vector<Engine::Canvas*> _childCanvases;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
