#pragma once

#include "engine/core/Component.h"
#include "engine/device/ads/BannerShape.h"

namespace wisp {

class Label;
class RectRenderer;

/// The banner of the stand-ins: a plain strip that takes the touches on it.
class TestAdBanner : public Component {
public:
    /// It starts hidden, and lasts for as long as the objects of `library` do.
    static TestAdBanner& Create(const Behaviour& library, BannerShape shape, const std::string& caption,
                                Callback<> onClick);

    void Describe(Fields& fields) override;

    void SetShown(bool shown);

private:
    void Fit(BannerShape shape);

    Handle<RectRenderer> _border;
    Handle<RectRenderer> _face;
    Handle<Label> _caption;
};

} // namespace wisp
