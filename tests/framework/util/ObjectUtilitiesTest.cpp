/*
 * Covers small helpers for pooling, child layout, curved movement, random draws, empty lists, enum
 * listing and work handed to the main thread. Most tests call a helper and compare its result
 * directly, while the curve and the draws are repeated often enough to meet each possible outcome.
 * Pool and movement tests need a stage for their objects, and the thread helper advances only when
 * it is ticked.
 */
#include "framework/util/EnumUtil.h"
#include "framework/util/GenericPool.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/ThreadHelper.h"
#include "framework/util/TransformExtensions.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace wisp {

namespace {

using namespace TransformExtensions;

TEST(GenericPool, HandsOutTheLastReleasedAndGrowsOnlyWhenEmpty) {
    Stage stage;
    Object& root = stage.Spawn(R"({"children": [{"name": "Spark", "active": false}]})");
    // The inactive child is the prototype. Two copies are made in advance under a holder named
    // after it, and the false argument below hands one out without activating it.
    GenericPool<Transform> pool(*root.Find("Spark"), 2, root);
    const Object& holder = *root.Find("SparkPool");

    Transform& first = pool.GetObjectFromPool();
    Transform& second = pool.GetObjectFromPool(false);
    EXPECT_TRUE(first.GetObject().IsActive());
    EXPECT_FALSE(second.GetObject().IsActive());
    EXPECT_EQ(holder.Children().size(), 2u);
    // Both prepared objects are out, so this call grows the pool to three, and the new copy keeps
    // the prototype's plain name.
    EXPECT_EQ(pool.GetObjectFromPool().Name(), "Spark");

    first.GetObject().SetParent(&root);
    pool.ReleaseObject(first);
    // The second release must have no effect, or the same object would be counted as free twice
    // and could be handed out to two users.
    pool.ReleaseObject(first);
    EXPECT_EQ(pool.GetInfo(), "Spark: 2 in use, 1 free");
    // Answers false for a released object although the pool still holds it. Release also switched
    // it off and moved it from the root back to the holder.
    EXPECT_FALSE(pool.IsObjectExistInPool(first));
    EXPECT_FALSE(first.GetObject().IsActive());
    EXPECT_EQ(first.GetObject().Parent(), &holder);
    EXPECT_EQ(&pool.GetObjectFromPool(), &first);
    EXPECT_EQ(pool.GetRangeActiveObjects(1).at(0), &second);

    pool.ReleaseAllObjects();
    EXPECT_EQ(pool.FreeToUseObjectsCount(), 3u);
}

TEST(TransformExtensions, CentresTheActiveChildren) {
    Stage stage;
    const Transform& row =
        stage
            .Spawn(
                R"({"children": [{"name": "a"}, {"name": "off", "active": false}, {"name": "b"}, {"name": "c"}]})")
            .GetTransform();
    AlignChildsByX(row, 2, true);
    std::vector<float> places;
    for (const Transform* child : GetChildsList(row, false))
        places.push_back(child->LocalPosition().x);
    // Three active children with a spacing of 2 land at -2, 0 and 2. The inactive one is skipped
    // in the spacing and keeps its 0, which is the second entry.
    EXPECT_THAT(places, testing::ElementsAre(-2, 0, 0, 2));
    // Depth counts from 1, so an object without a parent has 1 and its child 2.
    EXPECT_EQ(GetDepthLevel(row), 1);
    EXPECT_EQ(GetDepthLevel(*GetChildsList(row, true)[0]), 2);
}

TEST(TransformExtensions, ACurvedMoveBulgesEitherWayAndKeepsItsDepth) {
    Stage stage;
    Transform& mover = stage.Spawn(R"({"position": [0, 0, 3]})").GetTransform();
    std::set<bool> sides;
    for (int i = 0; i < 50; ++i) {
        // The straight middle would be (5, 2). The curve keeps x and shifts y by 1 to 2 up or down
        // at random; fifty tries make it practically certain that both sides occur.
        const Vec3 middle = GetPathToPosition(mover, {10, 4, 3})[0];
        EXPECT_EQ(middle.x, 5);
        EXPECT_NEAR(Distance(middle.y, 2), 1.5, 0.5);
        sides.insert(middle.y > 2);
    }
    EXPECT_EQ(sides.size(), 2u);

    // The target names no depth, so the object has to arrive with the 3 it started from.
    MoveBySpline(mover, mover, {10, 4}, 0.5f);
    stage.Wait(0.6f);
    EXPECT_LT(Distance(mover.Position(), Vec3(10, 4, 3)), 1e-4);
}

TEST(ListExtensions, DrawsEveryOrderAndEveryItem) {
    // The fixed seed makes the run repeatable. Three items have 3! = 6 orders, and 200 rounds are
    // plenty to meet them all, both by shuffling and by drawing.
    Random random(1);
    std::set<std::vector<int>> shuffled, drawn;
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3}, taken{0, 0, 0}, rest = list;
        ListExtensions::Shuffle(list, random);
        shuffled.insert(list);
        for (int& item : taken)
            item = ListExtensions::RemoveRandomItem(rest, random);
        drawn.insert(taken);
        // By now the list is used up, and drawing from an empty list gives a default value, 0 for
        // int, instead of failing.
        EXPECT_EQ(ListExtensions::RemoveRandomItem(rest, random), 0);
    }
    EXPECT_EQ(shuffled.size(), 6u);
    EXPECT_EQ(drawn, shuffled);
}

TEST(CollectionExtensions, AMissingListCountsAsEmpty) {
    using List = std::optional<std::vector<int>>;
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(List()));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(List(std::in_place)));
    // This list holds one element whose value is 0, so it is not empty.
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(List(std::vector{0})));
}

// Deliberately declared out of numerical order, with Eleven following Ten as 11, so that listing
// by declaration would fail the test.
WISP_ENUM(Jumbled, Ten = 10, Eleven, Two = 2);

TEST(EnumUtil, ListsByNumber) {
    EXPECT_THAT(EnumUtil::GetValues<Jumbled>(),
                testing::ElementsAre(Jumbled::Two, Jumbled::Ten, Jumbled::Eleven));
}

TEST(ThreadHelper, RunsOneActionAFrame) {
    ThreadHelper helper;
    std::string ran;
    // The thread is joined before the first tick, so the string is touched by the main thread
    // alone.
    std::thread([&] {
        helper.ExecuteOnMainThread([&] {
            ran += 'a';
            // Queued while "a" is running, this goes behind "b", which was already waiting. An
            // action must therefore be able to add another from inside itself.
            helper.ExecuteOnMainThread([&] { ran += 'c'; });
        });
        helper.ExecuteOnMainThread([&] { ran += 'b'; });
    }).join();
    // The fourth tick finds the queue empty and must change nothing.
    for (const char* expected : {"a", "ab", "abc", "abc"}) {
        helper.Tick();
        EXPECT_EQ(ran, expected);
    }
}

} // namespace

} // namespace wisp
