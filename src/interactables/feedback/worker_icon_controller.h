#pragma once

#include <utility>

#include "core/prelude.h"

namespace Game {

class IWorker;
class IWorkerIconProvider;
class WorkerIcon;

/// The row of a home's worker icons, one place per worker it has seen enter, the free ones lit and first.
class WorkerIconController final : public Component {
public:
    void OnWorkerEnter(IWorker& worker);
    void OnWorkerBusy(IWorker& worker);
    void OnWorkerFree(IWorker& worker);

    /// The workers and their places in the order shown.
    const std::vector<std::pair<IWorker*, WorkerIcon*>>& GetShown() const { return _dictionary; }

protected:
    void Construct() override;

private:
    /// Lit places go to the front, in the reverse of their order so far; dimmed ones keep theirs, behind.
    void SortIcons();
    WorkerIcon* FindIcon(const IWorker& worker) const;
    Vector3 GetIconPosition(int number) const;

    InjectAll<WorkerIcon> _workerIcons{"WorkerIcons"};
    InjectOptional<IWorkerIconProvider> _workerBuilding;
    Inject<SignalBus> _signalBus;
    std::vector<std::pair<IWorker*, WorkerIcon*>> _dictionary;
};

}  // namespace Game
