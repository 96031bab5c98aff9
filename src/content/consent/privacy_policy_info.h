#pragma once

#include "core/prelude.h"

namespace Game {

/// What the player agreed to: the policy document by its entity tag, and whether the consent was asked and given.
struct PrivacyPolicyInfo {
    std::string ETag;  ///< As the server sent it, quotes and all.
    bool hasShown = false;
    bool hasAccepted = false;

    void Describe(Fields& fields);
};

}  // namespace Game
