#pragma once

#include <functional>
#include <string>

namespace Game {

/// The device's advertising id, read from Google Play services. Failures are logged; without the services the answer
/// never comes, and when the id cannot be read it is all zeros.
class GooglePlayAdvertisingId {
public:
    static constexpr const char* ZeroId = "00000000-0000-0000-0000-000000000000";

    static void GetAdvertisingId(const std::function<void(const std::string& advertisingId)>& successCallback);
};

}  // namespace Game
