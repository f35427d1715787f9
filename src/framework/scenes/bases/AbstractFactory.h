#pragma once

namespace wisp {

/// Hands out products, which it goes on owning, by key.
template <class Product, class Key>
class AbstractFactory {
public:
    virtual ~AbstractFactory() = default;

    virtual void Filling() {}
    virtual Product* GetObject() { return nullptr; }
    virtual Product* GetObject(const Key&) { return nullptr; }

    /// Null for a product of another class.
    template <class T>
    T* GetObject(const Key& key) {
        return dynamic_cast<T*>(GetObject(key));
    }
};

} // namespace wisp
