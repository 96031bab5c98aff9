/*
 * Checks how enums and described records are turned into JSON and back. A record lists its members
 * in Describe, and that one method serves both reading and writing. Ledger combines the supported
 * kinds of members, from plain numbers to containers and polymorphic pointers. Strict reading
 * throws a FieldError with the path of the fault, while lenient reading collects problems in a
 * FieldContext and goes on.
 */
#include "engine/data/fields.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "engine/data/ordered_map.h"
#include "engine/math/codecs.h"

namespace Engine {
namespace {

// The values are sparse on purpose, and Far is declared after Rare although it is smaller, so that
// EnumValues can be seen to sort by value. Far is found through the FarEnumValues list below;
// Rare, a power of two, needs no entry there.
enum class Ware { Unknown = -1, None, Food = 5, Wood, Ice = 700, Rare = 1 << 20, Far = 5000 };

}  // namespace

template <>
inline constexpr std::array FarEnumValues<Ware>{Ware::Far};

namespace {

struct Cost {
    enum class Side : uint8_t { Left = 1, Right = 2, Top = 128 };

    int Count = 1;
    Ware Type = Ware::None;

    // Reads the short form "2 Wood", split at the first space. Without a space, find returns npos
    // and npos + 1 wraps to 0, so both halves are the whole text, and "much" fails as a count.
    static std::optional<Cost> TryParse(std::string_view text) {
        const auto count = ParseInt(text.substr(0, text.find(' ')));
        const auto type = ParseEnum<Ware>(text.substr(text.find(' ') + 1));
        return count && type ? std::optional(Cost{*count, *type}) : std::nullopt;
    }
    void Describe(Fields& fields) {
        fields("Count", Count);
        fields("Type", Type);
    }
};

struct Deed {
    virtual ~Deed() = default;
    virtual void Describe(Fields& fields) = 0;
};

struct Pay final : Deed {
    std::vector<Cost> Costs;
    std::unique_ptr<Deed> Then;

    void Describe(Fields& fields) override {
        fields("Costs", Costs);
        fields("Then", Then);
    }
};

// Makes Pay known under its name as a kind of Deed. Deed is abstract, so a reader needs "$type" to
// choose what to create; "Ledger" is not registered for it and is refused.
const RecordType<Pay, Deed> payType;

struct Ledger {
    int64_t Id = 7;
    uint8_t Small = 0;
    float Rate = 0;
    std::optional<std::string> Note;
    OrderedMap<Ware, int> Stock;
    std::map<int, std::vector<bool>> Days;
    std::set<std::string> Tags;
    std::pair<Vector3, Color> Mark;
    std::shared_ptr<Deed> First;

    void Describe(Fields& fields) {
        fields("Id", Id);
        fields("Small", Small);
        fields("Rate", Rate);
        fields("Note", Note);
        fields("Stock", Stock);
        fields("Days", Days);
        fields("Tags", Tags);
        fields("Mark", Mark);
        fields("First", First);
    }
};

TEST(Enum, FindsSparseNestedAndFarNames) {
    EXPECT_EQ(EnumValues<Ware>(),
              (std::vector{Ware::Unknown, Ware::None, Ware::Food, Ware::Wood, Ware::Ice, Ware::Far, Ware::Rare}));
    // Ware(3) has no name and is shown as its number, as the D style does for a named value.
    EXPECT_EQ(Format("{} {} {} {:D}", Ware::Ice, Cost::Side::Top, Ware(3), Ware::Wood), "Ice Top 3 6");
    EXPECT_EQ(EnumValues<Cost::Side>().size(), 3u);
    // The listed names are joined as bits: 1 and 128 give 129. The number 300 does not fit the
    // uint8_t beneath the enum and must not wrap to 44.
    EXPECT_EQ(ParseEnum<Cost::Side>("Left, Top"), Cost::Side(129));
    EXPECT_EQ(ParseEnum<Cost::Side>("300"), std::nullopt);
    EXPECT_EQ(ParseEnum<Ware>("food"), std::nullopt);
    EXPECT_EQ(ParseEnum<Ware>("food", true), Ware::Food);
    EXPECT_FALSE(IsDefined(Ware(3)));
}

TEST(Fields, WritesWhatItRead) {
    // The Id is 2^53 + 1, which a double cannot hold, so it must stay an integer throughout. Wood
    // stands before Food although its value is greater, which shows that OrderedMap keeps the
    // order of the text.
    const std::string text =
        R"({"Id":9007199254740993,"Small":255,"Rate":0.1,"Note":null,"Stock":{"Wood":2,"Food":1},)"
        R"("Days":{"3":[true,false]},"Tags":["a"],"Mark":[[1.0,2.0,3.0],"#ff800040"],"First":{"$type":"Pay",)"
        R"("Costs":[{"Count":2,"Type":"Food"}],"Then":{"$type":"Pay","Costs":[],"Then":null}}})";
    EXPECT_EQ(ToJson(FromJson<Ledger>(Json::Parse(text), Strictness::Strict)).ToString(), text);
    EXPECT_EQ(FromJson<Cost>("2 Wood").Type, Ware::Wood);
}

TEST(Fields, StrictReadingNamesThePathOfAFault) {
    // Each text has one fault. The paths join members with dots and give list positions in
    // brackets, counted from 0, so 'much' is at First.Costs[1].
    const std::pair<const char*, const char*> cases[] = {
        {"{id: 1}", "id"},
        {"{Id: 1.5}", "Id"},
        {"{Small: 256}", "Small"},
        {"{Stock: {Gold: 1}}", "Stock.Gold"},
        {"{Mark: [0, 'red']}", "Mark[1]"},
        {"{First: {$type: 'Ledger'}}", "First.$type"},
        {"{First: {$type: 'Pay', Costs: ['1 Food', 'much']}}", "First.Costs[1]"},
    };
    for (const auto& [text, path] : cases) {
        try {
            FromJson<Ledger>(Json::Parse(text), Strictness::Strict);
            ADD_FAILURE() << text;
        } catch (const FieldError& error) {
            EXPECT_EQ(error.Path, path);
        }
    }
}

TEST(Fields, LenientReadingKeepsWhatFits) {
    // Id keeps its default of 7 because a list does not fit a number. Lenient reading also matches
    // names regardless of case and takes a number from a text.
    const Json json = Json::Parse("{Id: [], rate: '2.5', Extra: 1, Stock: {Gold: 1, food: 4}}");
    Ledger ledger;
    FieldContext context(Strictness::Lenient);
    ReadJson(ledger, json, context);
    EXPECT_EQ(ledger.Id, 7);
    EXPECT_EQ(ledger.Rate, 2.5f);
    EXPECT_EQ(ledger.Stock.Keys(), std::vector{Ware::Food});
    EXPECT_EQ(context.Problems.size(), 2u);
    // Without a stated strictness the same input throws.
    EXPECT_THROW(FromJson<Ledger>(json), FieldError);
}

}  // namespace
}  // namespace Engine
