/*
 * These tests turn a purchase into JSON text and back. The records list their members in Describe,
 * which serves both writing and reading, and the purchase holds an enum, an optional value and a
 * pointer to a polymorphic payment. Between them the tests cover null and escape settings, the
 * type member under two names, and filling an existing object.
 */
#include "core/serialization/game_json_serializer.h"

#include <memory>

#include <gmock/gmock.h>

#include "engine/data/record_type.h"

namespace Game {
namespace {

enum class Store { Google, Steam };

struct Payment {
    // A payment is owned through a pointer to this base, so the destructor has to be virtual.
    virtual ~Payment() = default;

    std::string Note;

    virtual void Describe(Engine::Fields& fields) { fields("Note", Note); }
};

struct CardPayment final : Payment {
    int Digits = 0;

    void Describe(Engine::Fields& fields) override {
        // The base members are described first; without this call a card payment would lose its
        // note.
        Payment::Describe(fields);
        fields("Digits", Digits);
    }
};

// Registers the derived type under its base, so that a payment pointer can be written with the
// name "CardPayment" and read back as that type.
const Engine::RecordType<CardPayment, Payment> cardPaymentType;

struct Purchase {
    std::string Id;
    Store Shop = Store::Google;
    std::optional<int> Coupon;
    std::unique_ptr<Payment> Paid;

    void Describe(Engine::Fields& fields) {
        fields("Id", Id);
        fields("Shop", Shop);
        fields("Coupon", Coupon);
        fields("Paid", Paid);
    }
};

TEST(GameJsonSerializerTest, WritesOnOneLineWithoutNullsAndWithNamesAndEscapes) {
    const GameJsonSerializer serializer;
    const Purchase purchase{.Id = "<a&b>", .Shop = Store::Steam};
    EXPECT_EQ(serializer.ToJson(purchase), R"({"Id":"\u003ca\u0026b\u003e","Shop":"Steam"})");

    const GameJsonSerializer plain({.WritesNulls = true, .IsHtmlSafe = false});
    EXPECT_EQ(plain.ToJson(purchase), R"({"Id":"<a&b>","Shop":"Steam","Coupon":null,"Paid":null})");
}

TEST(GameJsonSerializerTest, TheTypeMemberCanTravelUnderAnotherName) {
    const GameJsonSerializer serializer;
    Purchase purchase{.Id = "p1"};
    auto card = std::make_unique<CardPayment>();
    card->Digits = 4;
    purchase.Paid = std::move(card);

    const std::string swapped = serializer.ToJson(purchase, true);
    EXPECT_THAT(swapped, testing::HasSubstr(R"("__type":"CardPayment")"));
    EXPECT_THAT(serializer.ToJson(purchase), testing::HasSubstr(R"("$type":"CardPayment")"));

    const auto read = serializer.ToObject<Purchase>(swapped, true);
    // The cast succeeds only if the type member was understood, since a plain Payment would give
    // null here.
    const auto* paid = dynamic_cast<const CardPayment*>(read.Paid.get());
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->Digits, 4);
    EXPECT_EQ(serializer.ToObject<Purchase>(swapped).Paid->Note, "");  // without the flag the member is unknown
    // Only a whole quoted string is replaced, so "$types" stays as it is. Position does not
    // matter: array items are changed here, not just member names.
    EXPECT_EQ(GameJsonSerializer::ReplaceQuoted(R"(["$type","$types","$type"])", "$type", "__type"),
              R"(["__type","$types","__type"])");
}

TEST(GameJsonSerializerTest, PopulateKeepsWhatTheTextLeavesOut) {
    const GameJsonSerializer serializer;
    Purchase purchase{.Id = "p1", .Coupon = 5};
    serializer.Populate(purchase, R"({"Shop":"Steam"})");
    EXPECT_EQ(purchase.Id, "p1");
    EXPECT_EQ(purchase.Shop, Store::Steam);
    // Members absent from the text keep their values: only Shop changes, while Id and Coupon stay.
    EXPECT_EQ(purchase.Coupon, 5);

    EXPECT_THROW(serializer.ToObject<Purchase>("{"), Engine::JsonError);
    // The text itself is valid JSON here, but "Amazon" is no name of the enum, so the error comes
    // from the field and not from the parser.
    EXPECT_THROW(serializer.ToObject<Purchase>(R"({"Shop":"Amazon"})"), Engine::FieldError);
}

}  // namespace
}  // namespace Game
