#pragma once

#include <memory>

#include "engine/async/routine.h"
#include "engine/container/pool.h"
#include "engine/data/date_time.h"
#include "ui/menu/home/home_screen_button.h"

namespace Game {

class AsyncManager;
class LocalizationSystem;
class MenuAttention;
class NetworkTimeManager;
class SaleManager;
struct SaleV2;

/// The active timed sale in the side scroll of the home screen, with its countdown, or "∞" for a sale without an
/// end. It opens the sale's window by itself the first time it shows where the sale's placement asks for it, once the
/// menu's tips are read, and at every tap. Taken from its pool for one sale and given back when the scroll is rebuilt.
///
///     _saleButtonPool->Spawn(_saleManager->GetActiveSale(), content);
class HSSaleButton final : public HomeScreenButton {
public:
    using Pool = Engine::Pool<HSSaleButton, std::shared_ptr<SaleV2>, SceneObject*>;

    /// Shown for a sale without an end.
    static constexpr std::string_view InfiniteTimer = "∞";

    void Reinitialize(std::shared_ptr<SaleV2> sale, SceneObject* parent);
    void Despawned();
    void OnSpawn(std::shared_ptr<SaleV2> sale, SceneObject* parent) { Reinitialize(std::move(sale), parent); }
    void OnDespawn() { Despawned(); }

    const std::string& SaleName() const;
    const std::shared_ptr<SaleV2>& CurrentSale() const { return _currentSale; }

    void Describe(Fields& fields) override;
    void OnUpdate() override;

protected:
    void OnButtonClick() override;

private:
    void TryOpenWindow();
    Routine OpenFirstTimeWhenFree();
    void OpenWindow();
    void AnalyticsOnClick();
    DateTime Now() const;

    Engine::Text* _timerText = nullptr;

    std::shared_ptr<SaleV2> _currentSale;
    DateTime _finishTime;
    bool _isTimerTicking = false;
    RoutineHandle _openWhenFree;

    Inject<AsyncManager> _asyncManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<MenuAttention> _menuAttention;
    Inject<SaleManager> _saleManager;
    InjectOptional<NetworkTimeManager> _networkTimeManager;
};

}  // namespace Game
