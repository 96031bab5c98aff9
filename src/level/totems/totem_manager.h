#pragma once

#include <map>

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class IWorkerManager;
class InteractionBarManager;
struct TotemEffectStartedSignal;

/// Keeps one running total a kind of totem, from 1, and hands it to the workers of the main sub-level as their
/// "totem" speed factor: walking for `Speed` totems, working for `Interact` ones. A later totem replaces the factor
/// with the new total. Workers that come later, or stand on another sub-level, get none. The interaction bars are told
/// the total of the `Interact` totems.
class TotemManager final : public Service, public IDisposable {
public:
    float GetTotal(ETotemType type) const { return _dictionaryTotemValues.at(type); }

    void Dispose() override;

private:
    void Construct() override;
    void OnTotemEffectStarted(const TotemEffectStartedSignal& signal);
    void ApplyToWorkers(ETotemType type, float total) const;

    std::map<ETotemType, float> _dictionaryTotemValues{{ETotemType::Speed, 1.0f}, {ETotemType::Interact, 1.0f}};

    Inject<SignalBus> _signalBus;
    Inject<IWorkerManager> _workerManager;
    InjectOptional<InteractionBarManager> _interactionBarManager;
};

}  // namespace Game
