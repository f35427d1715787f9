#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class LocationManager;

/// Switches its root on when an authored control calls "Block".
class LocationBaseBlocker : public Component, public ICallTarget {
public:
    void Describe(Fields& fields) override;
    bool Call(const AuthoredCall& call) override;

    void Block();

private:
    Handle<Object> _root;
};

/// A button of the street that clicks and leads nowhere.
class LocationChangeButton : public AbstractButton {
private:
    void OnCreate() override;

    /// None where the button sits outside a street.
    Handle<LocationManager> _locationManager;
};

} // namespace wisp
