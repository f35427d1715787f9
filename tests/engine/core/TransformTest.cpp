/*
 * Puts a tree of objects through random moves and compares the world position each transform
 * reports with one multiplied out from the local poses up to the root. Moves draw their objects
 * from one list of handles, and several may run before a check, so their effects can pile up. The
 * seed is fixed, so the same moves come again on every run and the step printed on a failure can
 * be found again.
 */
#include "engine/base/Random.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

/// Where an object is in the world, worked out afresh from its own pose and those of the objects above it.
Vec3 WorldPositionByTheTree(const Object& object) {
    Affine toWorld;
    float depth = 0;
    for (const Object* at = &object; at; at = at->Parent()) {
        const Transform& pose = at->GetTransform();
        // The parent's pose goes on the left, so that a point passes through the child's pose
        // first.
        toWorld = Affine::From(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale()) * toWorld;
        // Depth is a plain sum, untouched by scale and rotation: z of 1 under a parent at z of 2
        // is 3, whatever the parent's scale.
        depth += pose.LocalPosition().z;
    }
    return {toWorld.origin, depth};
}

TEST(Transform, FollowsItsObjectThroughEveryMoveInTheTree) {
    // Each step moves the tree one way at random, then every transform is held to the tree's own account.
    Stage stage;
    Random random(11);
    Object& top = stage.Spawn("{}");
    std::vector<Handle<Object>> objects{&top};
    // A destroyed object stays in the list until the end of the step, so a later move in the same
    // step can still pick it, and its handle must still resolve.
    const auto any = [&]() -> Object& { return *random.Pick(objects); };
    const auto pose = [&](Object& object) {
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(
            {random.Range(-3.0f, 3.0f), random.Range(-2.0f, 2.0f), random.Range(-1.0f, 1.0f)});
        transform.SetLocalRotation(random.Range(-90.0f, 90.0f));
        // A negative y mirrors the object, so flipped parents are covered too.
        transform.SetLocalScale({random.Range(0.5f, 2.0f), random.Range(-2.0f, 2.0f)});
    };
    const std::vector<std::function<void()>> moves = {
        [&] {
            Object& child = any().CreateChild("o");
            pose(child);
            objects.emplace_back(&child);
        },
        [&] { pose(any()); },
        [&] {
            // Set to what it already is, or changed and then put back before anything below asks, with one
            // last coordinate changed or none.
            Transform& transform = any().GetTransform();
            Vec3 position = transform.LocalPosition();
            float rotation = transform.LocalRotation();
            Vec2 scale = transform.LocalScale();
            // With the pose scrambled first, the setters below put old values back; without it
            // they set what is already there.
            if (random.Range(0, 2) == 0)
                pose(transform.GetObject());
            const float change = random.Range(0.5f, 1.0f);
            // A setter that skips equal values but compares too few coordinates would miss a
            // change in z or scale.y alone. The change is at least 0.5, far above the tolerance of
            // the check.
            switch (random.Range(0, 4)) {
            case 0:
                position.z += change;
                break;
            case 1:
                rotation += change;
                break;
            case 2:
                scale.y += change;
                break;
            default:
                break;
            }
            transform.SetLocalPosition(position);
            transform.SetLocalRotation(rotation);
            transform.SetLocalScale(scale);
            ASSERT_EQ(transform.LocalPosition(), position);
            ASSERT_EQ(transform.LocalRotation(), rotation);
            ASSERT_EQ(transform.LocalScale(), scale);
        },
        [&] {
            Object& object = any();
            // Both picks come from one list, so they may be the same object or one above the
            // other; such pairs are skipped to keep loops out of the tree.
            if (Object& parent = any(); &object != &top && !parent.IsInside(object))
                object.SetParent(&parent);
        },
        [&] {
            Object& object = any();
            Object& parent = any();
            if (&object == &top || parent.IsInside(object))
                return;
            const Vec3 before = object.GetTransform().Position();
            object.SetParentKeepingWorldPose(&parent);
            // Position alone is compared, since a turned child under an uneven scale can be
            // sheared, which a local position, rotation and scale cannot express.
            EXPECT_LT(Distance(object.GetTransform().Position(), before), 1e-3);
        },
        [&] {
            // The top is never destroyed or moved under another, so the list always holds
            // something to pick.
            if (Object& object = any(); &object != &top)
                object.Destroy();
        },
    };
    for (int step = 0; step < 300; ++step) {
        for (int i = random.Range(1, 4); i > 0; --i)
            random.Pick(moves)();
        stage.Step();
        // Comes after the step and before the checks, which follow every handle left.
        std::erase_if(objects, [](const Handle<Object>& object) { return !object; });
        for (const Object* object : objects) {
            const Object* parent = object->Parent();
            ASSERT_EQ(object->GetTransform().Parent(), parent ? &parent->GetTransform() : nullptr);
            ASSERT_LT(Distance(object->GetTransform().Position(), WorldPositionByTheTree(*object)), 1e-3)
                << "step " << step;
        }
    }
}

} // namespace
} // namespace wisp
