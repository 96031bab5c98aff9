/*
 * Ties each member of the back-end choice to a field of the same name, such as `UseAdNetwork`.
 */
#include "ads/mediation/ad_system_mediation_info.h"

#include "engine/data/fields.h"

namespace Game {

void AdSystemMediationInfo::Describe(Fields& fields) {
    fields("IsRequireMultiMediation", IsRequireMultiMediation);
    fields("Platform", Platform);
    fields("Type", Type);
    fields("UseAdNetwork", UseAdNetwork);
    fields("UseBidExchange", UseBidExchange);
}

}  // namespace Game
