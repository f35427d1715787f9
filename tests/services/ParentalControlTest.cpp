/*
 * Checks that a gate runs the action handed to it once after a right answer, and not at all when
 * it is left or answered wrongly. Start binds the wanted gate, Ask hands it an action that counts
 * transitions, and the helpers work out the answer from the question text and tap it. A right
 * answer alone changes nothing: the action waits for Continue, or for the canvas to close.
 */
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/buttons/AbstractButton.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/EmptyScene.h"
#include "services/FixedMonetization.h"
#include "services/compliance/UwgComplianceController.h"
#include "services/gate/NumericParentalControl.h"
#include "services/gate/ParentalControlInstaller.h"
#include "services/gate/WithoutParentalControl.h"

#include <gmock/gmock.h>
#include <set>

namespace wisp {

namespace {

using testing::Contains;
using testing::ElementsAre;

// Being an Owner lets the fixture pass itself as the owner of the callbacks that it gives to the
// gate.
class ParentalControlTest : public testing::Test, public Owner {
protected:
    template <class GateType>
    void Start(std::function<void(Container&)> more = [](Container&) {}) {
        // The extra bindings are captured by value, because the function stays in the game after
        // this call has returned. They run last, on top of the gate and the monetization
        // controller.
        game.rebind = [more](Container& container) {
            container.Bind<FixedMonetization>().As<IMonetizationController>();
            ParentalControlInstaller::Install<GateType>(container);
            more(container);
        };
        game.Start();
        EnterEmptyScene(game);
    }

    IParentalControl& Gate() { return game->Get<IParentalControl>(); }
    PopupManager& Popups() { return game->Get<PopupManager>(); }

