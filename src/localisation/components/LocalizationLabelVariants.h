#pragma once

#include "localisation/components/LocalizationLabel.h"

namespace wisp {

/// Puts a small picture before the text, or after it, or both.
class LocalizationLabelWithBorderSprites : public LocalizationLabel {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(const std::string& languageCode) override;

    std::string _leftSymbol;
    std::string _rightSymbol;
};

/// Gives each letter in turn the next colour and height of a pattern.
class StairsLocalizationLabel : public LocalizationLabel {
public:
    struct CharacterInfo {
        void Describe(Fields& fields);

        Color charColor;
        float charOffset = 0;
    };

    void Describe(Fields& fields) override;

private:
    void Refresh(const std::string& languageCode) override;
    std::string Decorate(std::string_view text) const;

    std::vector<CharacterInfo> _titlePattern;
};

/// Follows the text with dots that appear one by one, over and over.
class LocalizationLabelWithEndLineAnimation : public LocalizationLabel {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(const std::string& languageCode) override;
    Routine Animate(int originVisibleCount);

    float _timeOffset = 0.5f;
    std::string _lineEnding = "...";
};

} // namespace wisp
