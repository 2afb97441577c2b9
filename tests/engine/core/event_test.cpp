/*
 * Checks how references and events behave when objects vanish or subscriptions change halfway
 * through a raise. Handlers append to a shared string, so the expected text shows both who was
 * called and in what order.
 */
#include "support/engine_test.h"

namespace {

struct Receiver : Object {
    explicit Receiver(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void OnValue(int value) { heard += fmt::format("{}{}", mark, value); }
    void OnAnything() { heard += mark; }

    std::string& heard;
    char mark;
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGoneEvenIfTheCellIsReused) {
    auto target = std::make_unique<Object>();
    const Ref<Object> reference = target.get();
    EXPECT_TRUE(reference);
    target.reset();
    // Made after the target died, so that it can take over the freed lifetime cell. The old
    // reference must not come alive again through it.
    const Object successor;
    EXPECT_FALSE(reference);
    EXPECT_THROW(reference->GetLifetime(), std::logic_error);
}

TEST(Event, RunsInOrderWithDuplicatesAndSkipsReceiversThatAreGone) {
    std::string heard;
    Receiver a(heard, 'a');
    auto b = std::make_unique<Receiver>(heard, 'b');
    Event<int> event;
    event.Add(&a, &Receiver::OnValue);
    event.Add(b.get(), &Receiver::OnAnything);
    event.Add(&a, &Receiver::OnValue);
    event(1);
    EXPECT_EQ(heard, "a1ba1");

    b.reset();
    // Takes away one of the two equal subscriptions. The next Remove names a pair that was never
    // added and must change nothing.
    event.Remove(&a, &Receiver::OnValue);
    event.Remove(&a, &Receiver::OnAnything);
    event(2);
    EXPECT_EQ(heard, "a1ba1a2");

    event.RemoveAll(&a);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, RaisesOverASnapshotAndSurvivesItsOwnDestruction) {
    std::string heard;
    Receiver removed(heard, 'r'), added(heard, 'a');
    auto event = std::make_unique<Event<int>>();
    // This handler removes the next one, adds another and destroys the event. The running raise
    // must still call the removed handler and not the added one, hence "r1".
    event->Add(&removed, [&] {
        event->Remove(&removed, &Receiver::OnValue);
        event->Add(&added, &Receiver::OnValue);
        event.reset();
    });
    event->Add(&removed, &Receiver::OnValue);
    (*event)(1);
    EXPECT_EQ(heard, "r1");
}

// Lists replaced during a raise are kept and reused, which must not disturb a raise that still walks one.
TEST(Event, EachRaiseCallsTheHandlersItBeganWithThroughNestedChanges) {
    std::string heard;
    Receiver b(heard, 'b');
    Event<> event;
    int depth = 0;
    const Object owner;
    event.Add(&owner, [&] {
        heard += 'L';
        // The innermost raise begins after b was removed, so it adds just an L. The two outer
        // raises began with b in their lists and call it as they unwind, which gives LLLbb.
        if (depth == 2) return;
        ++depth;
        if (depth == 1) event();
        event.RemoveAll(&b);
        if (depth == 2) event();
        event.Add(&b, &Receiver::OnAnything);
        --depth;
    });
    event.Add(&b, &Receiver::OnAnything);
    for (int raise = 0; raise < 3; ++raise) event();
    EXPECT_EQ(heard, "LLLbbLLLbbLLLbb");
}

} // namespace
