/*
 * Switches a view's object on and off and has the canvas work out its input block again after each
 * change. The typed views also report their show, click and end to the canvas, with the network
 * kept from the last show.
 */
#include "kova/crosspromo/views/AbstractAdView.h"

#include "engine/core/Core.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"

namespace wisp {

void AbstractAdSingleView::Describe(Fields& fields) {
    fields.Injected(_canvas);
}

bool AbstractAdSingleView::IsShowed() const {
    return GetObject().IsActiveSelf();
}

void AbstractAdSingleView::Show() {
    _backButtonEnabled = false;
    GetObject().SetActive(true);
    // After the switch, as the canvas goes by which objects are active.
    _canvas->RefreshState();
}

void AbstractAdSingleView::Hide(bool) {
    GetObject().SetActive(false);
    _canvas->RefreshState();
}

void AbstractAdSingleView::BackButtonClick() {
    if (_backButtonEnabled)
        BackButtonAction();
}

void AbstractAdTypeSingleView::Show(MediationNetwork network) {
    _network = network;
    AbstractAdSingleView::Show();
    _canvas->PushShowEvent(_adType, _network);
}

void AbstractAdTypeSingleView::Hide(bool success) {
    AbstractAdSingleView::Hide(success);
    _canvas->PushHideEvent(_adType, _network, success);
}

void AbstractAdTypeSingleView::Click() {
    _canvas->PushClickEvent(_adType, _network);
}

} // namespace wisp
