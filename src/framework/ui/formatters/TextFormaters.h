#pragma once

#include "engine/core/Component.h"
#include "framework/util/AnimationCurve.h"

namespace wisp {

class ILocalizationController;
class Label;

/// Lays things out around texts: when it becomes active, and after every change of language.
class AbstractTextFormater : public Component {
public:
    Event<> OnRebuild;

    void Describe(Fields& fields) override;
    /// At the end of the frame, when every label has its new text.
    void StartRebuild() { Start(RebuildLater()); }

protected:
    void OnActivate() override;
    virtual void Rebuild() = 0;

private:
    Routine RebuildLater();

    ILocalizationController* _localizationController = nullptr;
};

/// Centres a row of labels as a whole, and makes their box colliders as wide as their texts.
class HorizontalCenteringTextFormater : public AbstractTextFormater {
public:
    void Describe(Fields& fields) override;

private:
    void Rebuild() override;

    float _offset = 1;
    std::vector<Handle<Label>> _list;
};

/// Keeps two decorations at the visible ends of a text.
class SidePivotFormater : public AbstractTextFormater {
public:
    struct PivotData {
        Handle<Transform> transform;
        float offset = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

private:
    void Rebuild() override;

    Handle<Label> _textMesh;
    PivotData _rightPivot;
    PivotData _leftPivot;
};

/// Stacks labels that are aligned to their tops. An empty one takes no room.
class VerticalListFormater : public AbstractTextFormater {
public:
    void Describe(Fields& fields) override;
    /// Negative: the y that lies two gaps below the last label.
    float Height() const { return _height; }

private:
    void Rebuild() override;

    float _offset = 0;
    std::vector<Handle<Label>> _list;
    float _height = 0;
};

/// Bends a label along a curve whenever its text changes; the more, the fuller its box is.
class CurvedText : public AbstractTextFormater {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Rebuild() override {}
    void Bend();

    Handle<Label> _label;
    AnimationCurve _curve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    float _curveScale = 0.25f;
};

} // namespace wisp
