#pragma once

#include <memory>

#include "ads/common/i_ad_unit_handler.h"
#include "ads/module/i_internal_ad_system.h"

namespace Torvane {

class AdCommonSettings;

/// What the module's two ad-unit handlers share while the ad window shows one of its own ads: the ad's link and its
/// click count, no loading delay, and the background sound that comes back when the window lets go.
class BaseAdUnitHandler : public IAdUnitHandler, public std::enable_shared_from_this<BaseAdUnitHandler> {
public:
    float GetLoadingDelay(const AdUnit& adUnit) override;
    void OpenAdUrl(const AdUnit& adUnit) override;
    void Release() override;

protected:
    /// `releaseLogText` names the concrete handler in the log.
    BaseAdUnitHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                      std::shared_ptr<const IAdUnitState> unitState, ShowContext show, const char* releaseLogText);

    int ClickCount() const { return _clickCount; }

    IInternalAdSystem& Facade;
    const std::shared_ptr<const IAdUnitState> UnitState;
    const ShowContext Show;

private:
    const AdCommonSettings& _commonSettings;
    const char* _releaseLogText;
    int _clickCount = 0;
};

}  // namespace Torvane
