#pragma once

#include "framework/neighbours/IParentalControl.h"

namespace wisp {

/// What a gate's view needs of a gate that asks a question. None is bound where everything passes.
class IAskingParentalControl : public IParentalControl {
public:
    /// The gate that asks sums is also bound under this identifier.
    static constexpr std::string_view MathId = "Math";

    /// One digit of the answer.
    virtual void PickNumber(int number) = 0;
    /// After a pass: has the waiting action run as soon as the view reports that it has gone.
    virtual void TransitOnClose() = 0;
};

/// One way of showing a gate, bound under the name of its ParentalControlShowMode.
class IParentalControlShowMode {
public:
    virtual ~IParentalControlShowMode() = default;

    /// Calls back when the view has gone away, which may be at once.
    virtual void Show(Callback<> closeCallback) = 0;
};

} // namespace wisp
