/*
 * Judges whether there is a network by whether a running interface other than loopback has an
 * address. The answer lives in a runtime subsystem and is renewed on request, at most every two
 * seconds, unless a headless run or an override has fixed it.
 */
#include <array>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include "engine/device/device.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace Engine {

namespace {

constexpr double ReachabilityRefreshSeconds = 2;

struct ReachabilityState final : Subsystem {
    Reachability Value = Reachability::LocalAreaNetwork;
    // A headless run starts out fixed, so it reports LocalAreaNetwork until it is overridden.
    bool IsFixed = Runtime::Options().IsHeadless;
    double NextRefresh = 0;
};

}  // namespace

Reachability Device::GetReachability() {
    auto& state = Runtime::Get<ReachabilityState>();
    if (!state.IsFixed && Time::Unscaled() >= state.NextRefresh) {
        state.NextRefresh = Time::Unscaled() + ReachabilityRefreshSeconds;
        state.Value = GetAddresses().empty() ? Reachability::NotReachable : Reachability::LocalAreaNetwork;
    }
    return state.Value;
}

void Device::OverrideReachability(Reachability reachability) {
    auto& state = Runtime::Get<ReachabilityState>();
    // Without this the next refresh would replace the given value.
    state.IsFixed = true;
    state.Value = reachability;
}

std::vector<std::string> Device::GetAddresses() {
    if (Runtime::Options().IsHeadless) {
        return {"192.0.2.1"};
    }
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return addresses;
    }
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        std::array<char, NI_MAXHOST> text{};
        // An interface may have no address at all; the mask asks for running set and loopback
        // clear.
        const bool isUsable = entry->ifa_addr && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // Families without a numeric host form, such as link-layer entries, fail here and are left
        // out.
        if (isUsable && getnameinfo(entry->ifa_addr, sizeof(sockaddr_in6), text.data(), text.size(), nullptr, 0,
                                    NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    freeifaddrs(interfaces);
    return addresses;
}

}  // namespace Engine
