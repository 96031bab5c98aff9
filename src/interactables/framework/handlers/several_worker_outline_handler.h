#pragma once

#include "interactables/framework/handlers/outline_handler.h"

namespace Game {

class IWorkerHandlerProvider;
struct StopBonusSignal;

/// The outline of an object that takes its workers one at a time: shown while it has room for another, green once
/// one is on its way or the stock covers it. Its task and the dark do not hide it.
class SeveralWorkerOutlineHandler final : public OutlineHandler {
public:
    void Initialize() override;

protected:
    void CheckOutline() override;
    void CheckWorkerAvailable(EWorkerType type) override;

private:
    void OnStopBonus(const StopBonusSignal& signal);

    Inject<IWorkerHandlerProvider> _workerHandlerProvider;
};

}  // namespace Game
