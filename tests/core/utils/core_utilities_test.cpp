/*
 * Checks the small helpers that other code builds on: an interval timer, Base64 decoding,
 * exception texts, results, map helpers, the two kinds of singleton and command line flags. The
 * tests are independent of each other. Only the behaviour singleton needs a running engine,
 * because it lives on an engine object; the rest run as plain tests.
 */
#include <map>

#include "core/platform/platform_detector.h"
#include "core/utils/collection_format.h"
#include "core/utils/custom_timer.h"
#include "core/utils/dictionary_extensions.h"
#include "core/utils/encoding_utils.h"
#include "core/utils/result.h"
#include "core/utils/single_behaviour.h"
#include "core/utils/single_instance.h"
#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using namespace testing;
using Testing::EngineTest;

TEST(CustomTimerTest, UsesUpOneIntervalATickAndOnlyOncePassed) {
    CustomTimer timer(3);
    EXPECT_FALSE(timer.Tick(2));
    // Timer counts the time gathered so far. 2 + 2 = 4 passes the interval of 3, and 1 is carried
    // over.
    EXPECT_TRUE(timer.Tick(2));
    EXPECT_FLOAT_EQ(timer.Timer, 1);
    // Reaching exactly 3 is not enough; the interval must be exceeded, which the next half second
    // does.
    EXPECT_FALSE(timer.Tick(2));
    EXPECT_FLOAT_EQ(timer.Timer, 3);
    EXPECT_TRUE(timer.Tick(0.5f));
    EXPECT_FLOAT_EQ(timer.Timer, 0.5f);

    // The gathered time goes back to zero and the interval becomes 60 seconds, so a tick of 60
    // only reaches it and 70 passes it.
    timer.Reset(0, Engine::TimeSpan::FromMinutes(1));
    EXPECT_FALSE(timer.Tick(60));
    EXPECT_TRUE(timer.Tick(10));
}

TEST(EncodingUtilsTest, FindsTheFirstCharacterThatIsNoBase64) {
    // -1 means valid. Padding counts as wrong when data follows it, when nothing precedes it or
    // when there is too much of it, and then the index is that of the first '='. An empty text is
    // refused at index 0.
    const std::vector<std::pair<std::string, int>> cases{
        {"QUJD", -1}, {"QU=D", 2}, {"QQ==", -1}, {"==", 0}, {"", 0}, {"QQ===", 2}, {"Q!", 1},
    };
    for (const auto& [text, index] : cases) {
        EXPECT_EQ(EncodingUtils::GetInvalidBase64CharIndex(text), index) << text;
    }
}

TEST(EncodingUtilsTest, DecodingNeverThrows) {
    EXPECT_EQ(EncodingUtils::StringToBase64("abc"), "YWJj");
    EXPECT_EQ(EncodingUtils::SafeDecodeStringFromBase64(EncodingUtils::StringToBase64("дом"), ""), "дом");
    EXPECT_EQ(EncodingUtils::SafeDecodeStringFromBase64("not base64!", "fallback"), "fallback");
    // This is proper Base64, but the decoded bytes are not UTF-8, so the fallback is returned all
    // the same.
    EXPECT_EQ(EncodingUtils::SafeDecodeStringFromBase64(EncodingUtils::StringToBase64("\xff\xfe"), "x"), "x");
    // The variant without a fallback reports the failure in its result and leaves the value empty.
    const EncodingResult failed = EncodingUtils::TryToDecodeStringFromBase64("QU=D");
    EXPECT_FALSE(failed.Success);
    EXPECT_TRUE(failed.Exception);
    EXPECT_EQ(failed.Value, "");
}

TEST(ExceptionsTest, NameTheArgumentAndWhatIsWrong) {
    EXPECT_STREQ(InvalidArgumentException::Null("factory").what(), "Argument 'factory' is null.");
    EXPECT_STREQ(InvalidArgumentException::Empty("key", "save").what(), "Argument 'key' is empty for 'save'.");
    EXPECT_STREQ(MalformedBase64Exception("Profile.level", 3, "QU=D", "bad").what(),
                 "Invalid base64 string at 3 QU=D in 'Profile.level', exception: bad");
    EXPECT_STREQ(WrapperException(std::out_of_range("x")).what(),
                 "Exception of type 'std::out_of_range' with missing stacktrace (trace frames recorded).");
    EXPECT_EQ(WrapperException::Wrap("lost", "at Save()").StackTrace(), "at Save()");
}

