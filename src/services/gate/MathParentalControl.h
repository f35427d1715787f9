#pragma once

#include "services/gate/AbstractParentalControl.h"

namespace wisp {

/// A sum whose answer is one digit.
struct MathQuestion {
    int left;
    int right;

    std::string Question() const { return std::to_string(left) + " + " + std::to_string(right); }
    int Answer() const { return left + right; }
};

/// Asks a small sum, and another one after each wrong answer.
class MathParentalControl : public AbstractParentalControl {
public:
    /// Two questions or more.
    explicit MathParentalControl(std::vector<MathQuestion> questions = {{3, 4}, {6, 2}, {5, 3}, {3, 3}})
        : _questions(std::move(questions)) {}

    std::string Question() const override { return _questions[_current].Question(); }
    void PickNumber(int number) override;

private:
    void PrepareToControl() override;
    int QuestionCount() const { return static_cast<int>(_questions.size()); }

    std::vector<MathQuestion> _questions;
    int _current = 0;
};

} // namespace wisp
