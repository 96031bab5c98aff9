/*
 * Pins down the collection helpers: weighted and percentage draws, array operations, lazy
 * sequences, counting and round-robin values. Random results are tested either by passing in the
 * roll or by properties that hold for any draw. The round-robin helpers remember their position
 * between calls, so the number of calls matters there.
 */
#include <map>

#include "core/collections/array_extensions.h"
#include "core/collections/chanced_random.h"
#include "core/collections/dictionary_helper.h"
#include "core/collections/linq_extensions.h"
#include "core/collections/sequences_value_helper.h"
#include "core/collections/weighted_random.h"
#include "core/prelude.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::EngineTest;

using CollectionsTest = EngineTest;

struct Prize {
    char Name;
    int Weight;
};

const WeightedRandom::GetWeightDelegate<Prize> byWeight = [](const Prize& prize) { return prize.Weight; };

TEST_F(CollectionsTest, WeightedChoicesSkipWeightlessElements) {
    const std::vector<Prize> prizes{{'a', 0}, {'b', 5}, {'c', 0}, {'d', 5}};
    // The weights add up to 10, so rolls 0 to 4 fall to b and 5 to 9 to d. Roll 0 must pass over
    // the weightless a, and roll 5, right on the border, already belongs to d.
    EXPECT_EQ(WeightedRandom::Choose(prizes, byWeight, [](int, int) { return 0; })->Name, 'b');
    EXPECT_EQ(WeightedRandom::Choose(prizes, byWeight, [](int, int max) { return max - 1; })->Name, 'd');
    EXPECT_EQ(WeightedRandom::Choose(prizes, byWeight, [](int, int) { return 5; })->Name, 'd');
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_THAT(WeightedRandom::Choose(prizes, byWeight)->Name, AnyOf('b', 'd'));
    }

    const std::vector<Prize> weightless{{'x', 0}, {'y', 0}};
    // With no weight at all the first element wins, while an empty list gives a null pointer,
    // which callers must check before use.
    EXPECT_EQ(WeightedRandom::Choose(weightless, byWeight)->Name, 'x');
    EXPECT_EQ(WeightedRandom::Choose(std::vector<Prize>{}, byWeight), nullptr);
}

TEST_F(CollectionsTest, ChancesAtTheEdgesAreCertain) {
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_FALSE(ChancedRandom::Chance(0));
        EXPECT_TRUE(ChancedRandom::Chance(100));
    }
}

TEST_F(CollectionsTest, ArraysComeBackNewAndTheGivenOnesStayAsTheyWere) {
    const std::vector<char> one{'a'};
    EXPECT_THAT(ArrayExtensions::Add(one, std::vector<char>{'b', 'c', 'd'}), ElementsAre('a', 'b', 'c', 'd'));
    EXPECT_THAT(ArrayExtensions::Add(one, 'z'), ElementsAre('a', 'z'));
    EXPECT_THAT(ArrayExtensions::Add(one, std::vector<char>{}), ElementsAre('a'));
    EXPECT_THAT(ArrayExtensions::Where(one, [](char letter) { return letter == 'q'; }), IsEmpty());
    EXPECT_THAT(one, ElementsAre('a'));

    struct Note {
        int Generation = 0;
        // The copy's generation is one higher, so a 1 proves that the element's own Copy ran; a
        // plain vector copy would leave 0.
        Note Copy() const { return {Generation + 1}; }
    };
    const std::vector<Note> notes{{}, {}};
    EXPECT_EQ(ArrayExtensions::Copy(notes)[1].Generation, 1);
    for (const Note& copy : ArrayExtensions::Copy(std::views::all(notes))) {
        EXPECT_EQ(copy.Generation, 1);
    }

    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    // Shuffles in place, unlike the calls above. Any order may come out, even the old one, so the
    // contents are compared without regard to order.
    ArrayExtensions::Shuffle(deck);
    EXPECT_THAT(deck, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(CollectionsTest, LazySequencesStartAfreshAtEveryEnumeration) {
    const std::vector<std::string> words{"a1", "b1", "a2"};
    // The first element of each key stays: a1 and b1, while a2 repeats the key a. Keys seen in one
    // enumeration must be forgotten before the next, or the second collect would come back empty.
    const auto distinct = LinqExtensions::DistinctBy(words, [](const std::string& word) { return word[0]; });
    const auto collect = [](const auto& sequence) {
        std::vector<std::string> items;
        std::ranges::copy(sequence, std::back_inserter(items));
        return items;
    };
    EXPECT_THAT(collect(distinct), ElementsAre("a1", "b1"));
    EXPECT_THAT(collect(distinct), ElementsAre("a1", "b1"));

    const std::vector<char> letters{'x', 'y'};
    std::vector<std::pair<char, size_t>> indexed;
    for (const auto& [letter, index] : LinqExtensions::Indexed(letters)) {
        indexed.emplace_back(letter, index);
    }
    EXPECT_THAT(indexed, ElementsAre(Pair('x', 0), Pair('y', 1)));
}

TEST_F(CollectionsTest, CountsGrowFromZero) {
    std::map<std::string, int> counts;
    DictionaryHelper::IncreaseKey(counts, "Wood", 3);
    // An absent key counts as 0, so 3 and then 4 make 7.
    DictionaryHelper::IncreaseKey(counts, "Wood", 4);
    EXPECT_EQ(counts["Wood"], 7);
}

TEST_F(CollectionsTest, RoundRobinsCycleFromWhereTheLastCallerStopped) {
    std::vector<Vector3> directions;
    for (int call = 0; call < 9; ++call) {
        directions.push_back(SequencesValueHelper::NextValueOnRound());
    }
    // These indices count from where the sequence stands when the test starts, so another call
    // before the loop would shift them.
    EXPECT_EQ(directions[1], Vector3(-0.707f, 0.707f, 0));
    EXPECT_EQ(directions[7], Vector3(0.707f, 0.707f, 0));
    EXPECT_EQ(directions[8], Vector3(0, -1, 0));

    float delay = -1;
    for (int call = 0; call < 11; ++call) {
        delay = SequencesValueHelper::NextValueDelay();
        // The tenth delay is the last before the sequence returns to 0 on the eleventh call.
        if (call == 9) {
            EXPECT_FLOAT_EQ(delay, 1.215f);
        }
    }
    EXPECT_EQ(delay, 0);
}

}  // namespace
}  // namespace Game
