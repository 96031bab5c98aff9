/*
 * Checks what the wrapper hands to a phone's library: how events of players outside the first tier
 * are marked, and in which form revenue goes out. MakeWrapper builds settings whose callbacks
 * answer from a Player, puts HeardSdk in the library's place and returns the wrapper with it.
 * HeardSdk writes each call down as one line of text, so tests compare whole calls in their order.
 */
#include "services/analytics/package/amplitude_wrapper.h"

#include <gmock/gmock.h>

#include "services/analytics/package/amplitude_settings.h"
#include "services/analytics/package/mobile_amplitude_platform_wrapper.h"

namespace Tvn {
namespace {

using Engine::Json;
using testing::ElementsAre;

/// The phone's library as the mobile sender reaches it: "call name {properties}" for each call.
class HeardSdk final : public IAmplitudeSdk {
public:
    void SetLogging(bool isLogging) override { _isLogging = isLogging; }
    bool IsLogging() const override { return _isLogging; }
    void Init(const std::string& /*apiKey*/) override { Heard.push_back("init"); }
    void SetUserProperty(const std::string& propertyName, const std::string& value) override {
        Heard.push_back("property " + propertyName + "=" + value);
    }
    void SetUserProperty(const std::string& propertyName, int32_t value) override {
        Heard.push_back("property " + propertyName + "=" + std::to_string(value));
    }
    // The properties are written as JSON text, so the expected lines depend on the order of the
    // keys as well.
    void LogEvent(const std::string& eventName, const Json& parameters) override {
        Heard.push_back("event " + eventName + " " + parameters.ToString());
    }
    // The receipt, the signature and the event's properties are left out of the line.
    // std::to_string writes six decimals, so a price of 1.5 reads "1.500000".
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& /*receipt*/,
                    const std::string& /*signature*/, const std::string& revenueType,
                    const Json& /*eventProperties*/) override {
        Heard.push_back("revenue " + productId + " " + std::to_string(quantity) + " " + std::to_string(price) + " " +
                        revenueType);
    }

    std::vector<std::string> Heard;

private:
    bool _isLogging = true;
};

// The defaults are a first-tier player on Google Play; a test names only the fields in which its
// player differs.
struct Player {
    bool IsFirstTier = true;
    bool IsGooglePlay = true;
    bool UsesProperty = true;
};

/// A phone build's wrapper for the player, and what its library heard.
std::pair<std::unique_ptr<AmplitudeWrapper>, std::shared_ptr<HeardSdk>> MakeWrapper(const Player& player) {
    // The callbacks copy the player, since they are called after MakeWrapper has returned and the
    // argument is often a temporary.
    AmplitudeSettings settings(
        "key", "", [] { return std::string("en"); }, [player] { return player.IsFirstTier; }, {}, {},
        [] { return true; }, [player] { return player.IsGooglePlay; }, [] { return false; },
        [] { return std::string("1.0"); }, [] { return std::string("device"); }, player.UsesProperty,
        [] { return true; });
    auto sdk = std::make_shared<HeardSdk>();
    // Has to be set before the wrapper is built, as the wrapper is made from these settings.
    settings.MobileSdk = sdk;
    auto wrapper = std::make_unique<AmplitudeWrapper>(settings);
    // Drops what the wrapper's constructor sent, so a test sees its own calls only.
    sdk->Heard.clear();
    return {std::move(wrapper), sdk};
}

TEST(AmplitudeWrapperTest, APlayerOutsideTheFirstTierIsMarkedByAPropertyOrByTheName) {
    auto [marked, markedSdk] = MakeWrapper({.IsFirstTier = false});
    // The caller has already set the mark, and its false must survive although the player is
    // outside the tier.
    Json given = Json::Object({{"non-target", false}});
    Json none;
    marked->LogEvent("level_won", given, {});
    marked->LogEvent("level_won", none, {});
    // The caller's own map carries the mark on, to the receiver's half.
    EXPECT_EQ(none, Json::Object({{"non-target", true}}));
    EXPECT_THAT(markedSdk->Heard,
                ElementsAre(R"(event level_won {"non-target":false})", R"(event level_won {"non-target":true})"));

    auto [renamed, renamedSdk] = MakeWrapper({.IsFirstTier = false, .UsesProperty = false});
    // A name gets the prefix only if it does not hold "NT_" yet. That may be anywhere:
    // "old_NT_event" has it in the middle and stays as it is.
    for (const char* name : {"level_won", "NT_level_won", "old_NT_event"}) {
        Json properties;
        renamed->LogEvent(name, properties, {});
    }
    EXPECT_THAT(renamedSdk->Heard,
                ElementsAre("event NT_level_won {}", "event NT_level_won {}", "event old_NT_event {}"));
}

TEST(AmplitudeWrapperTest, OnPhonesStorePurchasesGoAsRevenueAndOthersAsRevenueEvents) {
    auto [store, storeSdk] = MakeWrapper({});
    store->LogRevenue("coins", 1, 1.5, "r", "s", "product", Json(), true, "");
    // The library checks a store's receipts itself: an unverified one is not sent.
    store->LogRevenue("coins", 1, 1.5, "r", "s", "product", Json(), false, "");
    EXPECT_THAT(storeSdk->Heard, ElementsAre("revenue coins 1 1.500000 product"));

    // Away from Google Play the library's own revenue call is not used. Purchases go out as plain
    // events, and the unverified ones go too, under a name that says so.
    auto [other, otherSdk] = MakeWrapper({.IsGooglePlay = false});
    // This shorter form takes no revenue type, which arrives as an empty text.
    other->LogRevenue("coins", 2, 1.5, "r", "s", true, "");
    other->LogRevenue("coins", 2, 1.5, "r", "s", "sale", Json::Object({{"name", "spring"}}), false, "");
    // The revenue is price times quantity, 1.5 x 2 = 3.0, sent as a number while the price is sent
    // as text. The caller's own properties, here the name, join the same map.
    EXPECT_THAT(
        otherSdk->Heard,
        ElementsAre(R"(event Revenue (Verified) {"$price":"1.5","$productId":"coins","$quantity":2,)"
                    R"("$revenue":3.0,"$receipt":"r","$signature":"s","$revenueType":""})",
                    R"(event Revenue (Unverified) {"$price":"1.5","$productId":"coins","$quantity":2,)"
                    R"("$revenue":3.0,"$receipt":"r","$signature":"s","$revenueType":"sale","name":"spring"})"));
}

}  // namespace
}  // namespace Tvn
