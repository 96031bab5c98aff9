/*
 * Queues two callbacks from a second thread and checks that they run in order during the next
 * step.
 */
#include "core/routines/main_thread_dispatcher.h"

#include <thread>

#include "tests/app/game_test.h"

namespace Game {
namespace {

using MainThreadDispatcherTest = Testing::GameTest;

TEST_F(MainThreadDispatcherTest, RunsWhatAnotherThreadHandedOverInTheNextFrame) {
    LoadProject();
    auto& dispatcher = Get<MainThreadDispatcher>();
    std::vector<int> order;
    std::thread([&] {
        dispatcher.Enqueue([&] { order.push_back(1); });
        dispatcher.Enqueue([&] { order.push_back(2); });
    }).join();
    // The thread has been joined, so both callbacks are queued by now; an empty list shows that
    // Enqueue did not run them itself.
    EXPECT_TRUE(order.empty());

    Step();

    EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace Game
