#pragma once

#include <optional>

#include "ads/common/ad_unit.h"
#include "ads/common/close_reason.h"

namespace Torvane {

/// What the owner of one show tells the full-screen ad window, and hears back from it.
class IAdUnitHandler {
public:
    virtual ~IAdUnitHandler() = default;

    /// Seconds before the close button shows; none derives it from the video's length.
    virtual std::optional<float> GetCloseAdButtonShowTimer(const AdUnit& adUnit) = 0;
    /// Seconds already spent loading, taken off a video's length.
    virtual float GetLoadingDelay(const AdUnit& adUnit) = 0;
    virtual bool IsClosableByBackButton(const AdUnit& adUnit) = 0;
    /// The player clicked the ad.
    virtual void OpenAdUrl(const AdUnit& adUnit) = 0;
    /// The show ended. The owner releases the window from inside this call, so the window must not touch itself after
    /// calling it.
    virtual void OnClose(const AdUnit& adUnit, CloseReason reason) = 0;
    /// The window is being taken down.
    virtual void Release() = 0;
};

}  // namespace Torvane
