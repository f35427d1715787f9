#pragma once

#include "engine/core/Component.h"

namespace wisp {

class IAssetBundleHolder;

/// Marks the root of an event's template.
class BaseEventTemplateObject : public Component {};

/// A place in a scene for a piece of the time-limited event, or for its placeholder.
class BaseEventLoaderObject : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null when nothing was loaded, or something of another class.
    template <class T = BaseEventTemplateObject>
    T* GetEventObject() const {
        return dynamic_cast<T*>(_eventObject.Get());
    }

protected:
    void OnFirstFrame() override;

private:
    std::string _templateId;
    Handle<BaseEventTemplateObject> _eventObject;
    IAssetBundleHolder* _assetBundleHolder = nullptr;
};

} // namespace wisp
