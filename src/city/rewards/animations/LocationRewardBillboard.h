#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class SpriteRenderer;

/// Two posters that take turns, by themselves or on a tap. Only a tap makes the hero cheer.
class LocationRewardBillboard : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void IdleAnim() override;
    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    Routine ChangePoster();

    /// The one that shows.
    Handle<SpriteRenderer> _firstPoster;
    Handle<SpriteRenderer> _secondPoster;
    float _timeOutChanging = 4;
    float _timeToChange = 1;
    std::vector<Handle<Object>> _baseSprites;
    float _timeToAppearing = 1;
    bool _isChanging = false;
    Callback<> _happyCharacter;
};

} // namespace wisp
