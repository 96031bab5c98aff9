#pragma once

#include "core/timing/timer.h"
#include "engine/async/routine.h"
#include "ui/framework/windows/base_window.h"
#include "ui/menu/lives/life_storage_list_item.h"

namespace Engine {
class RectTransform;
class ScrollView;
class Text;
}  // namespace Engine

namespace Game {

class AdSystem;
class AsyncManager;
class EnergyManager;
class EnergyStorageManager;
class IEnergyMarket;
class WindowTabsController;
struct AdShowResult;
struct EnergyStorageUpdatedSignal;

/// The menu window about lives. Its restore section counts down to the next life and fills the lives at once: for
/// coins, free on the first visit with an empty store, or for a rewarded ad. Its storage section lists the spare packs
/// of the store, each with a button that turns it into lives.
///
///     _menuWindowManager->Show<LifeStorageWindow>({LifeStorageWindow::WindowParams{.TabIndex = 1}});
class LifeStorageWindow final : public BaseWindow {
public:
    struct WindowParams {
        int TabIndex = 0;
    };

    static constexpr std::string_view FreeRestoreTutorialId = "free_restore_energy";
    /// The tab that lists the packs.
    static constexpr int StorageTabIndex = 1;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() override;

    // For the tests and the tools

    bool IsFreeRestore() const { return _isFreeRestore; }
    const std::vector<LifeStorageListItem*>& ListItems() const { return _listItems; }
    int RestoredCount() const { return _restoredCount; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;

private:
    static constexpr float RowSeconds = 0.1f;
    static constexpr float LoadingBarSeconds = 0.5f;

    void SubConstruct();
    void OnMainTabClick();
    void OnRestoreClick();
    void OnAdRestoreClick();
    void OnAdShown(const AdShowResult& result);
    void OnAdFailed(const std::exception& error);
    void ShowErrorDialog(std::string_view textKey);
    void OnHelpClick();
    void HideThis();
    void OnStorageUpdated(const EnergyStorageUpdatedSignal& signal);
    void ToggleRestoreContent(bool isFull);
    void ToggleStorageContent(bool hasEnergy);
    void ToggleAll();
    void UpdateLifeRestoreTime();
    void UpdateStorageCount();
    void SetRestoreButtonsInteractable(bool isInteractable);
    void SpawnListElements(SceneObject* underTransform, std::vector<EnergyStorage> packs);
    Routine SpawnRows(SceneObject* underTransform, std::vector<EnergyStorage> packs);
    void DespawnAllListElements();
    void RespawnRows();
    void ShowLoadingBar(bool isShown);

    // Designer settings

    WindowTabsController* _windowTabsController = nullptr;
    SceneObject* _restoringContent = nullptr;
    Engine::Text* _restoreTimerValue = nullptr;
    UIButton2022* _restoreButton = nullptr;
    SceneObject* _buyRestoreTextTransform = nullptr;
    SceneObject* _freeRestoreTextTransform = nullptr;
    Engine::Text* _restorePrice = nullptr;
    UIButton2022* _adRestoreButton = nullptr;
    SceneObject* _restoredContent = nullptr;
    SceneObject* _storageEmptyContent = nullptr;
    SceneObject* _storageNotEmptyContent = nullptr;
    /// Its content receives the rows.
    Engine::ScrollView* _storageItemsScroll = nullptr;
    Engine::Text* _storageItemsCount = nullptr;
    Engine::RectTransform* _loading = nullptr;
    Engine::Text* _loadingPercent = nullptr;
    /// Opens the clan window on its second tab, where teammates are asked for lives.
    UIButton2022* _helpButton = nullptr;

    // State

    std::vector<LifeStorageListItem*> _listItems;
    RoutineHandle _spawnRoutine;
    Vector3 _loadingBarDefaultLocalPosition;
    /// How much of the page beneath the list the loading bar needs while it shows.
    float _loadingStripHeight = 0;
    int _restoredCount = 0;
    bool _isFreeRestore = false;
    Timer _secondsTimer{1, -1};

    Inject<AsyncManager> _asyncManager;
    Inject<EnergyManager> _energyManager;
    Inject<EnergyStorageManager> _energyStorageManager;
    Inject<AdSystem> _adSystem;
    Inject<IEnergyMarket> _energyMarket;
    Inject<LifeStorageListItem::Pool> _listItemPool;
    InjectStep _subConstruct{this, &LifeStorageWindow::SubConstruct};
};

}  // namespace Game
