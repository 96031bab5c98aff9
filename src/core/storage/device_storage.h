#pragma once

#include <string>
#include <string_view>

namespace Tvn {

/// The core library's small typed store of the device's settings. A key that is absent reads as the default.
class IDeviceStorage {
public:
    virtual ~IDeviceStorage() = default;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;

    /// True when an integer other than 0 is stored.
    virtual bool GetBool(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;

    virtual float GetFloat(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Every key of the store, the save's included.
    virtual void DeleteAll() = 0;
};

}  // namespace Tvn
