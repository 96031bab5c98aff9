/*
 * Pairs each member of the consent record with its name in Fields.
 */
#include "content/consent/privacy_policy_info.h"

#include "engine/data/fields.h"

namespace Game {

void PrivacyPolicyInfo::Describe(Fields& fields) {
    fields("ETag", ETag);
    fields("hasShown", hasShown);
    fields("hasAccepted", hasAccepted);
}

}  // namespace Game
