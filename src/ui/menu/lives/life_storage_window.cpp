/*
 * Lets the player refill lives with coins, once for free or for an ad, and take packs from the
 * storage on a second tab. OnShowBegin sets up the restore side, while a tab click clears the rows
 * and, for the storage tab, starts a routine that adds them one at a time behind a loading bar.
 * Storage signals keep the rows and the counter in step and add up the lives taken, which
 * OnHideComplete reports. The row list, the spawn routine and the bar's resting place are shared
 * by these paths, so a rebuild stops the old routine before starting another.
 */
#include "ui/menu/lives/life_storage_window.h"

#include <stdexcept>

#include "ads/mediation/ad_system.h"
#include "analytics/analytics_event_kind.h"
#include "analytics/game_analytics.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/timing/format_helper.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/time_span.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_storage_manager.h"
#include "save/save_manager.h"
#include "shop/i_energy_market.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/dialogs/not_enough_coins_dialog.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/clans/main_menu_window.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {

const ComponentType<LifeStorageWindow> lifeStorageWindowType;

/// Lives taken from the storage while the window was open: "count", and the player's "level".
const AnalyticsEventKind storageLifeUsed{"storage_life_used"};

void LifeStorageWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("WindowTabsController", _windowTabsController);
    fields("RestoringContent", _restoringContent);
    fields("RestoreTimerValue", _restoreTimerValue);
    fields("RestoreButton", _restoreButton);
    fields("BuyRestoreText", _buyRestoreTextTransform);
    fields("FreeRestoreText", _freeRestoreTextTransform);
    fields("RestorePrice", _restorePrice);
    fields("AdRestoreButton", _adRestoreButton);
    fields("RestoredContent", _restoredContent);
    fields("StorageEmptyContent", _storageEmptyContent);
    fields("StorageNotEmptyContent", _storageNotEmptyContent);
    fields("StorageItemsScroll", _storageItemsScroll);
    fields("StorageItemsCount", _storageItemsCount);
    fields("Loading", _loading);
    fields("LoadingPercent", _loadingPercent);
    fields("HelpButton", _helpButton);
}

void LifeStorageWindow::SubConstruct() {
    // The tabs are used without a check from here on, so a template without them fails at once
    // with a clear message.
    if (!_windowTabsController) {
        throw std::runtime_error("[LifeStorageWindow] WindowTabController missing!");
    }
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
    _listItems.clear();
    SceneObject& bar = _loading->Object();
    // The bar rests one bar height below its place in the template. With a height of 60 and a
    // place at -400, the resting place is -460, and SpawnRows raises the bar back to -400.
    bar.SetLocalPosition(bar.GetLocalPosition() - Vector3{0, _loading->GetSize().Y, 0});
    _loadingBarDefaultLocalPosition = bar.GetLocalPosition();
    bar.SetActive(false);
    // The strip's height is the list's bottom offset in the template. It has to be read here,
    // before ShowLoadingBar first sets that offset to 0.
    _loadingStripHeight = RectTransform::Of(_storageItemsScroll->Object()).GetOffsetMin().Y;
    _isFreeRestore = false;
}

void LifeStorageWindow::Initialize() {
    BaseWindow::Initialize();
    _windowTabsController->onTabClick.Add(this, &LifeStorageWindow::OnMainTabClick);
    _restoreButton->onClick.Add(this, &LifeStorageWindow::OnRestoreClick);
    _adRestoreButton->onClick.Add(this, &LifeStorageWindow::OnAdRestoreClick);
    // The help button is optional, unlike the buttons above, so Dispose makes the same check.
    if (_helpButton) {
        _helpButton->onClick.Add(this, &LifeStorageWindow::OnHelpClick);
    }
    _signalBus->Subscribe(this, &LifeStorageWindow::OnStorageUpdated);
}

void LifeStorageWindow::Dispose() {
    BaseWindow::Dispose();
    _windowTabsController->onTabClick.Remove(this);
    _restoreButton->onClick.Remove(this);
    _adRestoreButton->onClick.Remove(this);
    if (_helpButton) {
        _helpButton->onClick.Remove(this);
    }
    _signalBus->Unsubscribe<EnergyStorageUpdatedSignal>(this);
    // The routine writes to the rows and the bar, so it must not go on after the window is
    // disposed of.
    _spawnRoutine.Stop();
}

