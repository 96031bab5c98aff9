#pragma once

#include <functional>
#include <string>

namespace Torvane {

/// What the iOS advertising-id service answers.
struct IosAdvertisingIdAnswer {
    std::string AdvertisingId;
    bool IsTrackingEnabled = false;
    /// Empty when the service found the id.
    std::string Error;
};

/// The operating system's advertising-id services, which only the phone ports have. A failing call throws.
class INativeAdvertisingIds {
public:
    virtual ~INativeAdvertisingIds() = default;

    /// Google Play services' advertising id.
    virtual std::string GooglePlayAdvertisingId() = 0;
    /// Fire OS secure settings, such as "limit_ad_tracking"; a missing one throws.
    virtual int SecureSettingInt(const std::string& name) = 0;
    virtual std::string SecureSettingString(const std::string& name) = 0;
    /// Answers later, on the main thread.
    virtual void RequestIosAdvertisingId(std::function<void(const IosAdvertisingIdAnswer& answer)> onAnswer) = 0;
};

}  // namespace Torvane
