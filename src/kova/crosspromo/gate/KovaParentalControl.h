#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "framework/neighbours/IAskingParentalControl.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"

namespace wisp {

/// Shows the parental gate on the cross-promotion canvas, which would cover a popup.
class KovaParentalControl : public Service, public IParentalControlShowMode {
public:
    void Describe(Fields& fields) override { fields.Injected(_canvas); }

    void Show(Callback<> closeCallback) override { _canvas->ShowKovaParentControl(std::move(closeCallback)); }

private:
    CrosspromoAdsViewController* _canvas = nullptr;
};

} // namespace wisp
