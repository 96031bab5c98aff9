/*
 * Creation, the energy signal and the frame update all lead to the same Refresh, which rebuilds
 * the whole look from the energy manager, so no copy of the lives is kept here that could go
 * stale. A tap shows the lives window without parameters of its own.
 */
#include "ui/menu/home/hs_lifes_button.h"

#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "fx/installers/ui_display_signals.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_signals.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/lives/life_storage_window.h"

namespace Game {

const ComponentType<HSLifesButton> hsLifesButtonType;

void HSLifesButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("LifesValue", _lifesValue);
    fields("LifesTimer", _lifesTimer);
    fields("LifesAddIcon", _lifesAddIcon);
    fields("LifesFull", _lifesFull);
}

void HSLifesButton::OnCreate() {
    HomeScreenButton::OnCreate();
    // The first look is drawn here, without waiting for a signal or a frame. Refresh uses the four
    // described fields unchecked, so they must be bound by now.
    Refresh();
    _signalBus->Subscribe(this, &HSLifesButton::OnEnergyCountChanged);
    RegisterEffectTarget(UIDisplayElementType::LifeCounter);
}

void HSLifesButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<LifeStorageWindow>();
}

void HSLifesButton::OnUpdate() {
    Refresh();
}

void HSLifesButton::OnEnergyCountChanged(const EnergyCountChangedSignal& /*signal*/) {
    Refresh();
}

void HSLifesButton::Refresh() {
    const bool isInfinity = _energyManager->IsInfinity();
    // Unlimited lives win over full ones: isFull is then false whatever the manager says, which
    // keeps the timer on and the full mark off.
    const bool isFull = !isInfinity && _energyManager->IsFull();
    _lifesValue->Object().SetActive(!isInfinity);
    if (!isInfinity) {
        _lifesValue->SetText(Format("{0}", _energyManager->GetCurrentEnergy()));
    }
    _lifesFull->Object().SetActive(isFull);
    _lifesTimer->Object().SetActive(!isFull);
    _lifesAddIcon->SetActive(!isInfinity && !isFull);
    if (!isFull) {
        _lifesTimer->SetText(CountDown());
    }
}

std::string HSLifesButton::CountDown() const {
    return FormatHelper::FormatGenericCountDown(*_localizationSystem,
                                                Engine::TimeSpan::FromSeconds(_energyManager->TimeToRestore()), true);
}

}  // namespace Game
