/*
 * Checks how JSON templates become objects: nesting, overrides, references, reuse between scenes,
 * error messages and cloning. Trees are spawned or loaded through a Stage, with named templates
 * written as files beforehand. Probes then show what arrived, as their fields cover numbers,
 * colours, layers, references and nested records.
 */
#include "engine/base/ContentError.h"
#include "engine/core/Probe.h"
#include "support/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wisp {

// Stands in one source file, since several include the header; LifetimeTest.cpp spawns probes by
// this name too.
WISP_COMPONENT(Probe);

namespace {

TEST(Template, NestsOverridesAndResolvesReferencesInTheirOwnFile) {
    Stage stage;
    stage.Write("Lamp.json", R"({
        "components": { "Probe": { "number": 1, "color": "#ff000080", "other": "Bulb" } },
        "children": [ { "name": "Bulb", "position": [0, 2], "components": { "Probe": {} } } ] })");

    Object& street = stage.Spawn(R"({ "scale": 2, "layer": "Popup", "children": [
        { "template": "Lamp" },
        { "template": "Lamp", "name": "Second", "position": [3, 0, -1], "rotation": 90,
          "components": { "Probe": { "number": 2 }, "Probe#2": { "enabled": false } },
          "parts": { "Bulb": { "components": { "Probe": { "other": "Lamp/Bulb" } } } } } ] })",
                                 {std::string("gift")});

    // The second lamp overrides the number and keeps the template's colour, whose last byte 80 is
    // 128 of 255. "Probe#2" adds another Probe beside the first.
    const Probe& second = street.Find("Second")->Require<Probe>();
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(second.argument, "gift");
    EXPECT_FALSE(second.GetObject().GetAll<Probe>().at(1)->IsEnabled());
    // "Bulb" was written in Lamp.json and is looked up inside this copy of the lamp. "Lamp/Bulb"
    // was written in the street, so it starts there and finds the first lamp's bulb.
    EXPECT_EQ(&second.other->GetObject(), street.Find("Second/Bulb"));
    EXPECT_EQ(&second.other->other->GetObject(), street.Find("Lamp/Bulb"));
    EXPECT_EQ(second.other->GetObject().GetLayer(), Layer::Popup);
    // The bulb's (0, 2) turned by 90 degrees is (-2, 0); moved by 3 it is (1, 0), and the street's
    // scale of 2 makes it (2, 0). The depth of -1 is not scaled.
    EXPECT_LT(Distance(second.other->GetTransform().Position(), {2, 0, -1}), 1e-5);
}

TEST(Template, OneThatNoSceneAskedForSinceTheOneBeforeIsReadAgain) {
    Stage stage;
    const auto lampNumbered = [&](int number) {
        // Doubled braces are fmt's way to write a single one; the lone pair takes the number.
        stage.Write("Lamp.json",
                    fmt::format(R"({{ "components": {{ "Probe": {{ "number": {} }} }} }})", number));
    };
    const auto loadedNumber = [&] {
        return stage.Load(R"({ "children": [ { "name": "Lamp", "template": "Lamp" } ] })")
            .Find("Lamp")
            ->Require<Probe>()
            .number;
    };
    lampNumbered(1);
    EXPECT_EQ(loadedNumber(), 1);
    lampNumbered(2);

    // The file already says 2, so a result of 1 means the copy in memory was used. That load asks
    // for the lamp again, so the two empty scenes after it are counted afresh.
    stage.Load("{}");
    EXPECT_EQ(loadedNumber(), 1) << "A street's templates must outlast one of its repairs";
    stage.Load("{}");
    stage.Load("{}");
    EXPECT_EQ(loadedNumber(), 2) << "Two scenes without it should have let it go";
}

TEST(Template, AMistakeNamesItsFileAndPlaceAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "children": [ )", "Spawned.json"},
        {R"([])", "Spawned.json: at /: expected a record"},
        {R"({ "postion": [0, 0] })", "at /postion: an object has no such property"},
        {R"({ "position": [0] })", "at /position: expected 2 or 3 numbers"},
        {R"({ "children": [{ "name": "A", "components": { "Prob": {} } }] })",
         "/children/A/components/Prob:"},
        {R"({ "components": { "Probe": { "nmber": 1 } } })", "Probe/nmber: there is no such field"},
        {R"({ "components": { "Probe": { "number": "1" } } })", "Probe/number: expected a whole number"},
        {R"({ "components": { "Probe": { "layer": "Top" } } })", "\"Top\" is none of World, Interface"},
        {R"({ "components": { "Probe": { "color": "#12345g" } } })", "expected a colour"},
        {R"({ "components": { "Probe": { "stops": [{}] } } })", "stops/0: \"place\" is missing"},
        {R"({ "components": { "Probe": { "other": "Nobody" } } })", "there is no object \"Nobody\""},
        {R"({ "components": { "Probe": { "other": ".." } } })", "there is no object"},
        {R"({ "children": [{ "name": "A" }], "components": { "Probe": { "other": "A" } } })", "has no Probe"},
        {R"({ "parts": { "A": {} } })", "there is no such part"},
        {R"({ "template": "Missing" })", "there is no template \"Missing\""},
        {R"({ "template": "Loop" })", "Loop.json: at /children/0/template: the template contains itself"},
    };
    Stage stage;
    // A template is found by its file name, so one that contains itself has to be written first.
    // Its error names Loop.json, where the mistake stands, and not the spawned tree.
    stage.Write("Loop.json", R"({ "children": [{ "template": "Loop" }] })");
    const Object& root = stage.Load("{}");
    for (const auto& [tree, message] : cases) {
        const auto spawn = [&stage, &tree = tree] { stage.Spawn(tree); };
        EXPECT_THAT(spawn, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
        // Some mistakes, such as a reference to an object without a Probe, sit in trees that are
        // otherwise sound; whatever was built before the error must be gone from the scene.
        EXPECT_TRUE(root.Children().empty()) << tree;
    }
}

TEST(Template, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    Stage stage;
    Object& root = stage.Spawn(R"({ "children": [
        { "name": "Outsider", "components": { "Probe": {} } },
        { "name": "Bus", "components": { "Probe": { "other": "Outsider", "stops": [{ "place": "Door" }] } },
          "children": [ { "name": "Door" } ] } ] })");
    Object& bus = *root.Find("Bus");
    // Changed after the spawn, so the copy shows that cloning takes the present value and not the
    // one from the template.
    bus.Require<Probe>().number = 7;

    // The copy goes into the very object being cloned, and must still hold just the door and no
    // copy of itself.
    Object& copy = bus.Clone(&bus);

    const Probe& probe = copy.Require<Probe>();
    EXPECT_EQ(probe.number, 7);
    EXPECT_TRUE(probe.IsActiveAndEnabled());
    EXPECT_EQ(copy.Children().size(), 1u);
    // The door lies inside the cloned tree, so the reference moves to the copy's own door; the
    // outsider lies beyond it and stays shared.
    EXPECT_EQ(&probe.stops.at(0).place->GetObject(), copy.Find("Door"));
    EXPECT_EQ(&probe.other->GetObject(), root.Find("Outsider"));
    // The filter decides which components are copied; refusing them leaves an object without its
    // Probe.
    EXPECT_FALSE(bus.Clone(&root, [](const Component&) { return false; }).Get<Probe>());
}

} // namespace
} // namespace wisp
