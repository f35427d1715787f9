#pragma once

#include <cstdint>
#include <utility>

namespace wisp {

/// Tells whether an Owner still lives, without keeping it alive. Main thread only.
class Lifetime {
public:
    /// A lifetime that is over.
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _state(other._state) {
        if (_state)
            ++_state->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const { return _state && _state->alive; }
    /// Asks for what IsAlive reads ahead of time, where many lifetimes are about to be looked at.
    void Prefetch() const { __builtin_prefetch(_state); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    struct State {
        uint32_t watchers = 1;
        bool alive = true;
    };

    State* _state = nullptr;
};

/// Something that handles can point at and that callbacks, subscriptions and tweens can belong to: they
/// all end with it. Derive from it, or keep one as a member.
class Owner {
public:
    Owner() { _life._state = new Lifetime::State; }
    virtual ~Owner() { EndLife(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    const Lifetime& Life() const { return _life; }

protected:
    /// Ends all that is owned, ahead of the destructors.
    void EndLife() { _life._state->alive = false; }

private:
    Lifetime _life;
};

} // namespace wisp
