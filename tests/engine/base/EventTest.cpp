/*
 * Checks what events and handles guarantee when owners, handlers or the event itself change in the
 * middle of a call.
 */
#include "engine/base/Event.h"
#include "engine/base/Handle.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

TEST(Event, HandlersMayChangeAndRaiseTheEventThatCallsThem) {
    Event<int> event;
    Owner first, second, third, late;
    std::string heard;
    event.Subscribe(&first, [&](int depth) {
        heard += "1";
        if (depth > 0)
            return;
        event.Unsubscribe(&second);
        event.Subscribe(&late, [&] { heard += "L"; });
        event(1);
    });
    event.Subscribe(&second, [&] { heard += "2"; });
    event.Subscribe(&third, [&] { heard += "3"; });

    // The outer call writes 1, the nested one writes 1, 3 and L, and the outer goes on with 3. The
    // late handler joins the nested call but not the one already under way.
    event(0);

    EXPECT_EQ(heard, "113L3");
}

TEST(Event, SurvivesAHandlerThatDestroysItAndAnotherSubscriber) {
    auto event = std::make_unique<Event<>>();
    auto victim = std::make_unique<Owner>();
    Owner killer;
    std::string heard;
    event->Subscribe(&killer, [&] {
        event.reset();
        victim.reset();
        // Still writes through its captures after the event is gone, so the running handler has to
        // outlive the event.
        heard += "killer";
    });
    event->Subscribe(victim.get(), [&] { heard += "victim"; });

    (*event)();

    EXPECT_EQ(heard, "killer");
}

TEST(Handle, ReadsAsNullAndThrowsOnceItsTargetIsGone) {
    auto target = std::make_unique<Owner>();
    const Handle<Owner> handle = target.get();
    EXPECT_EQ(handle, target.get());

    target.reset();

    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Life(), std::logic_error);
}

} // namespace
} // namespace wisp