// Showing

void LifeStorageWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    if (!args.empty()) {
        // Arguments of another type are ignored and leave the current tab as it is.
        if (const auto* params = std::any_cast<WindowParams>(&args[0])) {
            _windowTabsController->SetCurrentTab(params->TabIndex);
        }
    }
    ToggleAll();
    UpdateLifeRestoreTime();
    // The count covers one showing, from here to OnHideComplete.
    _restoredCount = 0;
    // The free refill needs both conditions: its tutorial mark isn't set yet, and the storage
    // holds no energy. OnRestoreClick sets the mark when the offer is used, so it isn't made
    // again.
    _isFreeRestore = !_saveManager->GetActiveStorage().GetIsTutorialAlreadyVisible(FreeRestoreTutorialId) &&
                     !_energyStorageManager->HasEnergy();
    _buyRestoreTextTransform->SetActive(!_isFreeRestore);
    _freeRestoreTextTransform->SetActive(_isFreeRestore);
    const int price = _energyMarket->GetEnergyPrice(_energyManager->NotEnoughEnergy(), _energyManager->TimeToRestore());
    _restorePrice->SetText(_isFreeRestore ? std::string("Sale -100%") : Format("{0}", price));
    // The parent is switched, not the button alone, so whatever shares it goes too. The ad is left
    // out while the refill is free.
    _adRestoreButton->Object().GetParent()->SetActive(_adSystem->IsAdEnergyRewardReadyToShow() && !_isFreeRestore);
    SetRestoreButtonsInteractable(true);
}

void LifeStorageWindow::OnUpdate() {
    // Nothing to count down while the restoring content is hidden, be it by full lives or by an
    // inactive parent.
    if (!_restoringContent->IsActiveInHierarchy()) {
        return;
    }
    // Unscaled time keeps the countdown going when the game's time scale is slowed or zero.
    if (_secondsTimer.Tick(Time::UnscaledDelta())) {
        UpdateLifeRestoreTime();
    }
}

void LifeStorageWindow::ToggleRestoreContent(bool isFull) {
    // The two contents are switched together, so exactly one of them is active after each call.
    _restoringContent->SetActive(!isFull);
    _restoredContent->SetActive(isFull);
}

void LifeStorageWindow::ToggleStorageContent(bool hasEnergy) {
    _storageNotEmptyContent->SetActive(hasEnergy);
    _storageEmptyContent->SetActive(!hasEnergy);
}

void LifeStorageWindow::ToggleAll() {
    ToggleRestoreContent(_energyManager->IsFull());
    ToggleStorageContent(_energyStorageManager->HasEnergy());
}

void LifeStorageWindow::UpdateLifeRestoreTime() {
    // A restore time that has just passed would be negative; -0.4 is shown as 0.
    const float seconds = std::max(0.0f, _energyManager->TimeToRestore());
    _restoreTimerValue->SetText(
        FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan::FromSeconds(seconds)));
}

void LifeStorageWindow::UpdateStorageCount() {
    // This counts packs, not lives: three packs of five lives with room for ten read "3/10".
    _storageItemsCount->SetText(
        Format("{0}/{1}", _energyStorageManager->GetStoredEnergy().size(), _energyStorageManager->MaxCount()));
}

void LifeStorageWindow::SetRestoreButtonsInteractable(bool isInteractable) {
    _restoreButton->SetInteractable(isInteractable);
    _adRestoreButton->SetInteractable(isInteractable);
}

// The list of packs

void LifeStorageWindow::OnMainTabClick() {
    // The rows go at every tab click, also when the storage tab is clicked again, so the rebuild
    // below starts from an empty list.
    DespawnAllListElements();
    UpdateStorageCount();
    ToggleAll();
    if (_windowTabsController->CurrentTabIndex() == StorageTabIndex && _energyStorageManager->HasEnergy()) {
        RespawnRows();
    }
}

void LifeStorageWindow::RespawnRows() {
    SpawnListElements(&_storageItemsScroll->GetContent().Object(), _energyStorageManager->GetStoredEnergy());
    _storageItemsScroll->ScrollToTop();
}

