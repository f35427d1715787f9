#pragma once

#include "engine/core/Object.h"
#include "framework/util/ListExtensions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace wisp {

/// Recycles copies of one object, each known by its component T. The copies wait under a holder object,
/// which stays in its scene when the pool ends.
template <class T>
class GenericPool {
public:
    /// The original, which is best kept inactive, must outlive the pool.
    GenericPool(Object& original, int initialCapacity, Object& parent)
        : _original(&original), _poolParent(&parent.CreateChild(original.Name() + "Pool")) {
        for (int i = 0; i < initialCapacity; ++i)
            _freePool.push_back(&Create());
    }

    /// The copy that was released last, or else a new one.
    T& GetObjectFromPool(bool active = true) {
        if (_freePool.empty())
            _freePool.push_back(&Create());
        T& copy = *_freePool.back();
        _freePool.pop_back();
        _inUsePool.push_back(&copy);
        copy.GetObject().SetActive(active);
        return copy;
    }

    /// Does nothing with a copy that is not in use.
    void ReleaseObject(T& copy) {
        if (std::erase(_inUsePool, &copy) == 0)
            return;
        _freePool.push_back(&copy);
        copy.GetObject().SetActive(false);
        copy.GetObject().SetParentKeepingWorldPose(_poolParent);
    }
    void ReleaseAllObjects() {
        for (const Handle<T>& copy : std::vector(_inUsePool))
            if (copy)
                ReleaseObject(*copy);
        _inUsePool.clear();
    }

    /// Whether it is in use.
    bool IsObjectExistInPool(const T& copy) const {
        return std::count(_inUsePool.begin(), _inUsePool.end(), &copy) > 0;
    }
    /// In the order taken. This is the live list: copy it before releasing in a loop.
    const std::vector<Handle<T>>& GetAllActiveObjects() const { return _inUsePool; }
    T& GetFirstActiveObject() const { return *_inUsePool.at(0); }
    std::vector<Handle<T>> GetRangeActiveObjects(size_t count) const {
        return ListExtensions::SubArray(_inUsePool, 0, count);
    }
    size_t ActiveObjectsCount() const { return _inUsePool.size(); }
    size_t FreeToUseObjectsCount() const { return _freePool.size(); }

    Object& GetContainedTemplate() const { return *_original; }
    T& GetOrigin() const { return _original->Require<T>(); }
    std::string GetInfo() const {
        return (_original ? _original->Name() : "No template") + ": " + std::to_string(_inUsePool.size()) +
               " in use, " + std::to_string(_freePool.size()) + " free";
    }

private:
    T& Create() {
        Object& copy = _original->Clone(_poolParent);
        copy.SetActive(false);
        return copy.Require<T>();
    }

    Handle<Object> _original;
    Handle<Object> _poolParent;
    std::vector<Handle<T>> _freePool;
    std::vector<Handle<T>> _inUsePool;
};

} // namespace wisp
