#pragma once

#include "repair/tools/AbstractInstrument.h"
#include "repair/tools/NewDetail.h"

namespace wisp {

class FittedPicture;
class ISoundManager;

/// A new part, which is fitted once. It is created with a NewDetail as its argument.
class DetailInstrument : public AbstractInstrument {
public:
    void Describe(Fields& fields) override;

    int Id() const override { return _detail.id; }

private:
    void OnCreate() override;
    void OnTargetPlace(AbstractAction& target) override;
    void SetState(State state) override;

    float ScaleIn(State state) const;

    ISoundManager* _soundManager = nullptr;
    NewDetail _detail;
    Handle<FittedPicture> _picture;
    State _state = IdleState;
    SingleTween _resize;
    bool _attached = false;
};

} // namespace wisp