// The packs are taken by value because the routine waits between rows. It works through its own
// copy, and a change of the storage in the meantime can't disturb its index.
void LifeStorageWindow::SpawnListElements(SceneObject* underTransform, std::vector<EnergyStorage> packs) {
    ShowLoadingBar(false);
    // A build cut short leaves part of its rows behind. They are returned to the pool before the
    // new routine adds its own, or they would be listed twice.
    if (_spawnRoutine.IsRunning()) {
        _spawnRoutine.Stop();
        DespawnAllListElements();
    }
    _spawnRoutine = _asyncManager->StartRoutine(SpawnRows(underTransform, std::move(packs)).EndsWith(this));
}

void LifeStorageWindow::ShowLoadingBar(bool isShown) {
    SceneObject& bar = _loading->Object();
    // The move is stopped before the position is reset, or it would carry the bar away again.
    Tweens::Kill(&bar);
    bar.SetLocalPosition(_loadingBarDefaultLocalPosition);
    bar.SetActive(isShown);
    // The list leaves the bar a strip of its own while the rows come, and takes it back once they are all there, so
    // that no empty band stays beneath the last row.
    RectTransform& list = RectTransform::Of(_storageItemsScroll->Object());
    list.SetOffsetMin({list.GetOffsetMin().X, isShown ? _loadingStripHeight : 0});
}

Routine LifeStorageWindow::SpawnRows(SceneObject* underTransform, std::vector<EnergyStorage> packs) {
    SceneObject& bar = _loading->Object();
    const float height = _loading->GetSize().Y;
    ShowLoadingBar(true);
    // Not awaited: the bar slides up while the first rows are already coming.
    Tweens::LocalMoveY(this, &bar, _loadingBarDefaultLocalPosition.Y + height, LoadingBarSeconds);
    const size_t total = packs.size();
    for (size_t index = 0; index < total; ++index) {
        _listItems.push_back(&_listItemPool->Spawn(underTransform, packs[index]));
        // Whole-number percent of the rows added: three packs read 33%, 66% and 100%. An empty
        // list doesn't enter the loop, so there is no division by zero.
        _loadingPercent->SetText(Format("{0}%", (index + 1) * 100 / total));
        co_await Seconds(RowSeconds);
    }
    // Awaited, unlike the slide up, so the bar has left before it is switched off and the list
    // takes its strip back.
    co_await Tweens::LocalMoveY(this, &bar, _loadingBarDefaultLocalPosition.Y, LoadingBarSeconds);
    ShowLoadingBar(false);
}

void LifeStorageWindow::DespawnAllListElements() {
    for (LifeStorageListItem* item : _listItems) {
        _listItemPool->Despawn(*item);
    }
    // The pointers are dropped along with the rows, so a second call can't return the same row to
    // the pool twice.
    _listItems.clear();
}

// Three cases follow from the signal. An added pack rebuilds the whole list, an empty id clears
// it, and any other id hides the row of that pack.
void LifeStorageWindow::OnStorageUpdated(const EnergyStorageUpdatedSignal& signal) {
    UpdateStorageCount();
    if (signal.ChangeStatus == EnergyStorageUpdatedSignal::EChangeStatus::Added) {
        DespawnAllListElements();
        RespawnRows();
        return;
    }
    if (signal.Id.empty()) {
        DespawnAllListElements();
        return;
    }
    for (LifeStorageListItem* item : _listItems) {
        if (item->Id() == signal.Id) {
            // Lives are added up, not packs: taking one pack of 5 and one of 1 gives 6. The hidden
            // row stays in the list, so it goes back to the pool with the others.
            _restoredCount += item->Count();
            item->Despawned();
        }
    }
}

// Restoring

