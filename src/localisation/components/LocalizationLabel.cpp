/*
 * Fills a set of labels with the text of one key, in the font, direction and letter size that the
 * language calls for. The labels are looked up once, by OnCreate or OnShownSoon, whichever runs
 * first, and Refresh then sets up each of them in turn. Refresh relies on that lookup, since it
 * uses both the labels and the default size read there.
 */
#include "localisation/components/LocalizationLabel.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/neighbours/ILocalizationController.h"
#include "localisation/components/FontsHolder.h"
#include "localisation/components/LabelDirection.h"

#include <algorithm>
#include <utility>

namespace wisp {

WISP_COMPONENT(LocalizationLabel);

void CustomLabelParams::Describe(Fields& fields) {
    fields.Required("localizationCode", localizationCode).Required("fontAutoSizeMax", fontAutoSizeMax);
}

void LocalizationLabel::Describe(Fields& fields) {
    AbstractLocalizedObjects::Describe(fields);
    fields.Required("key", _key)
        .Authored("labels", _labels)
        .Authored("customParams", _customParams)
        .Authored("isArabicAlligment", _isArabicAlligment)
        .Injected(_debugService)
        .InjectedIfBound(_fontsHolder);
}

void LocalizationLabel::OnCreate() {
    FindLabels();
}

void LocalizationLabel::OnShownSoon() {
    FindLabels();
    // Not the variants' own: they decorate the text as they activate, and may start routines to do so.
    LocalizationLabel::Refresh(_localizationController->CurrentLanguageCode());
}

void LocalizationLabel::FindLabels() {
    // A second lookup after a Refresh could take one language's own size limit for the default.
    if (std::exchange(_labelsFound, true))
        return;
    if (_labels.empty())
        std::ranges::copy(GetObject().GetAll<Label>(), std::back_inserter(_labels));
    // Before any language has set it.
    if (!_labels.empty())
        _defaultFontAutoSizeMax = _labels.front()->Format().fontSizeMax;
}

void LocalizationLabel::Refresh(const std::string& languageCode) {
    const bool isArabic = _localizationController->IsArabic();
    std::string text = _localizationController->GetText(_key);
    if (isArabic)
        text = FixArabicText(text, *_debugService);
    for (const Handle<Label>& label : _labels) {
        if (_fontsHolder)
            _fontsHolder->Apply(*label, languageCode);
        if (isArabic) {
            SetFixedArabicText(*label, text);
        } else {
            // The direction is set along with the text, since the same labels serve Arabic and
            // other languages in turn.
            label->SetRightToLeft(false);
            label->SetText(text);
        }
        if (_isArabicAlligment)
            AlignToLineStart(*label, isArabic);
        label->SetFontSizeMax(FontAutoSizeMax(languageCode));
    }
}

float LocalizationLabel::FontAutoSizeMax(const std::string& languageCode) const {
    // With a default of 60 and one entry of 40 for "hi", "hi" gets 40 and "en" gets 60. Refresh
    // applies the result every time, so one language's limit does not carry over to the next.
    const auto custom = std::ranges::find(_customParams, languageCode, &CustomLabelParams::localizationCode);
    return custom == _customParams.end() ? _defaultFontAutoSizeMax : custom->fontAutoSizeMax;
}

} // namespace wisp
