/*
 * Invokes events whose listeners throw, destroy one another or destroy the event itself, and
 * checks who is still called.
 */
#include "engine/base/event.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct EventTest : Testing::EngineTest {
    void Count() { ++Calls; }

    int Calls = 0;
};

TEST_F(EventTest, ListenersEndWithTheirOwnerAndSurviveEachOthersExceptions) {
    Event<int> event;
    auto other = std::make_unique<Owner>();
    event.Add(this, [] { throw std::runtime_error("broken"); });
    // Runs before the listener owned by other, which must then be skipped within the same Invoke.
    event.Add(this, [&] { other.reset(); });
    event.Add(other.get(), [] { FAIL(); });
    event.Add(this, [&](int amount) { Calls += amount; });

    event.Invoke(3);

    EXPECT_EQ(Calls, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(EventTest, AMemberFunctionListensOnce) {
    Event<> event;
    event.Add(this, &EventTest::Count);
    // Adding the same member function again has no effect, so one Remove suffices.
    event.Add(this, &EventTest::Count);
    event.Invoke();
    event.Remove(this, &EventTest::Count);
    event.Invoke();

    EXPECT_EQ(Calls, 1);
}

TEST_F(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    // Destroys the event in the middle of its own Invoke; the listener after it must not run.
    event->Add(this, [&] { event.reset(); });
    event->Add(this, &EventTest::Count);

    event->Invoke();

    EXPECT_EQ(Calls, 0);
}

}  // namespace
}  // namespace Engine
