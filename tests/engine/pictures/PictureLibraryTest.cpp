/*
 * Checks how long the picture library keeps the descriptions it has read. A stage writes two small
 * manifests, then loads scenes that name them, and the tests look at what the library still knows
 * after each load. A name survives one scene that does not ask for it and goes with the second,
 * unless somebody holds its description.
 */
#include "engine/pictures/PictureLibrary.h"

#include "support/Stage.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

/// A picture of a root and one part, neither with pixels of its own.
std::string TwoPartManifest(std::string_view part) {
    return R"({ "pages": {}, "parts": [ { "id": "", "parent": -1, "pivot": [0, 0] },
                { "id": ")" +
           std::string(part) + R"(", "parent": 0, "pivot": [100, 0] } ] })";
}

class PictureDescriptions : public testing::Test {
protected:
    PictureDescriptions() {
        stage.Write("Pictures/Kite.json", TwoPartManifest("tail"));
        stage.Write("Pictures/Boat.json", TwoPartManifest("sail"));
    }

    // Has to come before the reference below, which is initialised from it.
    Stage stage;
    PictureLibrary& pictures = stage.Get<PictureLibrary>();
};

TEST_F(PictureDescriptions, WhatNoSceneAskedForSinceTheOneBeforeIsLetGoAndReadAgainWhenAsked) {
    stage.Load(R"({ "children": [ { "picture": "Kite" }, { "picture": "Kite/tail" } ] })");
    EXPECT_EQ(pictures.KnownNames(), 2) << "Kite, and Kite/tail, which is no picture's name";
    stage.Load(R"({ "children": [ { "picture": "Boat" } ] })");
    EXPECT_EQ(pictures.KnownNames(), 3) << "A street's pictures must outlast one of its repairs";
    // The load before this one did not ask for Kite either, so its two names go now and 3 becomes
    // 1.
    stage.Load(R"({ "children": [ { "picture": "Boat" } ] })");
    EXPECT_EQ(pictures.KnownNames(), 1) << "Only the boat should be left";

    stage.Write("Pictures/Kite.json", TwoPartManifest("tassel"));
    const Object& kite =
        *stage.Load(R"({ "children": [ { "name": "Kite", "picture": "Kite" } ] })").Find("Kite");
    EXPECT_TRUE(kite.Find("tassel")) << "Asked for again, a description is read again";
}

TEST_F(PictureDescriptions, AHeldDescriptionOutlastsTheScenesAndIsTheOneFoundAgain) {
    stage.Load(R"({ "children": [ { "picture": "Kite" } ] })");
    const std::shared_ptr<const Picture> held = pictures.Hold("Kite");
    ASSERT_TRUE(held);
    EXPECT_FALSE(pictures.Hold("Nothing"));
    // Two loads without a kite would be enough to drop the description if nobody held it.
    stage.Load("{}");
    stage.Load("{}");

    ASSERT_EQ(held->parts.size(), 2);
    EXPECT_EQ(held->parts[1].id, "tail");
    EXPECT_EQ(pictures.Find("Kite/tail").picture, held.get()) << "The library must not read a second copy";
}

} // namespace
} // namespace wisp
