#pragma once

#include "services/gate/AbstractParentalControl.h"

namespace wisp {

class ILocalizationController;

/// Names three digits in words, to be tapped in that order: easy for whoever can read.
class NumericParentalControl : public AbstractParentalControl {
public:
    void Describe(Fields& fields) override;

    std::string Question() const override;
    void PickNumber(int number) override;

private:
    void PrepareToControl() override;

    ILocalizationController* _localizationController = nullptr;
    std::vector<int> _asked;
    std::vector<int> _picked;
};

} // namespace wisp
