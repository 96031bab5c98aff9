#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class AsyncManager;
class SDKAvailabilityManager;

/// Starts the downloadable content once a run, and announces the end of that start-up as a promise on which every
/// reader of downloadable content waits. It also brings the content's own failure reports into the game's log.
class AddressableManager final : public Service, public IInitializable, public IDisposable {
public:
    /// The network that serves the packs.
    enum class CdnType { Amazon, GCDN };

    /// Resolves once the catalog has been asked for, whether or not it came: a request that needs the network then
    /// fails on its own. It never rejects. A continuation attached afterwards runs at once.
    const Promise<>& GetAddressables() const { return _promiseApi; }
    CdnType CDN() const { return CdnType::GCDN; }

    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    Routine StartUp();
    void OnContentError(const std::string& operation, const std::exception_ptr& error);

    Promise<> _promiseApi;

    Inject<AsyncManager> _asyncManager;
    /// Bound with the backend; a bench without it only misses the trace.
    InjectOptional<SDKAvailabilityManager> _sdkAvailabilityManager;
};

}  // namespace Game
