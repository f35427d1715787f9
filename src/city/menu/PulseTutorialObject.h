#pragma once

#include "framework/tutorial/AbstractTutorialObject.h"

namespace wisp {

class PulseObject;

/// A silent hint: something swells until it is touched.
class PulseTutorialObject : public AbstractTutorialObject {
public:
    void Describe(Fields& fields) override;

    void ShowTutorial() override;
    void HideTutorial() override;

private:
    Handle<PulseObject> _pulseObject;
};

} // namespace wisp
