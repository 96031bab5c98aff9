/*
 * Passes the player's click and the window's release on to the ad system, and counts the clicks
 * for derived handlers to read.
 */
#include "ads/module/base_ad_unit_handler.h"

#include "ads/common/ad_common_settings.h"

namespace Torvane {

BaseAdUnitHandler::BaseAdUnitHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                                     std::shared_ptr<const IAdUnitState> unitState, ShowContext show,
                                     const char* releaseLogText)
    : Facade(adSystem),
      UnitState(std::move(unitState)),
      Show(std::move(show)),
      _commonSettings(commonSettings),
      _releaseLogText(releaseLogText) {}

float BaseAdUnitHandler::GetLoadingDelay(const AdUnit& /*adUnit*/) {
    return 0;
}

void BaseAdUnitHandler::OpenAdUrl(const AdUnit& /*adUnit*/) {
    // Uses the state given at construction, not the argument.
    Facade.ConsumeAdUnit(*UnitState);
    ++_clickCount;
}

void BaseAdUnitHandler::Release() {
    _commonSettings.Log(LogType::Log, _releaseLogText);
    Facade.ChangeBackgroundSoundMute(false);
}

}  // namespace Torvane
