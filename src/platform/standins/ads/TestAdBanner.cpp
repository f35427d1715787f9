#include "platform/standins/ads/TestAdBanner.h"

#include "engine/core/Core.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/input/Collider.h"
#include "engine/input/UIItem.h"
#include "engine/layout/CameraAnchor.h"
#include "engine/text/Label.h"

namespace wisp {

namespace {

constexpr float BorderWidth = 0.08f;
constexpr float OffsetsPerUnit = 100;

/// In units: about what each takes of the screen of the device that it is meant for.
Vec2 SizeOf(BannerSize size) {
    constexpr float WiderThanAnyView = 200;
    switch (size) {
    case BannerSize::Standard:
        return {12.8f, 2};
    case BannerSize::Leaderboard:
        return {14.56f, 1.8f};
    default:
        return {WiderThanAnyView, 1.8f};
    }
}

} // namespace

WISP_COMPONENT(TestAdBanner);

TestAdBanner& TestAdBanner::Create(const Behaviour& library, BannerShape shape, const std::string& caption,
                                   Callback<> onClick) {
    Object& object = library.Instantiate("Device/TestAdBanner");
    auto& banner = object.Require<TestAdBanner>();
    banner.Fit(shape);
    banner._caption->SetText(caption);
    object.Require<UIItem>().OnClick.Subscribe(banner.Life(), std::move(onClick));
    return banner;
}

void TestAdBanner::Describe(Fields& fields) {
    fields.Required("border", _border).Required("face", _face).Required("caption", _caption);
}

void TestAdBanner::SetShown(bool shown) {
    GetObject().SetActive(shown);
}

void TestAdBanner::Fit(BannerShape shape) {
    const Vec2 size = SizeOf(shape.size);
    _border->SetSize(size);
    // For Standard, 12.8 by 2 less 0.16 each way is 12.64 by 1.84, which leaves 0.08 of border on
    // each side.
    _face->SetSize(size - 2 * BorderWidth);
    GetObject().Require<BoxCollider>().SetBox(size);

    const bool top = shape.edge == BannerEdge::Top;
    auto& anchor = GetObject().Require<CameraAnchor>();
    anchor.SetPoint(top ? AnchorPoint::UpperCenter : AnchorPoint::LowerCenter);
    // Moves the strip inwards by half its height, so that its outer edge meets that of the view:
    // Standard at the top gives -2 / 2 * 100 = -100, and Leaderboard at the bottom gives 90.
    anchor.SetOffset({0, (top ? -size.y : size.y) / 2 * OffsetsPerUnit});
}

} // namespace wisp
