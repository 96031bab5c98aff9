/*
 * Checks how promises pass results, errors and the end of an owner along a chain of steps. No test
 * steps a frame: settling a promise runs the steps attached to it within the same call, so the
 * expectations can follow directly. PromiseClient serves both as an owner and as a source of
 * member functions, and its Trace records which steps ran.
 */
#include "engine/async/promise.h"

#include <stdexcept>

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

struct MissingError : std::exception {};

struct PromiseClient : Owner {
    int Double(int value) const { return value * 2; }
    void OnMissing(const MissingError&) { Trace += "missing "; }

    std::string Trace;
};

class PromiseTest : public Testing::EngineTest {
protected:
    PromiseClient Client;
};

TEST_F(PromiseTest, ChainsFlattenAndOnlyTheFirstSettlingCounts) {
    const Promise<int> first;
    const Promise<std::string> inner;
    const Promise<std::string> last = first.Then(&Client, &PromiseClient::Double)
                                          .Then([&](int value) {
                                              // Resolving with 4 brings 8 here through Double. The
                                              // returned promise takes the place of a plain value,
                                              // so the rest of the chain stays pending until inner
                                              // settles.
                                              Client.Trace += std::to_string(value);
                                              return inner;
                                          })
                                          .Catch([]() -> std::string { return "recovered"; })
                                          .Finally([&] { Client.Trace += " finally"; });
    first.Resolve(4);
    first.Reject("too late");
    EXPECT_TRUE(last.IsPending());
    inner.Resolve("text");
    EXPECT_EQ(last.GetResult(), "text");
    EXPECT_EQ(Client.Trace, "8 finally");
}

// MissingError derives from std::exception alone, so the runtime_error handler is passed over. The
// next one matches the base class, and its bare throw keeps the original type, which lets
// OnMissing catch it.
TEST_F(PromiseTest, AThrowSkipsToTheCatchOfItsType) {
    const Promise<> last = Promise<>::Resolved()
                               .Then(&Client, [] { throw MissingError(); })
                               .Then([&] { Client.Trace += "skipped "; })
                               .Catch([&](const std::runtime_error&) { Client.Trace += "wrong "; })
                               .Catch([](const std::exception&) { throw; })
                               .Catch(&PromiseClient::OnMissing);
    EXPECT_EQ(Client.Trace, "missing ");
    EXPECT_TRUE(last.IsResolved());
}

TEST_F(PromiseTest, OnlyAnUnhandledRejectionIsLogged) {
    Promise<int>::Rejected("handled").Catch(this, [](const std::exception_ptr&) { return 1; });
    Promise<int>::Rejected("ignored").IgnoreRejection();
    EXPECT_FALSE(HasLogged("Unhandled"));
    // A Then without a Catch hands the rejection on, so it still counts as unhandled at the end of
    // the chain.
    Promise<int>::Rejected("lost").Then(this, [] {});
    EXPECT_TRUE(HasLogged("Unhandled promise rejection: lost"));
}

TEST_F(PromiseTest, AStepMayDestroyItsOwnerAndThePromise) {
    auto owner = std::make_unique<PromiseClient>();
    auto gate = std::make_unique<Promise<int>>();
    gate->Then(owner.get(),
               [&] {
                   owner.reset();
                   gate.reset();
               })
        .Then([] { ADD_FAILURE(); });
    // This second branch must be attached before Resolve, since the first step empties gate. It
    // belongs to another owner and still receives its 1.
    const Promise<int> other = gate->Then(&Client, &PromiseClient::Double);
    gate->Resolve(1);
    EXPECT_EQ(other.GetResult(), 2);
}

TEST_F(PromiseTest, AllKeepsTheOrderAndFailsWithTheFirstError) {
    const Promise<int> slow;
    const auto values = Promise<int>::All({slow, Promise<int>::Resolved(2)});
    // The first entry settles last, yet its value stays first in the result.
    slow.Resolve(1);
    EXPECT_THAT(values.GetResult(), testing::ElementsAre(1, 2));
    EXPECT_TRUE(Promise<>::All({}).IsResolved());
    // The first promise never settles, so one rejection has to be enough to fail the whole.
    EXPECT_EQ(MessageOf(Promise<>::All({Promise<>(), Promise<int>::Rejected("no")}).GetError()), "no");
}

}  // namespace
}  // namespace Engine
