#include "backend/adapters/backend_call.h"

#include "backend/adapters/brain_cloud_failure_exception.h"

namespace Game {

Services::BackendCallbacks BackendCall::Settle(const Promise<std::string>& reply) {
    return {&Steps(), [reply](const std::string& text) { reply.Resolve(text); },
            [reply](const Services::BackendFailure& failure) {
                reply.Reject(BrainCloudFailureException(failure.ReasonCode, failure.Error, failure.Status));
            }};
}

Owner& BackendCall::Steps() {
    // Never destroyed, so that no step is cut short while the program ends.
    static Owner* const steps = new Owner();
    return *steps;
}

}  // namespace Game
