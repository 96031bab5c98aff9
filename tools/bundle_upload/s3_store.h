#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bundle_upload/s3_signature.h"

namespace Game {

/// A bucket and how to reach it.
struct S3Address {
    std::string BucketName;
    std::string Region = "eu-central-1";
    /// An S3-compatible endpoint such as "http://127.0.0.1:9000", addressed path-style; empty for the region's own
    /// endpoint, where the bucket is part of the host name.
    std::string ServiceUrl;
};

/// One object to put: its key and the file it holds.
struct S3Upload {
    std::string Key;
    std::filesystem::path File;
};

/// What the store or the connection answered instead of success.
struct S3Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Signed requests to an S3-compatible object store. Only http and https are spoken, and redirects are not followed.
class S3Store {
public:
    S3Store(S3Address address, S3Credentials credentials);

    /// Puts the files, publicly readable, at most `concurrency` at a time. Throws the first failure once every
    /// transfer has ended.
    void PutObjects(const std::vector<S3Upload>& uploads, int concurrency) const;
    /// Succeeds also when there is no such object, as the store answers.
    void DeleteObject(std::string_view key) const;

    const S3Address& Address() const { return _address; }

private:
    S3Address _address;
    S3Credentials _credentials;
};

}  // namespace Game
