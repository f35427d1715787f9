#pragma once

#include "engine/base/Owner.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace wisp {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A weak, checked pointer to an Owner, or to an interface of one. It reads as null once its target has
/// been destroyed, and throws rather than follow a null.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target) : _target(target) {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Owner, U>)
            _life = target->Life();
        else
            _life = dynamic_cast<const Owner&>(*target).Life();
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): freeing the target also ends its life
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_life.IsAlive())
            ThrowEmptyHandle(typeid(Handle));
        return _target;
    }
    T& operator*() const { return *operator->(); }
    /// Asks for the target, as far as a T goes, and its lifetime ahead of time, where many handles are about
    /// to be followed.
    void Prefetch() const {
        constexpr uintptr_t CacheLine = 64;
        const auto start = reinterpret_cast<uintptr_t>(_target);
        for (uintptr_t line = start & ~(CacheLine - 1); line < start + sizeof(T); line += CacheLine)
            __builtin_prefetch(reinterpret_cast<const void*>(line));
        _life.Prefetch();
    }

private:
    T* _target = nullptr;
    Lifetime _life;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace wisp
