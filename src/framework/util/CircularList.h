#pragma once

#include <vector>

namespace wisp {

/// A list with a current item, which steps round both ends. Changes to the list leave the index as it is.
template <class T>
class CircularList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    explicit CircularList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    int Index() const { return _index; }
    /// Anything past the end means the first item, and anything negative the last.
    void SetIndex(int index) {
        const int count = static_cast<int>(this->size());
        _index = index >= count ? 0 : index < 0 ? count - 1 : index;
    }

    /// Throws a std::out_of_range when the list has no item at the index.
    T GetCurrent() const { return this->at(static_cast<size_t>(_index)); }
    T GetNext() { return Step(1); }
    T GetPrevios() { return Step(-1); }

private:
    T Step(int by) {
        SetIndex(_index + by);
        return GetCurrent();
    }

    int _index = 0;
};

} // namespace wisp
