/*
 * Checks which scope of a signal bus delivers a signal, to whom and in what order. The fixture
 * declares both signal types on Bus, and OnCount appends each Count it receives to Heard, so that
 * one list shows who was reached and when. Child buses take Bus as their parent. Errors that the
 * engine reports are drained through TakeErrors.
 */
#include "engine/container/signal_bus.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

struct CountSignal {
    int Count = 0;
};

struct DerivedCountSignal : CountSignal {};

struct SignalBusTest : Testing::EngineTest {
    SignalBusTest() { Bus.Declare<CountSignal, DerivedCountSignal>(); }

    void OnCount(const CountSignal& signal) { Heard.push_back(signal.Count); }

    // Leaves and rejoins while its own delivery is running. If the new subscription joined that
    // delivery, the signal would be heard twice, or without end.
    void Resubscribe(const CountSignal& signal) {
        OnCount(signal);
        Bus.Unsubscribe(this, &SignalBusTest::Resubscribe);
        Bus.Subscribe(this, &SignalBusTest::Resubscribe);
    }

    SignalBus Bus;
    std::vector<int> Heard;
};

TEST_F(SignalBusTest, ATypeBelongsToTheNearestScopeThatDeclaresItAndMatchesExactly) {
    SignalBus child(&Bus);
    SignalBus declaringChild(&Bus);
    declaringChild.Declare<CountSignal>();
    // The child does not declare CountSignal, so this subscription lands in Bus, which is why Bus
    // counts one subscription below. The signal 3 stays in the child that declares the type
    // itself.
    child.Subscribe(this, &SignalBusTest::OnCount);

    Bus.Fire(CountSignal{1});
    child.Fire(CountSignal{2});
    declaringChild.Fire(CountSignal{3});
    Bus.Fire(DerivedCountSignal{{4}});

    EXPECT_THAT(Heard, testing::ElementsAre(1, 2));
    EXPECT_EQ(Bus.GetSubscriptions().size(), 1);
}

TEST_F(SignalBusTest, DeliveryIsReentrantAndSeesChangesMadeDuringIt) {
    Owner removed;
    Bus.Subscribe<CountSignal>(this, [&](const CountSignal& signal) {
        // The second listener is removed before its turn comes, so its FAIL is not reached.
        Bus.Unsubscribe<CountSignal>(&removed);
        if (signal.Count == 1) {
            // The nested delivery runs to its end before the outer one reaches OnCount, so 2 is
            // heard before 1.
            Bus.Fire(CountSignal{2});
        }
    });
    Bus.Subscribe<CountSignal>(&removed, [] { FAIL(); });
    Bus.Subscribe(this, &SignalBusTest::OnCount);

    Bus.Fire(CountSignal{1});

    EXPECT_THAT(Heard, testing::ElementsAre(2, 1));
}

TEST_F(SignalBusTest, AListenerAddedDuringADeliveryMissesIt) {
    Bus.Subscribe(this, &SignalBusTest::Resubscribe);

    Bus.Fire(CountSignal{1});
    Bus.Fire(CountSignal{2});

    EXPECT_THAT(Heard, testing::ElementsAre(1, 2));
}

TEST_F(SignalBusTest, OnlySubscribingToAnUndeclaredTypeIsAnError) {
    SignalBus empty;
    empty.Fire<CountSignal>();
    empty.Unsubscribe(this, &SignalBusTest::OnCount);
    Bus.Subscribe(this, &SignalBusTest::OnCount);
    // The second round unsubscribes what is already gone, which must pass silently.
    for (int again = 0; again < 2; ++again) {
        Bus.Unsubscribe(this, &SignalBusTest::OnCount);
        Bus.Unsubscribe<CountSignal>(this);
    }
    Bus.Fire(CountSignal{1});
    EXPECT_THAT(Heard, testing::IsEmpty());
    EXPECT_FALSE(empty.IsDeclared<CountSignal>());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    empty.Subscribe(this, &SignalBusTest::OnCount);

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("CountSignal")));
}

}  // namespace
}  // namespace Engine
