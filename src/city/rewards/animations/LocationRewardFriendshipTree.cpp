/*
 * Grows the tree in when it appears, and on a tap opens its flower, holds it for a while and
 * closes it again. Blossom carries the whole tap reaction, from the leaves to the closing flower.
 */
#include "city/rewards/animations/LocationRewardFriendshipTree.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Collider.h"

namespace wisp {
namespace {

constexpr float GrowSeconds = 1;
constexpr float FlowerSeconds = 0.5f;
constexpr float OpenSeconds = 2;

} // namespace

WISP_COMPONENT(LocationRewardFriendshipTree);

void LocationRewardFriendshipTree::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("tree", _tree)
        .Required("flower", _flower)
        .Required("stars", _stars)
        .Required("collider", _collider)
        .Authored("leafParticles", _leafParticles);
}

float LocationRewardFriendshipTree::AppearingAnim(Callback<> happy) {
    return GrowIn(*_tree, GrowSeconds, std::move(happy));
}

void LocationRewardFriendshipTree::ClickAnim(Callback<> happy) {
    Perform(*_collider, Blossom(std::move(happy)));
}

// Half a second to open, 2 seconds open and half a second to close: about 3 seconds in all. The
// cheer and the stars wait until the flower is fully open.
Routine LocationRewardFriendshipTree::Blossom(Callback<> happy) {
    for (ParticleSystem* leaves : _leafParticles)
        leaves->Play();
    _soundManager->PlaySfx("s_rewardItems_friendshipTree");
    // OutBack carries the scale a little past 1 before it settles.
    co_await ScaleTo(*_flower, 1, FlowerSeconds).Ease(Ease::OutBack);
    _stars->Play();
    happy();
    co_await Seconds(OpenSeconds);
    co_await ScaleTo(*_flower, 0, FlowerSeconds).Ease(Ease::OutSine);
}

} // namespace wisp
