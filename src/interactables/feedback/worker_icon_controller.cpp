/*
 * Gives each entering worker an icon and keeps the row ordered by who is free. `_dictionary` pairs
 * workers with icons in display order; entries are added on entering and reordered by sorting, but
 * not removed until `Construct` clears them. The handlers set an icon's state first and sort
 * afterwards, since the sort relies on it.
 */
#include "interactables/feedback/worker_icon_controller.h"

#include <deque>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/feedback/worker_icon.h"
#include "interactables/framework/providers/worker_icon_provider.h"
#include "workers/icon_stack.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// Each worker's own face, lit and dimmed, as its look gives it; the kind's icons for one that has none.
IconStack PortraitsOf(const IWorker& worker) {
    IconStack portraits = worker.GetIconStack();
    // A worker's own face replaces both sprites, so the lit and the dimmed look then share one
    // picture.
    if (Asset<Sprite> face = worker.GetIcon()) {
        portraits.Enable = face;
        portraits.Disable = std::move(face);
    }
    return portraits;
}

}  // namespace

void WorkerIconController::Construct() {
    _dictionary.clear();
    for (WorkerIcon* icon : _workerIcons) {
        icon->Unvisible();
    }
}

void WorkerIconController::OnWorkerEnter(IWorker& worker) {
    if (WorkerIcon* icon = FindIcon(worker)) {
        // Its look may have changed since, as a super worker's does.
        icon->SetIcon(PortraitsOf(worker));
        icon->Enable();
    } else {
        // The number of entries is also the index of the next unused icon, because icons are taken
        // in order and not given back. With 2 workers known, the newcomer gets `_workerIcons[2]`,
        // however the row has been sorted.
        const auto number = static_cast<int>(_dictionary.size());
        if (static_cast<size_t>(number) >= _workerIcons.size()) {
            return;  // The home has more workers than places in the row.
        }
        icon = _workerIcons[static_cast<size_t>(number)];
        icon->SetParametrs(GetIconPosition(number), PortraitsOf(worker));
        icon->Enable();
        _dictionary.emplace_back(&worker, icon);
    }
    SortIcons();
}

void WorkerIconController::OnWorkerBusy(IWorker& worker) {
    // A worker that found no place in the row is unknown here, and its signals change nothing.
    if (WorkerIcon* icon = FindIcon(worker)) {
        icon->Disable();
        SortIcons();
    }
}

void WorkerIconController::OnWorkerFree(IWorker& worker) {
    if (WorkerIcon* icon = FindIcon(worker)) {
        icon->Enable();
        SortIcons();
    }
}

void WorkerIconController::SortIcons() {
    // For A lit, B dimmed, C lit, the steps give A, then A B, then C A B. Sorting again without a
    // state change gives A C B, so each call swaps the lit ones around.
    std::deque<std::pair<IWorker*, WorkerIcon*>> sorted;
    for (const auto& entry : _dictionary) {
        if (entry.second->State == WorkerIcon::EState::Enable) {
            sorted.push_front(entry);
        } else {
            sorted.push_back(entry);
        }
    }
    _dictionary.assign(sorted.begin(), sorted.end());
    for (size_t index = 0; index < _dictionary.size(); ++index) {
        _dictionary[index].second->SetPosition(GetIconPosition(static_cast<int>(index)));
    }
}

WorkerIcon* WorkerIconController::FindIcon(const IWorker& worker) const {
    for (const auto& [shown, icon] : _dictionary) {
        // Workers are matched by address, not by any value they hold.
        if (shown == &worker) {
            return icon;
        }
    }
    return nullptr;
}

Vector3 WorkerIconController::GetIconPosition(int number) const {
    // Without a building, `number` is ignored and the icons all sit at the controller's own
    // position.
    return _workerBuilding ? _workerBuilding->GetPositionWorkerIcon(number) : Object().GetPosition();
}

const ComponentType<WorkerIconController> workerIconControllerType;

}  // namespace Game