void LifeStorageWindow::OnRestoreClick() {
    if (_energyManager->IsFull()) {
        return;
    }
    SetRestoreButtonsInteractable(false);
    if (_isFreeRestore) {
        // The mark is set in place of a payment; both ways then meet at the refill below.
        _saveManager->GetActiveStorage().SetIsTutorialAlreadyVisible(FreeRestoreTutorialId);
    } else if (!_energyMarket->PurchaseEnergy(_energyManager->NotEnoughEnergy(), _energyManager->TimeToRestore())) {
        // The dialog may outlive this window, so its callback holds a weak reference and does
        // nothing once the window is gone.
        const Weak<LifeStorageWindow> self = this;
        ShowNotEnoughCoinsDialog(*_windowManager, [self] {
            if (LifeStorageWindow* window = self.Get()) {
                window->HideThis();
                PremiumMarketWindow::ShowForCoins(*window->_windowManager);
                window->SetRestoreButtonsInteractable(true);
            }
        });
        // Without the payment no lives are given. The buttons stay off until the dialog's callback
        // has led to the coin shop.
        return;
    }
    // Asks for the number of lives missing at this moment, after the payment has gone through.
    _energyManager->RestoreEnergy(_energyManager->NotEnoughEnergy());
    HideThis();
    SetRestoreButtonsInteractable(true);
    ToggleAll();
}

void LifeStorageWindow::OnAdRestoreClick() {
    // Both buttons stay off while the ad runs, so neither a second ad nor a purchase can start.
    // OnAdShown and OnAdFailed both turn them on again.
    SetRestoreButtonsInteractable(false);
    _adSystem->ShowAdEnergyReward({{EAnalyticsItemType::LifeRestore, _energyManager->EnergyPerGame()}})
        .Then(this, &LifeStorageWindow::OnAdShown)
        .Catch(this, &LifeStorageWindow::OnAdFailed);
}

// A failed ad leaves the window open behind an error. A skipped one closes it without a life, and
// a finished one gives the lives of one game, the same number that was announced to the ad system.
void LifeStorageWindow::OnAdShown(const AdShowResult& result) {
    switch (result.State) {
        case AdShowResult::ResultState::Failed:
            ShowErrorDialog("ui.common.error.ad");
            break;
        case AdShowResult::ResultState::Success:
            _energyManager->RestoreEnergy(_energyManager->EnergyPerGame());
            HideThis();
            break;
        case AdShowResult::ResultState::Skipped:
            HideThis();
            break;
    }
    SetRestoreButtonsInteractable(true);
}

// Reached when showing the ad throws, as opposed to a result that says it failed. The player sees
// the same dialog, while the error's text goes to the analytics and the log.
void LifeStorageWindow::OnAdFailed(const std::exception& error) {
    _gameAnalyticsGroup->AdException(EAdPlacement::LifesForAd, 0, error.what());
    Log::TraceErrorFormat(GameLogTag::UI, "LifeStorageWindow: Exception while showing ads: {0}", error.what());
    ShowErrorDialog("ui.common.error.ad");
    SetRestoreButtonsInteractable(true);
}

void LifeStorageWindow::ShowErrorDialog(std::string_view textKey) {
    _windowManager->Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = "ui.common.error",
                                           .DescriptionText = std::string(textKey),
                                           .LocalizeText = true,
                                           .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
}

void LifeStorageWindow::OnHelpClick() {
    HideThis();
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Show<MainMenuWindow>({MainMenuWindow::WindowParams{.TabIndex = MainMenuWindow::TeamsTabIndex}});
    }
}

void LifeStorageWindow::HideThis() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Hide(*this);
    }
}

// Hiding

void LifeStorageWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _windowTabsController->SetDefaultTab();
    // A neutral state for the hidden window: with the restoring content off, OnUpdate has nothing
    // to refresh. The next OnShowBegin sets the real state through ToggleAll.
    ToggleRestoreContent(true);
    ToggleStorageContent(false);
    // Stopped before the rows are returned, so that it can't add another one to the emptied list.
    _spawnRoutine.Stop();
    DespawnAllListElements();
    ShowLoadingBar(false);
    // One event sums up the whole showing, and a showing without any taken pack sends none.
    if (_restoredCount > 0) {
        // The services count levels from 1.
        const int level = _saveManager->GetActiveStorage().GetCurrentLevel() + 1;
        _gameAnalyticsGroup->Track({storageLifeUsed, {{"count", _restoredCount}, {"level", level}}});
        _restoredCount = 0;
    }
}

}  // namespace Game
