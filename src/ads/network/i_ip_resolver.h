#pragma once

#include <functional>
#include <string>

#include "engine/base/owner.h"

namespace Torvane {

/// Told every public address that the resolver finds.
using IpResolvedCallback = std::function<void(const std::string& ip)>;

/// The device's public address, as the host may supply it in place of the network's own lookup.
class IIpResolver {
public:
    virtual ~IIpResolver() = default;

    /// Empty while none is known.
    virtual std::string IP() const = 0;
    /// The callback ends with its owner, or at `UnsubscribeOnIpResolved`.
    virtual void SubscribeOnIpResolved(const Engine::Owner* owner, IpResolvedCallback callback) = 0;
    virtual void UnsubscribeOnIpResolved(const Engine::Owner* owner) = 0;
};

}  // namespace Torvane
