#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Input;
class Label;
class UIItem;

/// The full-screen ad of the stand-ins: a plain card that its button or the back key closes at any time.
class TestAdCard : public Component {
public:
    struct Ad {
        std::string caption;
        /// Given for a rewarded ad, and called once it has been up long enough.
        Callback<> onReward;
        Callback<> onClick;
        Callback<> onClose;
    };

    void Describe(Fields& fields) override;

    /// False while another is up.
    [[nodiscard]] bool Show(Ad ad);
    bool IsShown() const;
    bool IsRewardPending() const { return _rewardPending; }

private:
    void OnCreate() override;
    Routine CountDown();
    void Close();

    Handle<Object> _view;
    Handle<UIItem> _card;
    Handle<UIItem> _close;
    Handle<Label> _caption;
    Handle<Label> _status;
    int _rewardSeconds = 1;
    Input* _input = nullptr;
    Ad _ad;
    bool _rewardPending = false;
};

} // namespace wisp
