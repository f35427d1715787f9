/*
 * Checks a picked answer against the current sum and swaps the sum before reporting a wrong one.
 */
#include "services/gate/MathParentalControl.h"

#include "engine/base/Random.h"

namespace wisp {

void MathParentalControl::PickNumber(int number) {
    const bool passed = number == _questions[_current].Answer();
    // An offset of at least one and below the count cannot land on the same sum: of four, index 2
    // plus 3 wraps to 1.
    if (!passed)
        _current = (_current + Rng().Range(1, QuestionCount())) % QuestionCount();
    Result(passed);
}

void MathParentalControl::PrepareToControl() {
    _current = Rng().Range(0, QuestionCount());
}

} // namespace wisp
