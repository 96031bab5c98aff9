/*
 * Suspends the calling routine until the bundles are ready or the deadline has passed, and then
 * for as long as the consent step takes, which has no time limit here.
 */
#include "level/states/entities/content_wait.h"

#include "content/bundles/bundle_provider.h"
#include "content/consent/privacy_policy_manager.h"
#include "core/logging/log.h"
#include "engine/async/routine.h"
#include "engine/runtime/time.h"

namespace Game {

Routine WaitForContentAndConsent(const IBundleProvider* bundles, PrivacyPolicyManager* privacyPolicy) {
    if (bundles != nullptr) {
        const double deadline = Time::Unscaled() + ContentLoadingTimeout;
        co_await Until{[bundles, deadline] { return bundles->IsReady() || Time::Unscaled() >= deadline; }};
        // Either condition may have ended the wait, so readiness is asked again to tell a finished
        // load from a timeout.
        Log::Trace(GameLogTag::RemoteContent, bundles->IsReady() ? "Complete load" : "Load timeout");
    }
    if (privacyPolicy != nullptr) {
        co_await privacyPolicy->HandlePrivacyPolicyAcceptance();
    }
}

}  // namespace Game
