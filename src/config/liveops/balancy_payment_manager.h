#pragma once

#include "core/prelude.h"

namespace Game {

class BalancyManager;
class ISaveManager;
struct BalancySmartObjectsInitializedSignal;

/// Copies the player's purchase history from the save into the live-ops client's payments record, once the profile
/// is ready and after every real-money purchase.
class BalancyPaymentManager final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;
    void InitPaymentsInfo();

private:
    void OnSmartObjectsInitialized(const BalancySmartObjectsInitializedSignal& signal);

    bool _isSmartObjectsInitialized = false;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<BalancyManager> _balancyManager;
};

}  // namespace Game
