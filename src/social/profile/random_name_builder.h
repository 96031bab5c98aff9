#pragma once

#include "core/prelude.h"
#include "social/profile/random_names.h"

namespace Game {

/// Names for new players, such as "Copper Wren", in the language of the device.
class RandomNameBuilder final : public Service {
public:
    /// The tables, one for each language.
    explicit RandomNameBuilder(std::vector<Asset<RandomNames>> names) : _names(std::move(names)) {}

    /// A first name, a blank and a second name, each picked at random from the table of "ru" on a device set to
    /// Russian and of "en" otherwise.
    std::string GetName() const;

private:
    const RandomNames& TableFor(std::string_view id) const;

    std::vector<Asset<RandomNames>> _names;
};

}  // namespace Game
