#pragma once

#include <optional>
#include <string_view>

#include "ads/network/epom/epom_response.h"

namespace Torvane {

class AdCommonSettings;

/// Reads the native-ads service's JSON answer. Members match their names in any letter case; unknown members are
/// skipped; a value of the wrong type makes the whole body unreadable.
class EpomResponseSerializer {
public:
    explicit EpomResponseSerializer(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {}

    /// Nothing for a body that does not read, which is logged.
    std::optional<Epom::EpomResponse> TryDeserialize(std::string_view json) const;

private:
    const AdCommonSettings& _commonSettings;
};

}  // namespace Torvane
