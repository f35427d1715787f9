#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace wisp {

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created)
        Sync();
}

void Component::DestroyComponent() {
    GetWorld().DestroyLater(*this);
}

bool Component::CanRunRoutines() const {
    return _object->IsActive();
}

// Each step looks at the state afresh, as a hook may switch the object on or off.
void Component::Sync() {
    if (_object->IsActive() && !_created) {
        _created = true;
        OnCreate();
    }
    if (!_object->IsActive())
        StopRoutines();

    const bool active = _object->IsActive() && _enabled;
    if (active == IsActiveAndEnabled())
        return;
    GetWorld().NoteTreeChange();
    if (active) {
        _activation.emplace();
        GetWorld().Enlist(*this);
        OnActivate();
    } else {
        _activation.reset();
        OnDeactivate();
    }
}

} // namespace wisp
