/*
 * Switches its scene object on or off from two inputs, the access type and the infinite window.
 * Both signal handlers end in `Apply`, which recomputes the whole answer instead of toggling it.
 */
#include "meta/lives/energy_component.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "meta/access/game_access_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_signals.h"

namespace Game {

void EnergyComponent::Construct() {
    _signalBus->Subscribe(this, &EnergyComponent::OnGameAccessTypeChanged);
    _signalBus->Subscribe(this, &EnergyComponent::OnEnergyCountChanged);
    // The signal brings later changes only, so the type already in force is read once here.
    _current = _gameAccessManager->GetCurrentGameAccess();
    Apply();
}

void EnergyComponent::OnGameAccessTypeChanged(const GameAccessTypeChangedSignal& signal) {
    _current = signal.NewType;
    Apply();
}

void EnergyComponent::OnEnergyCountChanged(const EnergyCountChangedSignal& /*signal*/) {
    Apply();
}

void EnergyComponent::Apply() {
    Object().SetActive(_current == EGameAccessType::Energy && !_energyManager->IsInfinity());
}

const ComponentType<EnergyComponent> energyComponentType;

}  // namespace Game
