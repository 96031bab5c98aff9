/*
 * Carries a download from its labels to a settled promise. The labels lead to the bundles that are
 * missing, each is fetched by a transfer, checked against its hash and written to the cache, and
 * Conclude holds the outcome back until a loading phase. Downloads that need the same bundle at
 * the same time share its transfer. Initialize has to come first, since it sets the address that
 * transfers use and brings in the newer catalog.
 */
#include "engine/assets/downloads/downloader.h"

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/downloads/bundle_cache.h"
#include "engine/data/files.h"

namespace Engine {
namespace {

/// Short, because the first scene waits for it.
constexpr double CatalogTimeoutSeconds = 3;
constexpr int DownloadStallSeconds = 30;

std::filesystem::path GetKeptCatalogPath() {
    return Runtime::Options().DataDirectory / Catalog::FileName;
}

// The result refers into the response and is valid only as long as that lives.
const std::string& RequireBody(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        throw BundleNetworkError(response.Error);
    }
    return response.Body;
}

void KeepOnDevice(const std::filesystem::path& path, std::string_view bytes) {
    try {
        // Changes the error's type, so that callers can tell a failed write from a failed
        // connection.
        WriteCacheFile(path, bytes);
    } catch (const FileError& error) {
        throw BundleStorageError(error.what());
    }
}

/// Downloads that were baked for another release may name components and fields that this one lacks.
void AdoptCatalog(std::string_view text) {
    AssetStore& store = Runtime::Get<AssetStore>();
    Catalog catalog = Catalog::Parse(text);
    if (!catalog.ShipsTheSameAs(store.GetCatalog())) {
        throw AssetError("The catalog belongs to another release");
    }
    // Reached only when parsing and comparison have passed, so a refused catalog leaves the old
    // one in place. Pointers into the old catalog end here.
    store.SetCatalog(std::move(catalog));
}

// A kept catalog that is damaged or belongs to another release, as after an update of the program,
// is deleted and the start goes on with the catalog in hand.
void AdoptKeptCatalog() {
    std::error_code ignored;
    try {
        if (exists(GetKeptCatalogPath(), ignored)) {
            AdoptCatalog(ReadFile(GetKeptCatalogPath()));
        }
    } catch (const std::runtime_error&) {
        remove(GetKeptCatalogPath(), ignored);
    }
}

void UpdateCatalog(const HttpResponse& response) {
    const std::string& text = RequireBody(response);
    // An unchanged catalog is neither parsed nor written again. A new one is adopted before it is
    // kept, so one that is refused never reaches the disk.
    if (text != Bundles::GetCatalog().ToString()) {
        AdoptCatalog(text);
        KeepOnDevice(GetKeptCatalogPath(), text);
    }
}

void StoreBundle(const BundleInfo& bundle, const HttpResponse& response) {
    // The check comes before the write, so a body that does not match never enters the cache.
    if (HashContent(RequireBody(response)) != bundle.Hash) {
        throw AssetError(fmt::format("The downloaded bundle \"{}\" does not match its hash", bundle.Label));
    }
    KeepOnDevice(BundleCache::GetPath(bundle.Label, bundle.Hash), response.Body);
}

std::vector<BundleInfo> FindMissingBundles(std::vector<std::string> labels) {
    AssetStore& store = Runtime::Get<AssetStore>();
    std::vector<BundleInfo> bundles = store.GetCatalog().GetNeededBundles(std::move(labels));
    // IsOnDevice opens a cached bundle and drops it if its hash is wrong, so a damaged one counts
    // as missing and is fetched again.
    std::erase_if(bundles, [&](const BundleInfo& bundle) { return store.IsOnDevice(bundle); });
    return bundles;
}

}  // namespace

Downloader::Downloader() {
    Runtime::On(FramePhase::Loading).Add(this, &Downloader::OnLoadingPhase);
}

Promise<> Downloader::Initialize(std::string contentUrl) {
    _contentUrl = std::move(contentUrl);
    AdoptKeptCatalog();
    // Turns the callback into a promise that steps can follow. It is resolved even for a failed
    // request; UpdateCatalog then throws for it.
    Promise<HttpResponse> answer;
    Http::Get(fmt::format("{}/{}", _contentUrl, Catalog::FileName), CatalogTimeoutSeconds)
        .OnDone(this, [answer](const HttpResponse& response) { answer.Resolve(response); });
    return Conclude("Initialize", answer.Then(this, &UpdateCatalog), [] {});
}

