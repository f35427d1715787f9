#pragma once

#include "engine/core/Component.h"
#include "framework/ids/AdType.h"
#include "kova/data/MediationNetwork.h"

namespace wisp {

class CrosspromoAdsViewController;

/// Something that the cross-promotion canvas shows.
class AbstractAdView : public Component {
public:
    virtual bool IsShowed() const = 0;
    /// `success` is false only for a rewarded video that was closed early.
    virtual void Hide(bool success) = 0;
};

/// One view, whose object is active only while it is shown.
class AbstractAdSingleView : public AbstractAdView {
public:
    void Describe(Fields& fields) override;

    bool IsShowed() const override;
    void Hide(bool success) override;
    /// A tap on what it promotes.
    virtual void Click() = 0;
    void BackButtonClick();

protected:
    /// Starts with the back key switched off.
    void Show();
    virtual void BackButtonAction() {}

    CrosspromoAdsViewController* _canvas = nullptr;
    bool _backButtonEnabled = false;
};

/// The view of one type of ad. It reports its show, its clicks and its end through the canvas's events.
class AbstractAdTypeSingleView : public AbstractAdSingleView {
public:
    void Hide(bool success) override;
    void Click() override;

protected:
    explicit AbstractAdTypeSingleView(AdType adType) : _adType(adType) {}

    void Show(MediationNetwork network);

    const AdType _adType;

private:
    MediationNetwork _network{};
};

} // namespace wisp
