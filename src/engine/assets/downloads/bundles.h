#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/catalog.h"
#include "engine/async/promise.h"

namespace Engine {

struct BundleTransfer;

/// The content server could not be reached, or refused.
class BundleNetworkError : public AssetError {
public:
    using AssetError::AssetError;
};

/// A download could not be written to the cache, most likely for lack of space.
class BundleStorageError : public AssetError {
public:
    using AssetError::AssetError;
};

/// The promise of a download, with its progress. Dropping it does not stop the download.
class BundleDownload : public Promise<> {
public:
    /// These count only the bundles that were not on the device.
    std::uint64_t GetDownloadedBytes() const;
    std::uint64_t GetTotalBytes() const;
    /// From 0 to 1.
    float GetProgress() const;

private:
    friend class Downloader;

    std::vector<std::shared_ptr<const BundleTransfer>> _transfers;
};

namespace Detail {

const Owner* GetDownloadOwner();

}  // namespace Detail

/// Assets that may have to be fetched first. A label names one bundle and brings those that it needs.
///
///     co_await Bundles::Initialize("http://game.local/content");
///     _download = Bundles::Download({"levelpack2"});       // poll it, await it or chain on it
///     const Asset<AudioClip> clip = co_await Bundles::Load<AudioClip>("music/harbour");
///
/// No promise is settled inside the call that makes it; they settle in the frame's loading phase or network phase.
namespace Bundles {

/// Sets the address of the content folder and takes its catalog, if that belongs to this release of the program, so
/// that downloads can change without a new release. The last catalog taken is kept for runs without a network. When it
/// is rejected, everything goes on with the catalog in hand.
Promise<> Initialize(std::string contentUrl);

/// Hears of every operation here that fails: its name and its error.
Event<std::string, std::exception_ptr>& OnError();

const Catalog& GetCatalog();
/// The folder of the shipped bundles. Its "bundle_hashes.json" maps their labels to their hashes.
const std::filesystem::path& GetShippedFolder();

template <class T>
std::optional<AssetLocation> Locate(std::string_view key) {
    const AssetLocation* location = GetCatalog().FindAsset(TypeOf<T>()->Name, key);
    return location ? std::optional(*location) : std::nullopt;
}

/// The bytes that `Download` would have to fetch. An unknown label rejects either of them.
Promise<std::uint64_t> GetDownloadSize(std::vector<std::string> labels);
/// Fetches what is not on the device, checks its hash and puts it into the `BundleCache`.
BundleDownload Download(std::vector<std::string> labels);

/// Downloads what the asset needs and then runs `use` in the loading phase, where no game code is on the stack.
BundleDownload Fetch(TypeId type, std::string_view key, std::function<void()> use);

/// Loads an asset, downloading it first if need be.
template <class T>
Promise<Asset<T>> Load(std::string_view key) {
    const auto load = [name = std::string(key)] { return Assets::Load<T>(name); };
    return Fetch(TypeOf<T>(), key, load).Then(Detail::GetDownloadOwner(), load);
}

}  // namespace Bundles

}  // namespace Engine
