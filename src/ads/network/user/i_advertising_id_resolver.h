#pragma once

#include <functional>
#include <string>

namespace Torvane {

/// Takes the advertising id; the empty text when there is none.
using AdvertisingIdCallback = std::function<void(const std::string& advertisingId)>;

/// One platform's source of the advertising id. Each call is answered exactly once, at once or later, never with an
/// exception.
class IAdvertisingIdResolver {
public:
    virtual ~IAdvertisingIdResolver() = default;

    virtual void DetectAdvertisingId(AdvertisingIdCallback callback) = 0;
};

}  // namespace Torvane
