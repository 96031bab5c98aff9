/*
 * Names the members of the SDK switches for Fields and prints the switches as text, one line each;
 * an empty list prints as empty text.
 */
#include "config/sdk/sdk_availability_description.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"

namespace Game {

void SDKAvailabilityInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("enabled", enabled);
}

void SDKAvailabilityDescription::Describe(Fields& fields) {
    fields("SdkAvailabilities", SdkAvailabilities);
}

std::string SDKAvailabilityDescription::ToString() const {
    std::string text;
    for (const SDKAvailabilityInfo& info : SdkAvailabilities) {
        text += Format("SDK: {0} => {1}\n", info.name, info.enabled);
    }
    return text;
}

}  // namespace Game
