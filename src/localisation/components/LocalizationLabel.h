#pragma once

#include "engine/graphics/ShownSoon.h"
#include "localisation/components/AbstractLocalizedObjects.h"

namespace wisp {

class FontsHolder;
class IDebugService;
class Label;

/// Limits the size of one language's letters, in labels that size themselves.
struct CustomLabelParams {
    void Describe(Fields& fields);

    std::string localizationCode;
    float fontAutoSizeMax = 0;
};

/// Shows the text of a key in its labels, which by default are those on its own object. About to be shown,
/// it gives them their text ahead, so that they can be laid out before they show.
class LocalizationLabel : public AbstractLocalizedObjects, public ShownSoon {
public:
    void Describe(Fields& fields) override;
    void OnShownSoon() override;

protected:
    void OnCreate() override;
    void Refresh(const std::string& languageCode) override;

    std::vector<Handle<Label>> _labels;

private:
    /// Once, from whichever comes first of its creation and its being named to show soon.
    void FindLabels();
    float FontAutoSizeMax(const std::string& languageCode) const;

    IDebugService* _debugService = nullptr;
    FontsHolder* _fontsHolder = nullptr;
    std::string _key;
    std::vector<CustomLabelParams> _customParams;
    bool _isArabicAlligment = false;
    float _defaultFontAutoSizeMax = 0;
    bool _labelsFound = false;
};

} // namespace wisp
