/*
 * Defines the component type of PrivacyPolicyWindow, which adds no members.
 */
#include "content/consent/privacy_policy_window.h"

namespace Game {

const ComponentType<PrivacyPolicyWindow> privacyPolicyWindowType;

}  // namespace Game
