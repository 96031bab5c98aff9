#pragma once

#include "core/prelude.h"
#include "ui/menu/home/hs_event_button.h"
#include "ui/menu/home/hs_migration_button.h"
#include "ui/menu/home/hs_no_ads_button.h"
#include "ui/menu/home/hs_sale_button.h"

namespace Engine {
class ScrollView;
}  // namespace Engine

namespace Game {

class ABTestMenuMigrationManager;
class ABTestMigrationManager;
class EventManager;
class ISaveManager;
class RemoteSettingsManager;
class SaleManager;
class UIButton2022;
struct GameStateStartChangeSignal;
struct SomeRemoteSettingsLoadedSignal;

/// The strip at the side of the home screen with what is on offer or running now: the timed sale, every active
/// event, the reminder of a finished account migration and the no-ads offer, in that order at the first build. Each
/// entry is a button from its pool. A group is built anew whenever its service says that it changed, which puts its
/// entries behind the others; the strip hides when it has nothing to show, and its arrows show once the sale and the
/// events are more than it has room for.
///
///     HSEventsScroll: {ScrollRect: View, UpButton: Up, DownButton: Down}
class HSEventsScroll final : public Component, public IInitializable, public IDisposable {
public:
    /// The sale and event entries that the strip shows without its arrows.
    static constexpr int VisibleEntries = 3;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void HandleSales();
    void HandleEvents();
    void HandleMigration();
    void HandleNoAds();
    void ClearSales();
    void ClearEvents();
    void CheckScrollVisibility();

    const std::vector<HSSaleButton*>& GetSaleButtons() const { return _saleButtons; }
    const std::vector<HSEventButton*>& GetEventButtons() const { return _eventButtons; }
    HSMigrationButton* GetMigrationButton() const { return _migrationButton; }
    HSNoAdsButton* GetNoAdsButton() const { return _noAdsButton; }
    SceneObject& GetContent() const;

private:
    void OnGameStateStartChange(const GameStateStartChangeSignal& signal);
    void OnEventUpdated();
    void OnSaleUpdated();
    void OnMigrationStatusChanged();
    void OnNoAdsStatusChanged();
    void OnNoAdsSettingsLoaded(const SomeRemoteSettingsLoadedSignal& signal);
    /// One entry up or down: the arrows move the view by the height of an entry.
    void ScrollBy(int entries);

    Engine::ScrollView* _scrollRect = nullptr;
    UIButton2022* _upButton = nullptr;
    UIButton2022* _downButton = nullptr;

    std::vector<HSSaleButton*> _saleButtons;
    std::vector<HSEventButton*> _eventButtons;
    HSMigrationButton* _migrationButton = nullptr;
    HSNoAdsButton* _noAdsButton = nullptr;
    bool _isNoAdsButtonSpawn = false;

    Inject<SignalBus> _signalBus;
    Inject<SaleManager> _saleManager;
    Inject<EventManager> _eventManager;
    Inject<ABTestMigrationManager> _abTestMigrationManager;
    Inject<ABTestMenuMigrationManager> _abTestMenuMigrationManager;
    Inject<ISaveManager> _saveManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<HSSaleButton::Pool> _hsSaleButtonPool;
    Inject<HSEventButton::Pool> _hsEventButtonPool;
    Inject<HSMigrationButton::Pool> _hsMigrationButtonPool;
    Inject<HSNoAdsButton::Pool> _hsNoAdsButtonPool;
};

}  // namespace Game
