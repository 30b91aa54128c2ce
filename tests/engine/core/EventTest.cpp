/*
 * Checks who is called when listeners come, go or die while an Event is being raised, also from
 * another thread, and that a Ref notices the end of its target. Listeners are tied either to a
 * Trackable owner or to a returned subscription.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Event.h"

namespace Engine {
namespace {

TEST(Event, CallsTheListenersItHadWhenRaisedExceptThoseWhoseOwnerHasEnded) {
    Event<int> event;
    Trackable first, leaver, joiner;
    auto doomed = std::make_unique<Trackable>();
    std::string calls;
    event.Subscribe(first, [&](int) {
        // The first listener changes the list in four ways in the middle of the raise. The leaver
        // is still called, the joiner has to wait for the next raise, and the doomed one is
        // skipped because its owner is gone.
        calls += 'a';
        event.Unsubscribe(first);
        event.Unsubscribe(leaver);
        event.Subscribe(joiner, [&](int) { calls += 'd'; });
        doomed.reset();
    });
    event.Subscribe(*doomed, [&](int) { calls += 'b'; });
    event.Subscribe(leaver, [&](int) { calls += 'c'; });

    event.Raise(1);
    EXPECT_EQ(calls, "ac");
    event.Raise(2);
    EXPECT_EQ(calls, "acd");
}

TEST(Event, MayBeDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<>>();
    bool secondHeard = false;
    // The event is gone before the second listener's turn, so the raise cannot depend on the Event
    // object any more.
    const auto first = event->Subscribe([&] { event.reset(); });
    const auto second = event->Subscribe([&] { secondHeard = true; });
    event->Raise();
    EXPECT_TRUE(secondHeard);
}

TEST(Event, TakesListenersFromAnotherThreadWhileItIsRaised) {
    Event<> event;
    std::atomic<int> heard = 0;
    std::atomic<bool> subscribed = false;
    std::thread other([&] {
        for (int i = 0; i < 500; ++i) {
            const auto passing = event.Subscribe([] {});
            event.Unsubscribe(*passing);
        }
        // Static, because an owner local to this thread would end with it and its listener would
        // no longer be called.
        static Trackable owner;
        event.Subscribe(owner, [&] { ++heard; });
        subscribed = true;
    });
    while (!subscribed) event.Raise();
    other.join();
    // Raises between the last Subscribe and the flag may already have counted, so the count starts
    // again once the thread has ended.
    heard = 0;
    event.Raise();
    EXPECT_EQ(heard, 1);
}

TEST(Ref, StaysFalseWhenANewObjectTakesOverItsTargetsSlot) {
    auto target = std::make_unique<Trackable>();
    const Ref<Trackable> ref = *target;
    EXPECT_TRUE(ref);
    target.reset();
    target = std::make_unique<Trackable>();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->GetLifetime(), DeadReferenceError);
}

}  // namespace
}  // namespace Engine
