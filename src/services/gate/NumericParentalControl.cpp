/*
 * Draws three different digits, names them through localized texts and collects the picks until
 * there are three to compare, in order, with the digits drawn.
 */
#include "services/gate/NumericParentalControl.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ILocalizationController.h"

#include <algorithm>

namespace wisp {

namespace {

constexpr size_t DigitsAsked = 3;

} // namespace

void NumericParentalControl::Describe(Fields& fields) {
    AbstractParentalControl::Describe(fields);
    fields.Injected(_localizationController);
}

std::string NumericParentalControl::Question() const {
    std::string question;
    for (const int digit : _asked) {
        if (!question.empty())
            question += ", ";
        question += _localizationController->GetText("Popup.ParentalControl." + std::to_string(digit));
    }
    return question;
}

void NumericParentalControl::PickNumber(int number) {
    _picked.push_back(number);
    if (_picked.size() < DigitsAsked)
        return;
    // std::equal finds an empty range equal to anything, so without the emptiness test three picks
    // made before any draw would pass.
    const bool passed = !_asked.empty() && std::equal(_asked.begin(), _asked.end(), _picked.begin());
    // The new digits are in place before the result is reported, so whoever reacts to it by
    // reading Question gets the next attempt's.
    if (!passed)
        PrepareToControl();
    Result(passed);
}

void NumericParentalControl::PrepareToControl() {
    _asked.clear();
    _picked.clear();
    std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    while (_asked.size() < DigitsAsked) {
        _asked.push_back(Rng().Pick(digits));
        // Taking out the drawn digit keeps the three distinct, which they must be as a digit
        // button can be picked once in an attempt.
        std::erase(digits, _asked.back());
    }
}

} // namespace wisp
