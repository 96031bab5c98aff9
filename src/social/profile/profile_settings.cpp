/*
 * Ties each saved profile field to its key; a renamed key would no longer match values stored
 * under the old one.
 */
#include "social/profile/profile_settings.h"

#include "engine/data/fields.h"

namespace Game {

void ProfileSettings::Describe(Fields& fields) {
    fields("Name", Name);
    fields("AvatarBase64", AvatarBase64);
    fields("IsCustomName", IsCustomName);
}

}  // namespace Game
