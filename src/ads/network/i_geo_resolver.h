#pragma once

#include <string>

namespace Torvane {

/// The device's country, as the host may supply it in place of the network's own lookup.
class IGeoResolver {
public:
    virtual ~IGeoResolver() = default;

    /// The country's code, such as "US"; empty while it is not certain.
    virtual std::string CountryCode() const = 0;
};

}  // namespace Torvane
