/*
 * Puts an event template into its place in the scene on the first frame and keeps a handle to the
 * template's root component.
 */
#include "kova/bundles/BaseEventLoaderObject.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IAssetBundleHolder.h"
#include "kova/bundles/AssetBundles.h"

namespace wisp {

WISP_COMPONENT(BaseEventTemplateObject);
WISP_COMPONENT(BaseEventLoaderObject);

void BaseEventLoaderObject::Describe(Fields& fields) {
    fields.Required("templateId", _templateId).InjectedIfBound(_assetBundleHolder);
}

void BaseEventLoaderObject::OnFirstFrame() {
    // The placeholder is loaded here only when no holder is bound. If a bound holder returns null,
    // the place stays empty.
    const Object* loaded = _assetBundleHolder
                               ? _assetBundleHolder->LoadEventTemplate(_templateId, GetObject())
                               : EventAssetBundle::LoadPlaceholder(_templateId, GetObject());
    if (loaded)
        _eventObject = loaded->Get<BaseEventTemplateObject>();
}

} // namespace wisp
