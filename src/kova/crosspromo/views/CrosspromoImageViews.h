/*
 * Declares the views that promote an app with a still picture. The shared base holds the picture
 * and its button, and the subclasses fix the ad type that goes with each event and add what
 * differs between a strip and a full screen.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "kova/crosspromo/views/AbstractAdView.h"

namespace wisp {

class CreativeImage;
class IMonetizationController;
class UniversalButton;

class AbstractCrosspromoImageView : public AbstractAdTypeSingleView {
public:
    void Describe(Fields& fields) override;

    virtual void Show(MediationNetwork network, Sprite sprite);
    void Hide(bool success) override;

protected:
    using AbstractAdTypeSingleView::AbstractAdTypeSingleView;

    void OnActivate() override;

    Handle<CreativeImage> _image;

private:
    Handle<UniversalButton> _button;
};

class CrosspromoBannerImageView : public AbstractCrosspromoImageView {
public:
    CrosspromoBannerImageView() : AbstractCrosspromoImageView(AdType::Banner) {}

    // Raises no event, as a pause is neither an end nor a new show.
    void SetPause(bool paused);
};

class CrosspromoInterstitialImageView : public AbstractCrosspromoImageView {
public:
    CrosspromoInterstitialImageView() : AbstractCrosspromoImageView(AdType::Interstitial) {}

    void Describe(Fields& fields) override;

    void Show(MediationNetwork network, Sprite sprite) override;
    // Closes the view as well, unlike a tap on a banner.
    void Click() override;

private:
    void OnActivate() override;
    void BackButtonAction() override { Hide(true); }

    Handle<UniversalButton> _closeButton;
    IMonetizationController* _monetizationController = nullptr;
};

} // namespace wisp
