#pragma once

#include "city/rewards/animations/BaseLocationRewardAnim.h"

namespace wisp {

class Animator;

/// Things on strings, which fade in and dance when tapped.
class LocationRewardBaloons : public BaseLocationRewardAnim {
public:
    void Describe(Fields& fields) override;

    void ClickAnim(Callback<> happy) override;
    float AppearingAnim(Callback<> happy) override;

private:
    std::vector<Handle<Object>> _baloonsSprites;
    Handle<Animator> _animator;
    std::string _clickAnimTrigger = "click";
    float _timeAppearing = 1;
    float _timeOutclick = 2;
    bool _isCanClick = true;
};

} // namespace wisp
