#pragma once

#include "engine/base/Owner.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace wisp {

/// A function to be called later, with the owner that it ends with:
///
///     popups.Close({this, &Menu::Refresh});
///     sounds.Play("s_star", {this, [this] { Grow(); }});
///
/// Calling one that is empty, or whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// The function may leave out all the arguments.
    template <class O, class F>
    Callback(O* owner, F function) : _owner(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, O*, Args...>)
                _function = [owner, function](Args... args) { (owner->*function)(args...); };
            else
                _function = [owner, function](Args...) { (owner->*function)(); };
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            _function = std::move(function);
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return _owner.IsAlive() && _function; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // A copy runs, as the function may replace or destroy this callback.
        const auto function = _function;
        function(args...);
    }

private:
    Lifetime _owner;
    std::function<void(Args...)> _function;
};

} // namespace wisp
