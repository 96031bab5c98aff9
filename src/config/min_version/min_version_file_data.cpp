/*
 * Maps the JSON members of the minimum-version file onto its two records, the single entry and the
 * list form.
 */
#include "config/min_version/min_version_file_data.h"

#include "engine/data/fields.h"

namespace Game {

void MinVersionFileData::Describe(Fields& fields) {
    fields("min_version", min_version);
    fields("min_level", min_level);
    fields("platform", platform);
}

void MinVersionFiles::Describe(Fields& fields) {
    fields("versions", versions);
}

}  // namespace Game
