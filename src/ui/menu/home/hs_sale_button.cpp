/*
 * A spawn binds the button to a sale, fixes the sale's start and end, and may start a routine that
 * opens the sale by itself once the menu is free. The frame update then only redraws the
 * countdown. Taps and the routine both open the window through TryOpenWindow. The sale object is
 * shared, so dates and flags written here are seen by its other holders too.
 */
#include "ui/menu/home/hs_sale_button.h"

#include "analytics/game_analytics.h"
#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "level/states/game_manager.h"
#include "level/states/game_state.h"
#include "shop/sales/sale_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/sale/sale_custom_window.h"
#include "ui/menu/sale/sale_window.h"
#include "ui/menu/tutorial/menu_attention.h"

namespace Game {

const ComponentType<HSSaleButton> hsSaleButtonType;

void HSSaleButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("TimerText", _timerText);
}

const std::string& HSSaleButton::SaleName() const {
    // The method returns a reference, so the empty name needs an object that outlives the call.
    static const std::string none;
    return _currentSale ? _currentSale->Name : none;
}

// The network clock is used when there is one; otherwise the device's UTC time stands in.
DateTime HSSaleButton::Now() const {
    if (NetworkTimeManager* clock = _networkTimeManager.Get()) {
        return clock->GetUTCDateTimeWithTimeZone();
    }
    return Time::UtcNow();
}

void HSSaleButton::Reinitialize(std::shared_ptr<SaleV2> sale, SceneObject* parent) {
    Log::Trace(GameLogTag::UI, "SaleButton: Reinitialize");
    Log::TraceFormat(GameLogTag::UI, "SaleButton: {0}", sale ? sale->Name : std::string("null"));
    Object().SetParent(parent, KeepPlace::Local);
    // The old wait ends before the sale is swapped, or its routine would go on with the new sale.
    _openWhenFree.Stop();
    _currentSale = std::move(sale);
    // A sale without an active product keeps its dates below but leaves the button hidden.
    const bool isOffered = _currentSale && _saleManager->GetActiveProduct() != nullptr;
    if (_currentSale) {
        // The minimum date marks a sale not yet triggered. An existing date is kept, so a rebuilt
        // button continues the same countdown: a two-hour sale triggered at 10:00 ends at 12:00
        // even if the button spawns at 11:00.
        if (_currentSale->TriggerDate == DateTime::Min()) {
            _currentSale->TriggerDate = Now();
        }
        _currentSale->StartDate = _currentSale->TriggerDate;
        _finishTime = _currentSale->StartDate + _currentSale->Duration;
        _isTimerTicking = true;
        // The text of an endless sale is set once here, because OnUpdate leaves such sales alone.
        if (_currentSale->IsInfiniteSale) {
            _timerText->SetText(std::string(InfiniteTimer));
        }
    }
    Object().SetActive(isOffered);
    if (!isOffered) {
        return;
    }
    // At the first menu after the start only a sale for the launch opens; after any other state every new one does.
    const bool fromAnotherState = _gameManager->GetPreviousState() != GameState::Empty;
    // IsFirstShow turns true once the sale has opened by itself, so its negation here means that
    // this has not happened yet.
    if (!_currentSale->IsFirstShow && (fromAnotherState || _currentSale->Placement == SaleV2::EPlacement::Launch)) {
        _openWhenFree = _asyncManager->StartRoutine(OpenFirstTimeWhenFree().EndsWith(this));
    }
}

Routine HSSaleButton::OpenFirstTimeWhenFree() {
    co_await _menuAttention->WaitUntilFree();
    // Shown only now: a scroll rebuilt while the sale waited, or a menu left, offers it again.
    _currentSale->IsFirstShow = true;
    _currentSale->LastShowTime = Now();
    // The mark is saved before the window opens, so a sale already offered is not offered by
    // itself again.
    _saleManager->SaveSales();
    TryOpenWindow();
}

void HSSaleButton::OnUpdate() {
    if (!_currentSale || !_isTimerTicking || _currentSale->IsInfiniteSale) {
        return;
    }
    const DateTime now = Now();
    if (now < _finishTime) {
        _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, _finishTime - now));
    } else {
        // The sale service ends it at its next check, which rebuilds the scroll.
        _isTimerTicking = false;
    }
}

void HSSaleButton::Despawned() {
    // The routine must stop before the sale is dropped, since it uses _currentSale unchecked after
    // its wait.
    _openWhenFree.Stop();
    _currentSale = nullptr;
    Object().SetActive(false);
    _isTimerTicking = false;
}

void HSSaleButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    Log::Trace(GameLogTag::UI, "SaleButton: OnButtonClick");
    TryOpenWindow();
    AnalyticsOnClick();
}

void HSSaleButton::TryOpenWindow() {
    Log::Trace(GameLogTag::UI, "SaleButton: TryOpenWindow");
    if (_currentSale) {
        OpenWindow();
    }
}

void HSSaleButton::OpenWindow() {
    const Sale* product = _saleManager->GetActiveProduct();
    _gameAnalyticsGroup->SaleEnabled(_currentSale->Name, product ? product->Id : std::string());
    // The window needs an initialized product, while the event above is sent in either case, with
    // an empty id when there is no product.
    if (product && product->IsInitialized) {
        const SaleWindowParam param{
            .Sale = _currentSale, .Product = *product, .IsMomentary = _currentSale->IsMomentary()};
        if (_currentSale->IsCustomSale) {
            Log::Trace(GameLogTag::UI, "SaleButton: Try Open SaleCustomWindow");
            _menuWindowManager->Show<SaleCustomWindow>({param});
        } else {
            Log::Trace(GameLogTag::UI, "SaleButton: Try Open SaleWindow");
            _menuWindowManager->Show<SaleWindow>({param});
        }
    }
    _currentSale->LastShowTime = Now();
}

void HSSaleButton::AnalyticsOnClick() {
    if (!_currentSale) {
        return;
    }
    std::string ids;
    for (const Sale& product : _currentSale->Products) {
        // The comma goes before every id but the first: products "a" and "b" give "a,b".
        ids += (ids.empty() ? "" : ",") + product.Id;
    }
    _gameAnalyticsGroup->SaleChestClick(_currentSale->Name, ids);
}

}  // namespace Game
