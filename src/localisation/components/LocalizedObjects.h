#pragma once

#include "localisation/components/AbstractLocalizedObjects.h"

namespace wisp {

class UniversalSprite;

struct LanguageObjectData {
    void Describe(Fields& fields);

    std::string languageCode;
    Handle<Object> object;
};

/// Shows the current language's object, or the default one.
class LocalizationObject : public AbstractLocalizedObjects {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _shown = _defaultObject; }
    void Refresh(const std::string& languageCode) override;

    Handle<Object> _defaultObject;
    std::vector<LanguageObjectData> _objectsData;
    Handle<Object> _shown;
};

/// Keeps the current language's template of a key as its child.
class LocalizationTemplate : public AbstractLocalizedObjects {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(const std::string& languageCode) override;

    std::string _key;
    Handle<Object> _instance;
};

/// Shows the sprite "<key>_<language code>".
class LocalizationSprite : public AbstractLocalizedObjects {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(const std::string& languageCode) override;

    std::vector<Handle<UniversalSprite>> _sprites;
    std::string _key;
};

} // namespace wisp