TEST(ResultTest, AFailureGivesTheDefaultAndMakesItOnlyThen) {
    int made = 0;
    const auto make = [&] {
        ++made;
        return 7;
    };
    // A success must not call the factory, which may be costly or have side effects; the counter
    // shows that.
    EXPECT_EQ(Result<int>::Of(3).ValueOrDefault(make), 3);
    EXPECT_EQ(made, 0);
    const auto failed = Result<int>::Of(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_FALSE(failed.Success());
    EXPECT_EQ(failed.ValueOrDefault(make), 7);
    EXPECT_EQ(failed.ValueOrDefault(9), 9);
    // One call comes from the failed result with the factory; the fixed default of 9 adds none.
    EXPECT_EQ(made, 1);
}

TEST(DictionaryExtensionsTest, UpdatesInPlaceAndCountsFromZero) {
    std::map<std::string, std::vector<int>> lists{{"a", {1}}};
    // A std::map entry keeps its address until it is erased, so the comparison below shows that
    // the list was changed where it lies.
    const std::vector<int>* stored = &lists["a"];
    DictionaryExtensions::AddOrUpdate(
        lists, "a", [] { return std::vector<int>{}; }, [](std::vector<int>& list) { list.push_back(2); });
    // For a new key the factory's value is stored as it is, and the update must not run on it.
    DictionaryExtensions::AddOrUpdate(
        lists, "b", [] { return std::vector<int>{5}; }, [](std::vector<int>&) { FAIL(); });
    EXPECT_EQ(&lists["a"], stored);
    EXPECT_THAT(lists["a"], ElementsAre(1, 2));
    EXPECT_THAT(lists["b"], ElementsAre(5));

    std::map<std::string, int> counts;
    DictionaryExtensions::Increment(counts, "Wood", 2);
    EXPECT_EQ(counts["Wood"], 2);
    // The fallback is returned but not stored; otherwise the next line would find 4 instead of
    // creating 6.
    EXPECT_EQ(DictionaryExtensions::GetOrElse(counts, "Stone", 4), 4);
    EXPECT_EQ(DictionaryExtensions::GetOrCreate(counts, "Stone", [] { return 6; }), 6);
    EXPECT_EQ(counts["Stone"], 6);
    // An empty function is reported by argument name rather than as a std::bad_function_call from
    // the attempt to call it.
    const std::function<int()> none;
    EXPECT_THAT([&] { DictionaryExtensions::GetOrCreate(counts, "Gold", none); },
                ThrowsMessage<InvalidArgumentException>("Argument 'factory' is null."));

    const std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(DictionaryExtensions::GetOrEmpty(names, 2), "");
    EXPECT_EQ(CollectionFormat::Write("Saves", std::vector<std::string>{"a", "b"}, ", "), "Saves (2):\na, b");
}

// Counts how often Init runs, which shows whether the singleton is set up more than once.
class Vibration final : public SingleBehaviour<Vibration> {
public:
    int Inits = 0;

protected:
    void Init() override { ++Inits; }
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ABehaviourIsMadeOnlyWhenAskedFor) {
    // Asked twice, because the first query must not create the instance that the second would then
    // find.
    EXPECT_EQ(Vibration::SafeInstance(), nullptr);
    EXPECT_EQ(Vibration::SafeInstance(), nullptr);

    Vibration& vibration = Vibration::Instance();
    EXPECT_EQ(&Vibration::Instance(), &vibration);
    EXPECT_EQ(vibration.Inits, 1);
    EXPECT_EQ(vibration.Object().GetName(), "[Vibration]");
    EXPECT_TRUE(Vibration::HasInstance());

    // Destroying the engine object also clears the singleton, so no stale instance is reported
    // afterwards.
    vibration.Object().DestroyNow();
    EXPECT_FALSE(Vibration::HasInstance());
}

struct Counter : SingleInstance<Counter> {
    int Count = 0;
};

TEST(SingleInstanceTest, IsSharedUntilRecreated) {
    ++Counter::Instance().Count;
    ++Counter::Instance().Count;
    EXPECT_EQ(Counter::Instance().Count, 2);
    // A new object replaces the shared one, so the count starts from its initial zero again.
    Counter::RecreateInstance();
    EXPECT_EQ(Counter::Instance().Count, 0);
}

TEST(CommandLineUtilsTest, AMissingFlagIsAnError) {
    // The flag is passed without its dash, which the lookup adds, as the message shows.
    EXPECT_THAT([] { CommandLineUtils::GetArgument("noSuchFlag"); },
                ThrowsMessage<std::invalid_argument>("Can't find argument '-noSuchFlag' in command line!"));
    EXPECT_FALSE(CommandLineUtils::IsBatchMode());
}

}  // namespace
}  // namespace Tvn
