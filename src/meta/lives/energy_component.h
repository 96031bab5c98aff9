#pragma once

#include "core/prelude.h"
#include "meta/access/game_access_type.h"

namespace Game {

class EnergyManager;
class GameAccessManager;
struct EnergyCountChangedSignal;

/// Shows its object, a lives display, only while levels cost lives: with the `Energy` access type and no infinite
/// window.
class EnergyComponent final : public Component {
public:
    void Construct() override;

private:
    void OnGameAccessTypeChanged(const GameAccessTypeChangedSignal& signal);
    void OnEnergyCountChanged(const EnergyCountChangedSignal& signal);
    void Apply();

    EGameAccessType _current = EGameAccessType::Energy;

    Inject<SignalBus> _signalBus;
    Inject<GameAccessManager> _gameAccessManager;
    Inject<EnergyManager> _energyManager;
};

}  // namespace Game
