/*
 * Checks the order in which a container runs the hooks of its services, and how it wires services
 * and components that need one another. Hooked services write to a common diary, whose text gives
 * the order. The hen and the egg form a circle, which works only if both exist before either one's
 * hooks run.
 */
#include "engine/core/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

struct IVoiceOf {
    virtual ~IVoiceOf() = default;
};

template <char Letter>
struct Hooked : Service, IInitializable, ITickable, IDisposable, IVoiceOf {
    explicit Hooked(std::string* diary) : diary(diary) {}

    void Initialize() override { *diary += {'+', Letter}; }
    void Tick() override { *diary += {'.', Letter}; }
    void Dispose() override { *diary += {'-', Letter}; }

    std::string* diary;
};

TEST(Container, HooksGoByPriorityThenByOrderOfBindingAndDisposeInReverse) {
    // Declared outside the block, because the disposal entries are written when the stage ends.
    std::string diary;
    {
        Stage stage;
        Container& app = stage.GetWorld().AppServices();
        app.SetPriority<Hooked<'c'>>(-1);
        app.Bind<Hooked<'a'>>(&diary).As<IVoiceOf>();
        app.Bind<Hooked<'b'>>(&diary).As<IVoiceOf>("other");
        app.Bind<Hooked<'c'>>(&diary);
        app.Start();
        stage.Step();

        EXPECT_EQ(app.Find<IVoiceOf>(), app.Find<Hooked<'a'>>());
        EXPECT_EQ(app.Find<IVoiceOf>("other"), app.Find<Hooked<'b'>>());
    }
    // The service c has priority -1 and goes first, a and b follow in order of binding, and
    // disposal runs backwards.
    EXPECT_EQ(diary, "+c+a+b.c.a.b-b-a-c");
}

struct Hen;

struct Egg : Component {
    void Describe(Fields& fields) override { fields.Injected(hen).InjectedIfBound(voice); }
    void OnCreate() override;

    Hen* hen = nullptr;
    IVoiceOf* voice = nullptr;
    bool sawWholeHen = false;
};
WISP_COMPONENT(Egg);

struct Hen : Service {
    void Describe(Fields& fields) override { fields.Injected(egg).Injected(clock); }

    Egg* egg = nullptr;
    Clock* clock = nullptr;
};

void Egg::OnCreate() {
    // True only if the hen's own fields were filled before this hook of the egg ran.
    sawWholeHen = hen->egg == this && hen->clock;
}

struct Farm : SceneInstaller {
    void InstallBindings(Container& container) override {
        container.Bind<Hen>().Eager();
        container.Bind<Egg>().FromTemplate("Egg");
    }
};
WISP_COMPONENT(Farm);

TEST(Container, ACircleIsWhollyInjectedBeforeAnyHookAndEndsWithItsScene) {
    Stage stage;
    stage.Write("Egg.json", R"({ "components": { "Egg": {} } })");
    stage.Load(R"({ "components": { "Farm": {} } })");
    const Handle<Hen> hen = &stage.Get<Hen>();
    EXPECT_TRUE(hen->egg->sawWholeHen);
    // Nothing binds IVoiceOf in this test, and the optional field stays null instead of failing.
    EXPECT_FALSE(hen->egg->voice);

    stage.Load("{}");

    EXPECT_FALSE(hen);
    EXPECT_THAT([&] { stage.GetWorld().SceneServices().Instantiate("Egg"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Egg needs a Hen")));
}

} // namespace
} // namespace wisp
