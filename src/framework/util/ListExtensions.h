#pragma once

#include "engine/base/Random.h"

#include <algorithm>
#include <span>
#include <vector>

namespace wisp {

namespace ListExtensions {

/// The default value for an empty list.
template <class T>
T GetRandomItem(const std::vector<T>& list, Random& random) {
    return list.empty() ? T{} : random.Pick(list);
}

/// Any element but `previous`, unless there is no other.
template <class T>
T GetRandomItemExcept(const std::vector<T>& list, const T& previous, Random& random) {
    std::vector<T> others = list;
    std::erase(others, previous);
    return GetRandomItem(others.empty() ? list : others, random);
}

/// False when no element matches.
template <class T, class Predicate>
bool RemoveFirst(std::vector<T>& list, Predicate predicate) {
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// Picks a value and removes the first element that equals it.
template <class T>
T RemoveRandomItem(std::vector<T>& list, Random& random) {
    T picked = GetRandomItem(list, random);
    RemoveFirst(list, [&picked](const T& item) { return item == picked; });
    return picked;
}

template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::iter_swap(list.begin() + random.Range(0, count), list.begin() + count - 1);
}

/// As much of the range as the list has.
template <class T>
std::vector<T> SubArray(const std::vector<T>& list, size_t index, size_t length) {
    const auto rest = std::span(list).subspan(std::min(index, list.size()));
    return {rest.begin(), rest.first(std::min(length, rest.size())).end()};
}

} // namespace ListExtensions

namespace CollectionExtensions {

/// For a collection that is held by a pointer or in an optional.
template <class Nullable>
bool IsNullOrEmpty(const Nullable& collection) {
    return !collection || collection->empty();
}

} // namespace CollectionExtensions

} // namespace wisp
