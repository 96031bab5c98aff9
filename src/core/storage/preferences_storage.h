#pragma once

#include "core/storage/device_storage.h"

namespace Tvn {

/// Device storage in the engine's preferences, beside the save. Every change is on the disk when the call returns.
class PreferencesStorage final : public IDeviceStorage {
public:
    std::string GetString(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string value) override;

    bool GetBool(std::string_view key) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    void SetBool(std::string_view key, bool value) override;

    float GetFloat(std::string_view key) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
};

}  // namespace Tvn
