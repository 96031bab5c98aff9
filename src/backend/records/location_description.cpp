/*
 * Lists the location's fields by key, writes a short text form, and supplies the country used
 * until another is set.
 */
#include "backend/records/location_description.h"

#include "analytics/country_tier.h"
#include "core/platform/country_helper.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"

namespace Game {

void LocationDescription::Describe(Fields& fields) {
    fields("country", country);
    fields("region", region);
    fields("city", city);
    fields("time_zone", time_zone);
    fields("revenue", revenue);
    fields("tier", tier);
}

std::string LocationDescription::ToString() const {
    // City and time zone are left out. The cast makes the tier print by its enum name, so 3 shows
    // as Tier3.
    return "Country: " + country + ",\nRegion: " + region + ",\nRevenue: " + Format("{0:F2}", revenue) + ",\n" +
           Format("Tier: {0}", static_cast<ECountryTier>(tier));
}

std::string LocationDescription::DefaultCountry() {
    return CountryHelper::GetCountryCode();
}

}  // namespace Game
