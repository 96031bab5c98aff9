/*
 * Gives the fields of the Facebook record and of its friends their names for Fields; a changed
 * string would no longer match what existing saves hold.
 */
#include "social/accounts/facebook_login_settings.h"

#include "engine/data/fields.h"

namespace Game {

void FacebookFriend::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Id", Id);
}

void FacebookLoginSettings::Describe(Fields& fields) {
    fields("Username", Username);
    fields("Id", Id);
    fields("Email", Email);
    fields("AccessToken", AccessToken);
    fields("IsFirstLogin", IsFirstLogin);
    fields("IsNameChanged", IsNameChanged);
    fields("AvatarBase64", AvatarBase64);
    fields("Friends", Friends);
}

}  // namespace Game
