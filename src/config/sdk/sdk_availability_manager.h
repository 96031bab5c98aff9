#pragma once

#include "core/prelude.h"

namespace Game {

class ISaveManager;

/// Whether the backend lets the player use an outside service. The switches come with each log-in and are kept in
/// the save; a service that the backend did not mention keeps the caller's default.
class SDKAvailabilityManager final : public Service {
public:
    enum class SDKName { IronSource, GCDN, Firebase, Vungle };

    /// The first switch of that name; the save is read at every call.
    bool GetSDKAvailability(SDKName sdk, bool fallback) const;

private:
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
