#pragma once

#include "core/prelude.h"

namespace Game {

class IBundleProvider;
class PrivacyPolicyManager;

/// Seconds that the intro and the first menu wait for the shared content before they go on without it.
constexpr double ContentLoadingTimeout = 5;

/// Waits for the shared content, at most `ContentLoadingTimeout` seconds, and then for the player's consent to the
/// privacy policy. Both services live for the whole run; a project without one does not wait for it.
Routine WaitForContentAndConsent(const IBundleProvider* bundles, PrivacyPolicyManager* privacyPolicy);

}  // namespace Game
