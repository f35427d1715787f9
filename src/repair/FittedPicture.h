#pragma once

#include "engine/core/Component.h"

namespace wisp {

class PictureLibrary;

/// Shows a picture, or a part of one, with the middle of what it shows on the object.
class FittedPicture : public Component {
public:
    FittedPicture() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    /// Grows the picture at its true size. Only once.
    void Show(std::string_view picture);
    /// The scale at which its longer side would be this long.
    float ScaleToFit(float size) const { return size / _longerSide; }
    /// The scale at which its bounds would just fit in a circle of this diameter.
    float ScaleToFitRound(float diameter) const { return diameter / _diagonal; }

private:
    void OnCreate() override;

    PictureLibrary* _pictures = nullptr;
    std::string _picture;
    /// Of an authored picture's longer side.
    float _size = 1;
    float _longerSide = 1;
    float _diagonal = 1;
};

} // namespace wisp
