#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <vector>

namespace wisp {

/// Calls its subscribers in the order in which they subscribed. A subscription ends with its owner.
///
/// A handler may subscribe, unsubscribe, raise or even destroy the event. One that is added during a raise
/// first hears the next; one that is removed during a raise is not called again.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Takes a lambda or a member function of the owner; either may leave out all the arguments.
    template <class O, class F>
    void Subscribe(O* owner, F handler) {
        Subscribe(owner->Life(), Callback<Args...>(owner, std::move(handler)));
    }

    /// Subscribes for the span of `life`, which may be shorter than that of the callback's owner.
    void Subscribe(const Lifetime& life, Callback<Args...> callback) {
        Remove({});
        _subscriptions.push_back(std::make_shared<Subscription>(Subscription{life, std::move(callback)}));
    }

    /// Ends every subscription that this owner has to this event.
    void Unsubscribe(const Owner* owner) { Remove(owner->Life()); }

    void Clear() {
        for (const auto& subscription : _subscriptions)
            subscription->life = {};
        _subscriptions.clear();
    }

    void operator()(Args... args) const {
        const auto subscriptions = _subscriptions;
        for (const auto& subscription : subscriptions)
            if (subscription->life.IsAlive())
                subscription->callback(args...);
    }

private:
    struct Subscription {
        Lifetime life;
        Callback<Args...> callback;
    };

    void Remove(const Lifetime& life) {
        for (size_t i = _subscriptions.size(); i-- > 0;) {
            Lifetime& subscribed = _subscriptions[i]->life;
            if (subscribed == life || !subscribed.IsAlive()) {
                subscribed = {};
                _subscriptions.erase(_subscriptions.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

} // namespace wisp
