/*
 * Builds its buttons once, then places and sizes them again on each frame from the camera's view,
 * so they follow a change of screen. Each click carries the number of answers that was fixed when
 * its button was built, and ShowDialog makes a dialog with that many, whose outcomes are only
 * logged.
 */
#include "framework/ui/dialogs/SystemDialogDemo.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/input/Collider.h"
#include "engine/input/UIItem.h"
#include "engine/text/Label.h"
#include "framework/ui/dialogs/SystemDialogService.h"

namespace wisp {
namespace {

constexpr const char* Captions[] = {"Dialog with one\npossible answer", "Dialog with two\npossible answers",
                                    "Dialog with three\npossible answers"};
constexpr Color ButtonColor{0.29f, 0.2f, 0.27f, 1};

// As shares of the screen.
constexpr Vec2 ButtonSize{0.35f, 0.15f};
constexpr float Left = 0.1f;
constexpr float FirstTop = 0.95f;
// From one top edge to the next: the tops lie at 0.95, 0.775 and 0.6, and a height of 0.15 leaves
// a gap of 0.025.
constexpr float Pitch = 0.175f;
constexpr float FontSize = 0.035f;

} // namespace

WISP_COMPONENT(SystemDialogDemo);

void SystemDialogDemo::Describe(Fields& fields) {
    fields.Injected(_systemDialogService).Injected(_cameras);
}

void SystemDialogDemo::OnCreate() {
    for (const char* caption : Captions) {
        // Counted before the button is added, so the captions must stand in the order of one, two
        // and three answers.
        const int answers = static_cast<int>(_buttons.size()) + 1;
        Object& button = GetObject().CreateChild(fmt::format("Dialog{}", answers));
        button.Add<RectRenderer>().SetColor(ButtonColor);
        button.Add<Label>().SetText(caption);
        button.Add<BoxCollider>();
        button.Add<UIItem>().OnClick.Subscribe(this, [this, answers] { ShowDialog(answers); });
        _buttons.emplace_back(&button);
    }
}

void SystemDialogDemo::AfterFrameUpdate() {
    const Camera* camera = _cameras->Of(GetObject());
    if (!camera)
        return;
    const Vec2 screen = camera->View().Size();
    float top = FirstTop;
    for (Object* button : _buttons) {
        // The position is the button's centre, hence the half sizes: the first one lies at (0.275,
        // 0.875) of the view.
        button->GetTransform().SetPlanePosition(
            camera->ViewportToWorld({Left + ButtonSize.x / 2, top - ButtonSize.y / 2}));
        button->Require<RectRenderer>().SetSize(screen * ButtonSize);
        // The same size as the rectangle, so the area that takes touches matches the one that is
        // seen.
        button->Require<BoxCollider>().SetBox(screen * ButtonSize);
        // The view's width is turned into pixels and the result rounded down: 1010 pixels give
        // 35.35, so size 35.
        button->Require<Label>().SetFontSize(std::floor(screen.x * PixelsPerUnit * FontSize));
        top -= Pitch;
    }
}

void SystemDialogDemo::ShowDialog(int answers) {
    MobileSystemDialog dialog{"Dialog title", "Dialog body", {}, {this, [] { LogInfo("dissmis"); }}};
    // The answer comes after this function has returned, so each callback holds its own copy of i.
    for (int i = 1; i <= answers; ++i)
        dialog.buttons.push_back(
            {fmt::format("Answer {}", i), {this, [i] { LogInfo("Answer {} click", i); }}});
    _systemDialogService->Show(dialog);
}

} // namespace wisp
