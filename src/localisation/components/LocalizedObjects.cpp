/*
 * Swaps objects, templates and sprites to suit the current language. Each component does its work
 * in Refresh, which first undoes what the previous language left or simply overwrites it.
 * LocalizationObject and LocalizationTemplate therefore remember what they last showed.
 */
#include "localisation/components/LocalizedObjects.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/sprites/UniversalSprite.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(LocalizationObject);
WISP_COMPONENT(LocalizationTemplate);
WISP_COMPONENT(LocalizationSprite);

void LanguageObjectData::Describe(Fields& fields) {
    fields.Required("languageCode", languageCode).Required("object", object);
}

void LocalizationObject::Describe(Fields& fields) {
    AbstractLocalizedObjects::Describe(fields);
    fields.Required("defaultObject", _defaultObject).Authored("objectsData", _objectsData);
}

void LocalizationObject::Refresh(const std::string& languageCode) {
    // Hiding comes before showing, so that an object which serves both languages ends up active.
    // On the first refresh this is the default object, set in OnCreate.
    _shown->SetActive(false);
    const auto data = std::ranges::find(_objectsData, languageCode, &LanguageObjectData::languageCode);
    _shown = data == _objectsData.end() ? _defaultObject : data->object;
    _shown->SetActive(true);
}

void LocalizationTemplate::Describe(Fields& fields) {
    AbstractLocalizedObjects::Describe(fields);
    fields.Required("key", _key);
}

void LocalizationTemplate::Refresh(const std::string&) {
    // The handle is emptied as the old instance goes, so if the new language has no template, none
    // is kept.
    if (_instance)
        std::exchange(_instance, nullptr)->Destroy();
    if (const auto path = _localizationController->GetLocalizedTemplate(_key)) {
        _instance = &Instantiate(*path, &GetObject());
        _instance->GetTransform().SetLocalPosition({});
        _instance->GetTransform().SetLocalScale(1);
    }
}

void LocalizationSprite::Describe(Fields& fields) {
    AbstractLocalizedObjects::Describe(fields);
    fields.Required("sprites", _sprites).Required("key", _key);
}

void LocalizationSprite::Refresh(const std::string& languageCode) {
    // A key "logo" and the language "hi" give "logo_hi".
    for (UniversalSprite* sprite : _sprites)
        sprite->SetSprite(_key + "_" + languageCode);
}

} // namespace wisp
