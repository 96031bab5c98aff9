/*
 * Makes up a name from two random halves of one language's table. GetName chooses the table by the
 * device language, and TableFor searches the loaded tables for its id, so both "ru" and "en" have
 * to be among them.
 */
#include "social/profile/random_name_builder.h"

#include "engine/assets/record_asset.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "engine/runtime/random.h"

namespace Game {

namespace {

const std::string& PickFrom(const std::vector<std::string>& names) {
    // An empty list has no valid index, so it ends in an exception and not in an empty name.
    return names.at(Random::Range(0, static_cast<int>(names.size())));
}

}  // namespace

void RandomNames::Describe(Fields& fields) {
    fields("Id", Id);
    fields("FirstName", FirstName);
    fields("SecondName", SecondName);
}

const RecordAsset<RandomNames> randomNamesAsset("settings/names/*");

std::string RandomNameBuilder::GetName() const {
    const bool isRussian = Device::Facts().Language == SystemLanguage::Russian;
    const RandomNames& table = TableFor(isRussian ? "ru" : "en");
    return PickFrom(table.FirstName) + " " + PickFrom(table.SecondName);
}

const RandomNames& RandomNameBuilder::TableFor(std::string_view id) const {
    for (const Asset<RandomNames>& names : _names) {
        // Empty assets are skipped, and of two tables with the same id the first one wins.
        if (names && names->Id == id) {
            return *names;
        }
    }
    throw std::logic_error("RandomNameBuilder: no name table for " + std::string(id));
}

}  // namespace Game
