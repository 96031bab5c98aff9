/*
 * Hands each text member of `UrlSettings` to a `Fields` object under the member's own name; a new
 * member needs its own line here to be described.
 */
#include "core/context/url_settings.h"

#include "engine/data/fields.h"

namespace Game {

void UrlSettings::Describe(Fields& fields) {
    fields("UrlGcdnPackServer", UrlGcdnPackServer);
    fields("UrlPrivacy", UrlPrivacy);
    fields("UrlReportServer", UrlReportServer);
    fields("FacebookSocialUrl", FacebookSocialUrl);
    fields("InstagramSocialUrl", InstagramSocialUrl);
    fields("TwitterSocialUrl", TwitterSocialUrl);
    fields("S3PlatformDirectory", S3PlatformDirectory);
    fields("StoreDetailsUrl", StoreDetailsUrl);
    fields("StorePackageId", StorePackageId);
}

}  // namespace Game
