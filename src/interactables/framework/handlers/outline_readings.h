#pragma once

#include "level/vocabulary/level_enums.h"

namespace Game {

class IBalanceSettingsProvider;
class IFXOutlineManager;
class IOutlineProvider;
class ITaskManager;
class IWorkerManager;

// What both families of outline handlers read of their object and of the level in the same way.

/// The kind of worker that the object's current balance asks for; `Worker` without a balance.
EWorkerType GetOutlineWorkerType(const IBalanceSettingsProvider& balance);
/// How many workers it asks for; 1 without a balance.
int GetOutlineWorkerCount(const IBalanceSettingsProvider& balance);
/// Queued taps wait for busy workers of the kinds that the queue lets queue, so for those it is enough that the
/// workers exist; any other kind needs them free.
bool AreOutlineWorkersAvailable(const ITaskManager& tasks, const IWorkerManager& workers, EWorkerType type, int count);
/// Shows the outline green or red, or hides it; nothing without an outline pool.
void ShowOutline(IFXOutlineManager* pool, IOutlineProvider& provider, bool isShown, bool isGreen);

}  // namespace Game
