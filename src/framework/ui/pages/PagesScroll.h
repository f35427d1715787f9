#pragma once

#include "framework/ui/pages/PagesScrollButtons.h"
#include "framework/util/AnimationCurve.h"

#include <deque>

namespace wisp {

class Input;
class PagesView;

WISP_ENUM(PagesScrollMode, Horizontal, Vertical);

/// A carousel of evenly spaced elements: a row or a ring, which coasts or, as a magnet, centres an element.
/// Inside, lengths are measured in the direction in which the elements follow each other.
class PagesScroll : public AbstractToucheObject {
public:
    struct CommonSettings {
        Handle<Transform> container;
        PagesScrollMode mode = PagesScrollMode::Horizontal;
        bool isInfinite = false;
        bool isMagnet = false;
        /// In units a frame. A faster release is a flick.
        float minVelocityScrollElement = 0.25f;
        /// A slower flick steps by exactly one element.
        float maxVelocityScrollOneElement = 2;
        Handle<wisp::PagesView> pagesView;
        Ease fadeEase = Ease::OutQuint;
        /// Takes the place of `fadeEase`.
        std::optional<AnimationCurve> customFadeEase;
        float startScrollMovingEventOffset = 0.1f;
        float visibleScrollLength = 0;

        void Describe(Fields& fields);
    };

    struct ElementsSettings {
        std::vector<Handle<PagesScrollElement>> elements;
        float elementsOffset = 3;
        bool enableScrollToElementByClick = false;
        float hideBorder = 10;
        bool autoScalingEnabled = false;
        float centerElementScale = 1;
        float sideElementScale = 1;
        /// The distances from the centre, as shares of the spacing, between which the scale changes.
        Vec2 scalingPercents{0.25f, 0.75f};

        void Describe(Fields& fields);
    };

    struct ButtonsSettings {
        Handle<PagesScrollOffsetButton> scrollLeftButton;
        Handle<PagesScrollOffsetButton> scrollRightButton;

        void Describe(Fields& fields);
    };

    static constexpr float FadeDuration = 0.5f;

    Event<> OnStartScroll;
    Event<> OnStartScrollToElement;
    Event<> OnStartScrollMoving;
    Event<> OnProgressScroll;
    Event<> OnEndScroll;
    /// It has come to rest on this element; on none after a coast.
    Event<PagesScrollElement*> OnFadeScroll;

    void Describe(Fields& fields) override;

    // These two are ignored during a drag.
    /// A ring takes the shorter way round when `fast`, and otherwise stays in its present lap.
    void ScrollToIndex(int index, float duration, bool fast);
    void ScrollWithOffset(int offset, float duration);
    void ClickScrollElement(PagesScrollElement& element, float scrollTime);
    void Refresh();
    /// Hides the offset button that leads beyond an end. For whoever listens to OnFadeScroll.
    void RefreshOffsetButtons();

    /// From 0 at the first element to 1 at the last; always 0 in a ring.
    float Value() const;
    bool ScrollInProgress() const { return _scrollInProgress; }
    wisp::PagesView* PagesView() const { return _common.pagesView; }
    float VisibleScrollLength() const { return _common.visibleScrollLength; }
    void SetVisibleScrollLength(float length) { _common.visibleScrollLength = length; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Refresh(); }
    void OnDeactivate() override;
    void FrameUpdate() override;
    void Presed() override;
    void Action() override {}
    void Released() override;

private:
    int Count() const { return static_cast<int>(_layout.elements.size()); }
    Vec2 Forward() const;
    /// How far a point of the world lies from the centre.
    float Along(Vec3 point) const;
    float Offset() const;
    void SetOffset(float offset);
    float Clamped(float offset) const;
    /// The number of elements that have passed the centre; in a ring it goes on counting.
    int Position() const;
    int NearestIndex(float shift) const;
    int LapOf(int index, bool fast) const;

    void DragStep();
    float InputVelocity() const;
    float Faded(float time) const;
    void Settle();
    void Coast();
    void Glide();
    void ScrollToPosition(int position, float duration);
    void MoveContainer(float offset, float duration, int index);
    /// Calls `step` with the eased progress.
    void Fade(float duration, std::function<void(float)> step, Handle<PagesScrollElement> target);
    Routine ScrollAfterRelease(int index, float duration);

    Input* _input = nullptr;
    CommonSettings _common;
    ElementsSettings _layout;
    ButtonsSettings _buttons;

    std::deque<float> _lastInputPositions;
    std::deque<float> _magnetVelocityQueue;
    float _startInputPosition = 0;
    int _centralIndexAtStartScroll = 0;
    bool _scrollInProgress = false;
    bool _isStartScrollMoving = false;
    bool _isClick = false;
};

} // namespace wisp
