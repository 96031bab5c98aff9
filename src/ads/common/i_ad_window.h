#pragma once

#include <functional>
#include <memory>

#include "ads/common/ad_unit.h"

namespace Torvane {

class AdCommonSettings;
class AdWindowSettings;
class IAdUnitHandler;
class LocalizationManager;
class ResolutionProvider;

/// Called with the seconds that the video took to prepare.
using VideoPreparedCallback = std::function<void(float preparationSeconds)>;

/// The full-screen ad window, as its manager and the owners of a show see it.
class IAdWindow {
public:
    virtual ~IAdWindow() = default;

    /// True when the template gives every reference the window needs; each missing one is logged.
    virtual bool Validate(const AdCommonSettings& commonSettings) = 0;
    /// Starts a show. The handler hears of its end through `OnClose`, exactly once.
    virtual void Init(const AdCommonSettings& commonSettings, const AdWindowSettings& windowSettings,
                      const ResolutionProvider& resolutionProvider, const AdUnit& adUnit,
                      std::shared_ptr<IAdUnitHandler> adUnitHandler, LocalizationManager& localizationManager,
                      VideoPreparedCallback onVideoPlayerPrepared) = 0;
    /// Shows only the loading indicator while the owner still fetches the ad.
    virtual void InitLoader(const AdCommonSettings& commonSettings, LocalizationManager& localizationManager) = 0;
    /// Hides the window, releases the handler and forgets the show.
    virtual void DeInit() = 0;
};

}  // namespace Torvane
