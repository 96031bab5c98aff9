#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/bundle_upload/s3_store.h"

namespace Game {

/// Puts the baked content bundles into an S3-compatible object store, publicly readable, under a folder of the
/// content's version (and platform), where the game's content network serves them from.
class BundleS3Uploader {
public:
    /// The region is "eu-central-1" when none is given.
    BundleS3Uploader(std::string accessKey, std::string secretKey, std::string bucketName,
                     std::string regionEndpoint = {});

    /// Every "*.bundle" file below the folder, keyed by its path inside it after "<version>/" (or
    /// "<version>/<platform>/"). Tries five times; then throws "Can't upload bundles.".
    void UploadDirectory(const std::filesystem::path& directoryPath, std::string_view version,
                         std::string_view platform = {}, std::string_view serviceUrl = {}) const;
    /// The one file, keyed "<targetDirectory>/<platform>/<fileName>" (each part only when given). Does not retry:
    /// a failure is thrown to the caller.
    void UploadFile(std::string_view fileName, const std::filesystem::path& sourceDirectory,
                    std::string_view targetDirectory, std::string_view platform = {},
                    std::string_view serviceUrl = {}) const;
    /// Logs a failure and carries on.
    void DeleteObject(std::string_view key, std::string_view serviceUrl = {}) const;

private:
    S3Store StoreAt(std::string_view serviceUrl) const;

    std::string _bucketName;
    std::string _regionEndpoint;
    S3Credentials _credentials;
};

}  // namespace Game
