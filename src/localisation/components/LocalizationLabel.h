#pragma once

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

/// Shows the text of a key in its labels, which by default are those on its own object.
class LocalizationLabel : public AbstractLocalizedObjects {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void Refresh(const std::string& languageCode) override;

    std::vector<Handle<Label>> _labels;

private:
    float FontAutoSizeMax(const std::string& languageCode) const;

    IDebugService* _debugService = nullptr;
    FontsHolder* _fontsHolder = nullptr;
    std::string _key;
    std::vector<CustomLabelParams> _customParams;
    bool _isArabicAlligment = false;
    float _defaultFontAutoSizeMax = 0;
};

} // namespace wisp
