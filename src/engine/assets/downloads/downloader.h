#pragma once

#include <map>

#include "engine/assets/downloads/bundles.h"
#include "engine/net/http.h"
#include "engine/runtime/runtime.h"

namespace Engine {

/// One bundle on its way, shared by every download that wants it.
struct BundleTransfer {
    BundleInfo Bundle;
    /// Let go when it is done, since it holds the whole answer.
    HttpCall Call;
    Promise<> Done;
};

/// The machine behind `Bundles`.
class Downloader final : public Subsystem {
public:
    Downloader();

    Promise<> Initialize(std::string contentUrl);
    Promise<std::uint64_t> GetDownloadSize(std::vector<std::string> labels);
    /// `findLabels` may throw. `use` runs in the loading phase after the bundles have arrived.
    BundleDownload Download(std::string name, const std::function<std::vector<std::string>()>& findLabels,
                            std::function<void()> use);

    Event<std::string, std::exception_ptr> OnError;

private:
    /// Settles as `outcome` does, in the first loading phase afterwards, and announces a failure.
    Promise<> Conclude(std::string name, const Promise<>& outcome, std::function<void()> use);
    Promise<> WaitForLoadingPhase();
    void OnLoadingPhase();

    std::shared_ptr<BundleTransfer> Transfer(const BundleInfo& bundle);

    std::string _contentUrl;
    /// By file name.
    std::map<std::string, std::shared_ptr<BundleTransfer>> _transfers;
    std::vector<Promise<>> _waiting;
};

}  // namespace Engine
