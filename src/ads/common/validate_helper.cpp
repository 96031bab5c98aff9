/*
 * Logs a missing reference and hands the caller's flag back unchanged.
 */
#include "ads/common/validate_helper.h"

#include <string>

#include "ads/common/ad_common_settings.h"

namespace Torvane {

// Each call reports one reference; a caller that joins calls with `&&` stops at the first missing
// one and leaves the rest unlogged.
bool ValidateHelper::ValidateReference(std::string_view context, const AdCommonSettings& commonSettings, bool isSet,
                                       std::string_view referenceName) {
    if (!isSet) {
        commonSettings.LogFormat(LogType::Error,
                                 "Torvane.ValidateHelper.ValidateReference: context = '{0}', no reference provided for "
                                 "'{1}'",
                                 {std::string(context), std::string(referenceName)});
    }
    return isSet;
}

}  // namespace Torvane
