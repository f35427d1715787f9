#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Brings the picture on or below its object to life: it blinks, breathes, and is sad or delighted. Its key
/// turns while it is not sad. A picture without eyes only turns its key.
///
/// It owns the height of the eyes, the key's scale, and which mouth is switched on. Others may still fade
/// any part, and scale the object itself.
class Face : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsSad() const { return _sad; }
    void SetSad(bool sad);
    /// Turns delighted, with a few bounces of joy.
    void Cheer();

private:
    struct Eyes {
        Handle<Transform> lids;
        float untilBlink = 0;
    };

    struct Key {
        Handle<Transform> bow;
        /// Seen from the side, a turning key narrows across its shaft: this is that axis.
        int across = 0;
    };

    void OnCreate() override;
    void FrameUpdate() override;

    void Adopt(Object& part);
    void Blink(Eyes& eyes);
    void Breathe();
    void TurnKeys();

    bool _sad = false;
    /// How much taller it is with a full chest.
    float _breath = 0.014f;

    std::vector<Eyes> _eyes;
    std::vector<Key> _keys;
    std::vector<Handle<Object>> _sadParts;
    std::vector<Handle<Object>> _happyParts;
    float _breathAngle = 0;
    float _keyAngle = 0;
    float _cheerLeft = 0;
    float _restHeight = 1;
    float _heightSet = 1;
};

} // namespace wisp