Promise<std::uint64_t> Downloader::GetDownloadSize(std::vector<std::string> labels) {
    // Starting from a resolved promise turns an exception, such as that for an unknown label, into
    // a rejection. The step refers to the argument of this call, so it relies on being run before
    // the method returns.
    const Promise<std::uint64_t> size = Promise<>::Resolved().Then(this, [&] {
        std::uint64_t bytes = 0;
        for (const BundleInfo& bundle : FindMissingBundles(labels)) {
            bytes += bundle.Size;
        }
        return bytes;
    });
    const std::string name = fmt::format("GetDownloadSize {}", fmt::join(labels, " "));
    // Conclude passes on no value, so the size is put back once the loading phase has come. After
    // a failure this step is skipped.
    return Conclude(name, size, [] {}).Then(this, [size] { return size; });
}

BundleDownload Downloader::Download(std::string name, const std::function<std::vector<std::string>()>& findLabels,
                                    std::function<void()> use) {
    BundleDownload download;
    // As in GetDownloadSize, exceptions become rejections and the step must run before this method
    // returns, since it fills the local download with its transfers. With nothing missing the list
    // stays empty.
    const Promise<> arrival = Promise<>::Resolved().Then(this, [&] {
        std::vector<Promise<>> transfers;
        for (const BundleInfo& bundle : FindMissingBundles(findLabels())) {
            transfers.push_back(download._transfers.emplace_back(Transfer(bundle))->Done);
        }
        return Promise<>::All(transfers);
    });
    download.SettleFrom(Conclude(std::move(name), arrival, std::move(use)));
    return download;
}

// The first Catch stores the error and lets the chain go on, so failures wait for the loading
// phase just as successes do. The error is then thrown again, which skips `use`. The last Catch
// also receives what `use` throws, reports it under the name and rethrows, so that the caller's
// promise is rejected too.
Promise<> Downloader::Conclude(std::string name, const Promise<>& outcome, std::function<void()> use) {
    // The steps hold the outcome's error rather than the outcome itself: a step that held it would keep it alive,
    // and it them, for ever if the run ends before it settles.
    const auto error = std::make_shared<std::exception_ptr>();
    return outcome.Catch(this, [error](const std::exception_ptr& thrown) { *error = thrown; })
        .Then([this] { return WaitForLoadingPhase(); })
        .Then([error] {
            if (*error) {
                std::rethrow_exception(*error);
            }
        })
        .Then(std::move(use))
        .Catch([this, name = std::move(name)](const std::exception_ptr& error) {
            OnError.Invoke(name, error);
            std::rethrow_exception(error);
        });
}

Promise<> Downloader::WaitForLoadingPhase() {
    Runtime::RequestFrame();
    // A load that waits only for its phase, as one of a bundle already on the device does, need not wait for the
    // display's next beat as well when the last frame showed nothing new.
    Runtime::Wake();
    return _waiting.emplace_back();
}

void Downloader::OnLoadingPhase() {
    // The list is emptied before any promise is resolved, so a step that asks to wait again joins
    // the next phase and does not change the list being walked.
    for (const Promise<>& promise : std::exchange(_waiting, {})) {
        promise.Resolve();
    }
}

std::shared_ptr<BundleTransfer> Downloader::Transfer(const BundleInfo& bundle) {
    // Holds one entry for each file name. A pending transfer is shared; a settled one is replaced,
    // so a failed bundle, or one since removed from the cache, can be fetched again.
    std::shared_ptr<BundleTransfer>& transfer = _transfers[bundle.GetFileName()];
    if (transfer && transfer->Done.IsPending()) {
        return transfer;
    }
    transfer = std::make_shared<BundleTransfer>(bundle);
    transfer->Done.IgnoreRejection();
    transfer->Call =
        Http::Send({.Url = _contentUrl + "/bundles/" + bundle.GetFileName(), .StallSeconds = DownloadStallSeconds});
    // The callback takes a plain reference, because a shared pointer would let the transfer own
    // itself through its call. The map keeps the transfer alive, as its entry is not replaced
    // while Done is pending.
    transfer->Call.OnDone(this, [this, &running = *transfer](const HttpResponse& response) {
        // StoreBundle runs in a step so that a network, hash or storage error becomes a rejection,
        // which Done then takes over for every download that waits on this transfer.
        const Promise<> stored = Promise<>::Resolved().Then(this, [&] { StoreBundle(running.Bundle, response); });
        running.Call = {};
        running.Done.SettleFrom(stored);
    });
    return transfer;
}

}  // namespace Engine