    void Ask(ParentalControlShowMode mode = ParentalControlShowMode::Popup) {
        Gate().ControlTransition({this, [this] { ++transitions; }}, mode);
        game->Wait(1);
    }
    /// Reads the question as a parent would.
    std::vector<int> AskedDigits() {
        // The position of a word is its digit, so "three, one, four" becomes 3, 1, 4. The std::ws
        // drops the space behind each comma. An unknown word would give 10, for which there is no
        // digit.
        const std::vector<std::string> words{"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
        std::vector<int> digits;
        std::istringstream question(Gate().Question());
        for (std::string word; std::getline(question >> std::ws, word, ',');)
            digits.push_back(static_cast<int>(std::ranges::find(words, word) - words.begin()));
        return digits;
    }
    int AskedSum() { return Gate().Question()[0] - '0' + Gate().Question()[4] - '0'; }
    void Pick(const std::vector<int>& digits) {
        for (const int digit : digits)
            game->Tap("Digit" + std::to_string(digit));
    }
    void Continue() {
        game->Tap("Continue");
        game->Wait(1);
    }

    TestGame game;
    int transitions = 0;
};

TEST_F(ParentalControlTest, NothingIsAskedWithoutAGateOrOutsideTheTeacherApprovedMode) {
    Start<WithoutParentalControl>();
    // An empty callback must be accepted as well. It adds nothing to the count, so the two
    // transitions come from the two calls of Ask.
    Gate().ControlTransition({}, ParentalControlShowMode::Popup);
    Ask(ParentalControlShowMode::Kova);
    Start<NumericParentalControl>();
    // Switched after the start, so the gate has to look at the mode when it is asked and not when
    // it is built.
    game->Get<FixedMonetization>().teacherApproved = false;
    Ask();
    EXPECT_EQ(transitions, 2);
    EXPECT_FALSE(Popups().IsAnyPopupsOpened());
}

TEST_F(ParentalControlTest, OnlyTheNamedDigitsInTheirOrderUnlockIt) {
    Start<NumericParentalControl>();
    Ask();
    const std::vector<int> first = AskedDigits();
    // The digits must differ, or swapping the first two might still give the right order.
    ASSERT_EQ(std::set(first.begin(), first.end()).size(), 3);
    // For 3, 1, 4 the taps are 1, 3, 4. Nothing is judged until the third digit, when the wrong
    // order brings a new question. Until then a picked digit can't be picked again.
    Pick({first[1], first[0]});
    EXPECT_FALSE(game->FindTouchable("Digit" + std::to_string(first[0])));
    Pick({first[2]});
    EXPECT_FALSE(game->FindTouchable("Continue"));
    EXPECT_NE(AskedDigits(), first);
    EXPECT_THAT(game->Labels(), Contains(Gate().Question()));

    Pick(AskedDigits());
    EXPECT_EQ(transitions, 0);
    // The place is looked up once, since the button may be gone after the first tap. The further
    // taps must not run the action again.
    const Vec2 button = game->FindTouchable("Continue").value().point;
    for (int tap = 0; tap < 3; ++tap)
        game->Tap(button);
    game->Wait(1);
    EXPECT_EQ(transitions, 1);
    EXPECT_FALSE(Gate().IsShowed());
}

TEST_F(ParentalControlTest, LeavingTheGateOpensNothingEvenAfterAPass) {
    Start<NumericParentalControl>();
    Ask();
    Pick(AskedDigits());
    // The answer was right, but Back comes before Continue, so the action is dropped.
    game->Back();
    game->Wait(1);
    EXPECT_FALSE(Gate().IsShowed());

    Ask();
    // The earlier pass must not carry over: the new question has to be answered from the start.
    EXPECT_FALSE(game->FindTouchable("Continue"));
    EXPECT_TRUE(Gate().IsShowed());
    // A level change closes the gate as well, again without running the action.
    game->Get<LevelChanger>().OnStartLoad(LevelId::MenuMain);
    EXPECT_FALSE(Gate().IsShowed());
    EXPECT_EQ(transitions, 0);
}

TEST_F(ParentalControlTest, AnActionThatClosesAPopupClosesTheOneThatItCameFrom) {
    Start<NumericParentalControl>();
    Popups().ShowPopup(PopupId::Push);
    game->Wait(1);
    // The gate lies on top of the Push popup. It must be gone before the action runs, or
    // ClosePopup would hit the gate and leave Push open.
    Gate().ControlTransition({this, [this] { Popups().ClosePopup(); }}, ParentalControlShowMode::Popup);
    game->Wait(1);
    Pick(AskedDigits());
    Continue();
    EXPECT_FALSE(Popups().IsAnyPopupsOpened());
}

TEST_F(ParentalControlTest, AWrongSumAlwaysBringsAnother) {
    Start<MathParentalControl>();
    Ask();
    // Questions are drawn anew, so several attempts give an accidental repeat the chance to show
    // up.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const std::string question = Gate().Question();
        Pick({1});
        EXPECT_NE(Gate().Question(), question);
    }
    EXPECT_FALSE(game->FindTouchable("Continue"));
    Pick({AskedSum()});
    Continue();
    EXPECT_EQ(transitions, 1);
}

TEST_F(ParentalControlTest, TheCanvasAsksWhereItIsBound) {
    // Keeps the close callback instead of drawing anything, so the test decides when the canvas
    // closes. With refuses set it closes at once, while the gate is still inside Show.
    struct Canvas : IParentalControlShowMode {
        void Show(Callback<> closeCallback) override {
            close = closeCallback;
            if (refuses)
                close();
        }
        Callback<> close;
        bool refuses = false;
    } canvas;
    Start<MathParentalControl>(
        [&](Container& container) { container.BindInstance(canvas).As<IParentalControlShowMode>("Kova"); });
    auto& gate = game->Get<IAskingParentalControl>();
    // The wrong answer comes first: sum + 1 must leave the count at 0, then the exact sum brings
    // it to 1, which is what 1 - error expects.
    for (const int error : {1, 0}) {
        Ask(ParentalControlShowMode::Kova);
        EXPECT_FALSE(Popups().IsAnyPopupsOpened());
        game.Spawn(R"({"components": {"UIItem": {}, "MathParentalControlCanvasButton": {"answer": )" +
                   std::to_string(AskedSum() + error) + "}}}")
            .Require<AbstractButton>()
            .SimulateClick();
        // Only asks for the transition on closing; after the wrong answer the closing must still
        // run nothing.
        gate.TransitOnClose();
        canvas.close();
        EXPECT_EQ(transitions, 1 - error);
    }
    canvas.refuses = true;
    Ask(ParentalControlShowMode::Kova);
    EXPECT_FALSE(gate.IsShowed());
    // The container refers to the canvas, which is a local and dies before the fixture's game
    // does, so the game has to end first.
    game.Quit();
}

TEST_F(ParentalControlTest, ObjectsFollowTheModes) {
    Start<WithoutParentalControl>(
        [](Container& container) { container.Bind<UwgComplianceController>().As<IUwgCompliance>(); });
    for (const bool on : {false, true}) {
        game->Get<UwgComplianceController>().SetValue(on, "test");
        game->Get<FixedMonetization>().teacherApproved = on;
        Object& root = game.Spawn(R"({
            "components": {"TeacherApprovedObject": {"defaultObject": "Usual", "teacherApprovedObject": "Approved"}},
            "children": [{"name": "Usual"}, {"name": "Approved"},
                {"name": "Off", "components": {"UwgComplianceObject": {}}},
                {"name": "On", "components": {"UwgComplianceObject": {"enabledOn": true}}}]})");
        game->Step();
        std::vector<bool> shown;
        for (const auto& child : root.Children())
            shown.push_back(child->IsActive());
        // In the order of the children: Usual, Approved, Off, On. With the modes on this reads
        // false, true, false, true.
        EXPECT_THAT(shown, ElementsAre(!on, on, !on, on));
    }
}

} // namespace

} // namespace wisp
