/*
 * Forwards the public functions for bundles to the Downloader and the AssetStore, and adds up the
 * progress of a download from its transfers. Work that may throw is handed over as a function, so
 * that the Downloader can turn the error into a rejection.
 */
#include "engine/assets/downloads/bundles.h"

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/downloads/downloader.h"

namespace Engine {

std::uint64_t BundleDownload::GetDownloadedBytes() const {
    std::uint64_t bytes = 0;
    for (const auto& transfer : _transfers) {
        const auto received = static_cast<std::uint64_t>(transfer->Call.GetReceivedBytes());
        // A resolved transfer counts in full, because its call has been emptied by then. With
        // bundles of 100 and 50 bytes, the first resolved and 20 bytes of the second received, the
        // sum is 120.
        bytes += transfer->Done.IsResolved() ? transfer->Bundle.Size : std::min(received, transfer->Bundle.Size);
    }
    return bytes;
}

std::uint64_t BundleDownload::GetTotalBytes() const {
    std::uint64_t bytes = 0;
    for (const auto& transfer : _transfers) {
        bytes += transfer->Bundle.Size;
    }
    return bytes;
}

float BundleDownload::GetProgress() const {
    const auto total = static_cast<float>(GetTotalBytes());
    // When nothing has to be fetched the total is 0; the lower bound of 1 avoids a division by
    // zero, and the progress goes from 0 to 1 once the promise is done.
    return IsDone() ? 1 : static_cast<float>(GetDownloadedBytes()) / std::max(total, 1.0f);
}

const Owner* Detail::GetDownloadOwner() {
    return &Runtime::Get<Downloader>();
}

Promise<> Bundles::Initialize(std::string contentUrl) {
    return Runtime::Get<Downloader>().Initialize(std::move(contentUrl));
}

Event<std::string, std::exception_ptr>& Bundles::OnError() {
    return Runtime::Get<Downloader>().OnError;
}

const Catalog& Bundles::GetCatalog() {
    return Runtime::Get<AssetStore>().GetCatalog();
}

const std::filesystem::path& Bundles::GetShippedFolder() {
    return Runtime::Get<AssetStore>().GetShippedFolder();
}

Promise<std::uint64_t> Bundles::GetDownloadSize(std::vector<std::string> labels) {
    return Runtime::Get<Downloader>().GetDownloadSize(std::move(labels));
}

BundleDownload Bundles::Download(std::vector<std::string> labels) {
    const std::string name = fmt::format("Download {}", fmt::join(labels, " "));
    return Runtime::Get<Downloader>().Download(name, [&] { return labels; }, [] {});
}

BundleDownload Bundles::Fetch(TypeId type, std::string_view key, std::function<void()> use) {
    // Called only inside the download's first step, so an unknown key rejects the download instead
    // of throwing out of Fetch.
    const auto findLabel = [&] { return std::vector{GetCatalog().RequireAsset(type->Name, key).Label}; };
    return Runtime::Get<Downloader>().Download(fmt::format("Load {} {}", type->Name, key), findLabel, std::move(use));
}

}  // namespace Engine
