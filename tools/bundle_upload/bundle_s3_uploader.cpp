/*
 * Uploads bundles to an S3-compatible store and deletes objects there, building the keys from
 * version or folder, platform and file path. Each call makes its own store object through StoreAt,
 * so the service URL may differ from call to call while bucket, region and credentials stay fixed.
 * Failures are handled in three ways: a folder is retried, a single file throws at once, and a
 * deletion only logs.
 */
#include "tools/bundle_upload/bundle_s3_uploader.h"

#include <stdexcept>

#include "engine/base/console.h"
#include "engine/data/format.h"

namespace Game {
namespace {

constexpr int Attempts = 5;
constexpr int ConcurrentRequests = 5;

// The result is empty or ends in a slash, so a file name can be appended directly: "1.0" and
// "Android" give "1.0/Android/", "1.0" alone gives "1.0/".
std::string KeyPrefix(std::string_view directory, std::string_view platform) {
    std::string prefix;
    if (!directory.empty() || !platform.empty()) {
        prefix = std::string(directory) + "/";
    }
    if (!platform.empty()) {
        prefix += std::string(platform) + "/";
    }
    return prefix;
}

/// Every "*.bundle" file below the folder, keyed by the prefix and its path inside the folder.
std::vector<S3Upload> BundlesBelow(const std::filesystem::path& directoryPath, const std::string& prefix) {
    std::vector<S3Upload> uploads;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directoryPath)) {
        if (entry.is_regular_file() && entry.path().extension() == ".bundle") {
            // generic_string puts forward slashes into the key on Windows too. With the prefix
            // "1.0/", "out/a/b.bundle" below "out" becomes "1.0/a/b.bundle".
            uploads.push_back({prefix + entry.path().lexically_relative(directoryPath).generic_string(), entry.path()});
        }
    }
    return uploads;
}

}  // namespace

BundleS3Uploader::BundleS3Uploader(std::string accessKey, std::string secretKey, std::string bucketName,
                                   std::string regionEndpoint)
    : _bucketName(std::move(bucketName)),
      _regionEndpoint(regionEndpoint.empty() ? "eu-central-1" : std::move(regionEndpoint)),
      _credentials{std::move(accessKey), std::move(secretKey)} {}

void BundleS3Uploader::UploadDirectory(const std::filesystem::path& directoryPath, std::string_view version,
                                       std::string_view platform, std::string_view serviceUrl) const {
    const std::string prefix = std::string(version) + "/" + (platform.empty() ? "" : std::string(platform) + "/");
    const S3Store store = StoreAt(serviceUrl);
    // Every attempt lists the folder again and sends all of its bundles, with no pause in between.
    // A folder that does not exist also fails here and uses up all attempts; the cause is then
    // only in the log, as the final exception is a general one.
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        Engine::Console::Info(Engine::Format("Upload {0} into {1} using {2} #{3}", directoryPath.string(), prefix,
                                             _regionEndpoint, attempt));
        try {
            store.DeleteObject(prefix);
            store.PutObjects(BundlesBelow(directoryPath, prefix), ConcurrentRequests);
            return;
        } catch (const std::exception& error) {
            Engine::Console::Info(Engine::Format("Try {0} failed with error: {1}", attempt, error.what()));
        }
    }
    throw std::runtime_error("Can't upload bundles.");
}

void BundleS3Uploader::UploadFile(std::string_view fileName, const std::filesystem::path& sourceDirectory,
                                  std::string_view targetDirectory, std::string_view platform,
                                  std::string_view serviceUrl) const {
    const std::string key = KeyPrefix(targetDirectory, platform) + std::string(fileName);
    Engine::Console::Info("Upload " + std::string(fileName) + " from " + sourceDirectory.string() + " into " +
                          KeyPrefix(targetDirectory, platform) + " using " + _regionEndpoint + " with key " + key);
    const S3Store store = StoreAt(serviceUrl);
    store.DeleteObject(key);
    store.PutObjects({{key, sourceDirectory / fileName}}, ConcurrentRequests);
}

// The store is made inside the try block too, so failing to make it is also just logged. The
// caller cannot tell success from failure.
void BundleS3Uploader::DeleteObject(std::string_view key, std::string_view serviceUrl) const {
    try {
        StoreAt(serviceUrl).DeleteObject(key);
    } catch (const std::exception& error) {
        Engine::Console::Info("Fail delete object " + std::string(key) + " on S3 with error: \"" + error.what() + "\"");
    }
}

S3Store BundleS3Uploader::StoreAt(std::string_view serviceUrl) const {
    return {{_bucketName, _regionEndpoint, std::string(serviceUrl)}, _credentials};
}

}  // namespace Game
