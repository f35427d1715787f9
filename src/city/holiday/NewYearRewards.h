#pragma once

#include "framework/ids/NewYearRewardId.h"
#include "framework/ui/SingleTween.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class Animator;
class ParticleSystem;
class Renderer;

/// An ornament of the New Year tree. Unless its class says otherwise it grows into place, and wobbles.
class BaseNewYearReward : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    NewYearRewardId RewardId() const { return _rewardId; }
    bool IsActive() const;
    /// Its sound and its move.
    void PlayAnimation();
    /// Its entrance.
    virtual void Spawn();
    void ShowParticle();

protected:
    virtual std::string_view SfxKey() const = 0;
    virtual float GrowSeconds() const { return 0.2f; }
    virtual void Move();

private:
    void ButtonAction() override { PlayAnimation(); }

    NewYearRewardId _rewardId{};
    Handle<ParticleSystem> _spawnParticle;
    SingleTween _wobble;
};

class ButtonRewardRedSphere : public BaseNewYearReward {
    std::string_view SfxKey() const override { return "034_beanbag"; }
};

class ButtonRewardYellowSphere : public ButtonRewardRedSphere {};

class ButtonRevardStarTip : public ButtonRewardRedSphere {
    float GrowSeconds() const override { return 0.5f; }
};

class ButtonRewardBells : public BaseNewYearReward {
    std::string_view SfxKey() const override { return "032_bells"; }
};

class ButtonRewardLittleSnowman : public BaseNewYearReward {
    std::string_view SfxKey() const override { return "036_snow"; }
};

/// An ornament whose move is its animator's.
class AnimatedNewYearReward : public BaseNewYearReward {
public:
    void Describe(Fields& fields) override;

protected:
    void Move() override;

private:
    Handle<Animator> _animator;
};

class ButtonRewardSnowman : public AnimatedNewYearReward {
    std::string_view SfxKey() const override { return "036_snow"; }
};

/// The gold wheel, which throws stars as it turns.
class ButtonRewardCircle : public AnimatedNewYearReward {
public:
    void Describe(Fields& fields) override;

private:
    std::string_view SfxKey() const override { return "035_creak"; }
    float GrowSeconds() const override { return 1; }
    void Move() override;

    Handle<ParticleSystem> _stars;
};

/// Lights that blink for ever, and faster after a tap.
class ButtonRewardGarland : public BaseNewYearReward {
public:
    void Describe(Fields& fields) override;
    void Spawn() override;

private:
    static constexpr float CalmDelay = 1;

    std::string_view SfxKey() const override { return "033_chime"; }
    void Move() override;
    void OnActivate() override;
    Routine Blink();

    std::vector<Handle<Object>> _sprite;
    std::vector<Handle<Renderer>> _spritesAlpha;
    float _delay = CalmDelay;
    Task _calmDown;
};

} // namespace wisp
