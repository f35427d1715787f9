/*
 * Ties three kinds of downloaded bundle to the app: voices by language, sharper atlases, and
 * templates for the running event. Each waits for its data to arrive, then starts an
 * AssetBundleCache whose load action calls the bundle loader. Assets are read through that cache
 * and are absent until its download succeeds. Event templates are checked before anything is built
 * from them, and fall back to a template of the app.
 */
#include "kova/bundles/AssetBundles.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/ContentError.h"
#include "engine/core/Core.h"
#include "framework/device/graphics/GraphicPlatformController.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/IAssetBundleHolder.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/KovaDataHolder.h"
#include "kova/ServerInput.h"
#include "kova/bundles/AssetBundlesLoader.h"

namespace wisp {

namespace {

constexpr Color Yellow{1, 0.92f, 0.016f, 1};

/// What a downloaded template may be made of: things to look at, and nothing that touches, plays, opens or
/// calls. Its objects may show the app's own pictures, but may not start from one of its templates, since
/// those hold every other kind of component.
constexpr std::string_view DownloadableComponents[] = {
    "Animator",     "BaseEventTemplateObject", "CanvasGroup",  "Label", "ParticleSystem",
    "RectRenderer", "SpriteRenderer",          "TrailRenderer"};

// Walks the whole tree, so that a forbidden component deep inside refuses the template before any
// object of it exists.
void CheckDownloaded(const Node& object) {
    if (const auto path = object.Find("template"))
        path->Fail("a downloaded object cannot start from a template");
    // A key may carry a suffix after '#': "SpriteRenderer#2" is compared as "SpriteRenderer". A
    // key without one is compared whole.
    if (const auto components = object.Find("components"))
        for (const auto& [key, record] : components->Entries())
            if (std::ranges::find(DownloadableComponents, key.substr(0, key.find('#'))) ==
                std::end(DownloadableComponents))
                record.Fail(fmt::format("a downloaded object cannot hold a {}", key));
    if (const auto children = object.Find("children"))
        for (const Node& child : children->Items())
            CheckDownloaded(child);
    // Amendments to named parts can bring in components and children as well, so they obey the
    // same rules.
    if (const auto parts = object.Find("parts"))
        for (const auto& [name, amendment] : parts->Entries())
            CheckDownloaded(amendment);
}

} // namespace

void AbstractAssetBundle::Describe(Fields& fields) {
    fields.Injected(_dataHolder).Injected(_holder).Injected(_loader);
}

void AbstractAssetBundle::Init() {
    _dataHolder->OnAssetBundlesDataUpdated.Subscribe(this,
                                                     &AbstractAssetBundle::AssetBundlesDataUpdatedHandler);
}

// StoredName is asked only when a cache exists. EventAssetBundle depends on this, since its
// version reads the current event, which is set before its cache is made.
void AbstractAssetBundle::Reset() {
    if (_cache)
        _cache->Reset(StoredName());
}

// Each call puts a new cache in place of the held one, so LoadAsset finds nothing until the new
// download succeeds. The cache is stored before Load, so that it is in place when an action runs.
void AbstractAssetBundle::StartCache(std::string name, AssetBundleCache::Actions actions) {
    _cache =
        Services().Create<AssetBundleCache>(std::move(name), ReloadBundleCooldownTime(), std::move(actions));
    _cache->Load();
}

std::optional<std::string> AbstractAssetBundle::LoadAsset(const std::string& path) const {
    return _cache ? _cache->LoadAsset(path) : std::nullopt;
}

void VoiceAssetBundle::Describe(Fields& fields) {
    AbstractAssetBundle::Describe(fields);
    fields.Injected(_localization);
}

// A change of language runs the same handler as new bundle data, which starts a cache for the
// language now in use.
void VoiceAssetBundle::Init() {
    AbstractAssetBundle::Init();
    _localization->OnLocalizationChange.Subscribe(this, &VoiceAssetBundle::AssetBundlesDataUpdatedHandler);
}

// The path comes without its extension: "a/b" reads the entry "a/b.opus", and the clip is named
// "a/b". Null means that the bundle is not loaded or lacks the entry.
std::shared_ptr<const AudioClip> VoiceAssetBundle::LoadAudioClip(std::string_view path) const {
    std::optional<std::string> bytes = LoadAsset(fmt::format("{}.opus", path));
    return bytes ? AudioClip::FromOpus(std::string(path), std::move(*bytes)) : nullptr;
}

void VoiceAssetBundle::AssetBundlesDataUpdatedHandler() {
    StartCache(_localization->CurrentLanguageCode(),
               {.load = {_loader, &AssetBundlesLoader::LoadVoiceBundle}});
}

void HdGraphicsAssetBundle::Describe(Fields& fields) {
    AbstractAssetBundle::Describe(fields);
    fields.Injected(_graphicPlatform);
}

// Only a complete atlas is remembered. A call made before the bundle has arrived returns null and
// leaves no trace, so a later call tries again.
const Picture* HdGraphicsAssetBundle::LoadSpriteAtlas(std::string_view name) {
    if (const auto known = _atlases.find(name); known != _atlases.end())
        return &known->second;
    const auto manifest =
        LoadAsset(fmt::format("Assets/AssetBundles/Content/GraphicPlatforms/{}.asset", name));
    if (!manifest)
        return nullptr;
    try {
        Picture atlas = Picture::Parse(name, *manifest);
        // Pages are attached before the atlas is stored: a missing page throws, and a
        // half-finished atlas would otherwise be handed out by later calls.
        AttachPages(atlas);
        return &_atlases.emplace(name, std::move(atlas)).first->second;
    } catch (const ContentError& error) {
        _holder->Log(error.what());
        return nullptr;
    }
}

// Reads each page once, however many parts lie on it: two parts on "p0.png" share one copy of its
// bytes, and both end with the page name "hd-graphics:p0.png".
void HdGraphicsAssetBundle::AttachPages(Picture& atlas) const {
    std::map<std::string, std::shared_ptr<const std::string>> files;
    for (Picture::Part& part : atlas.parts) {
        // A part without a rect is left as it is, and no page is read for it.
        if (!part.rect)
            continue;
        Picture::Frame& frame = part.frames[static_cast<size_t>(PictureSet::x2)];
        auto& file = files[frame.page];
        if (!file) {
            std::optional<std::string> bytes = LoadAsset(frame.page);
            if (!bytes)
                throw ContentError(fmt::format("{} is missing from the bundle", frame.page));
            file = std::make_shared<const std::string>(std::move(*bytes));
        }
        frame.pageFile = file;
        // The prefix must come after the lookup and the read, because both use the plain entry
        // name.
        frame.page.insert(0, "hd-graphics:");
    }
}

// The download starts only on the x2 graphic platform; elsewhere no cache is made and
// LoadSpriteAtlas finds no manifest.
void HdGraphicsAssetBundle::AssetBundlesDataUpdatedHandler() {
    if (_graphicPlatform->GraphicPlatform() == GraphicPlatform::x2)
        StartCache("hd-graphics", {.load = {_loader, &AssetBundlesLoader::LoadHdGraphicsBundle}});
}

// Does not call the base Init, because the events come with the app info and not with the bundle
// data. If the app info is already held, the search for an event starts at once.
void EventAssetBundle::Init() {
    ShowNotLoaded();
    if (_dataHolder->AppInfoData())
        InitInner();
    else
        _dataHolder->OnAppInfoDataUpdated.Subscribe(this, &EventAssetBundle::AssetBundlesDataUpdatedHandler);
}

// The cache is reset before listeners are told, so a template they ask for in response is already
// the placeholder.
void EventAssetBundle::Reset() {
    if (!_cache)
        return;
    AbstractAssetBundle::Reset();
    OnEventDataUpdated();
    ShowNotLoaded();
}

// The size and shape of the text are checked before the full parse, and the parsed tree before it
// is instantiated. A missing entry or immodest JSON leads quietly to the placeholder, while a
// ContentError is logged first.
Object* EventAssetBundle::LoadEventTemplate(std::string_view templateId, Object& parent) const {
    const std::string file = fmt::format("{}.json", templateId);
    try {
        if (const std::optional<std::string> text = LoadAsset(file);
            text && Kova::ServerInput::IsModestJson(*text)) {
            const Node tree = Node::Parse(*text, file);
            CheckDownloaded(tree);
            return &parent.Services().Instantiate(tree, &parent);
        }
    } catch (const ContentError& error) {
        _holder->Log(error.what());
    }
    return LoadPlaceholder(templateId, parent);
}

// Null when the app has no template for this id, so callers must be ready for no object at all.
Object* EventAssetBundle::LoadPlaceholder(std::string_view templateId, Object& parent) {
    const std::string path = fmt::format("Gameplay/KovaEventsDummies/{}", templateId);
    return parent.Services().HasTemplate(path) ? &parent.Services().Instantiate(path, &parent) : nullptr;
}

// Here this handler answers the app info's event. It unsubscribes first, so later refreshes of the
// app info do not start the download again.
void EventAssetBundle::AssetBundlesDataUpdatedHandler() {
    _dataHolder->OnAppInfoDataUpdated.Unsubscribe(this);
    InitInner();
}

// Needs _currentEvent to be set. The cache itself is named after the event id, while the archives
// on disk go by the bundle's name.
std::string EventAssetBundle::StoredName() const {
    return _currentEvent->assetBundleData ? _currentEvent->assetBundleData->name : "";
}

void EventAssetBundle::InitInner() {
    const std::vector<EventData>& events = _dataHolder->AppInfoData()->eventsData.events;
    // Both ends are exclusive: an event from 100 to 200 runs at 101 but not at 100 or 200. The
    // first match wins, and an event whose id could not name a file is passed over.
    const auto current = std::ranges::find_if(events, [&clock = Time()](const EventData& event) {
        return event.startDate.By(clock).seconds < clock.Wall() &&
               clock.Wall() < event.endDate.By(clock).seconds &&
               Kova::ServerInput::IsSafeSegment(event.eventId);
    });
    if (current == events.end())
        return;
    // A copy, since a refresh replaces the app info in place. It must be set before StartCache,
    // whose load action reads it.
    _currentEvent = *current;
    StartCache(current->eventId, {.load = {this, &EventAssetBundle::Download},
                                  .success = {this, &EventAssetBundle::ShowLoaded},
                                  .failure = {this, &EventAssetBundle::ShowNotLoaded}});
    OnEventDataUpdated();
}

// Runs again for every retry, so the state returns from "Not loaded" to "Loading in progress" each
// time.
void EventAssetBundle::Download(AssetBundleCache& cache) {
    _state = StringExtensions::Color("Loading in progress", Yellow);
    _loader->LoadEventBundle(cache, *_currentEvent);
}

void EventAssetBundle::ShowLoaded() {
    _state = StringExtensions::Color("Loaded", IDebugService::Green);
}

void EventAssetBundle::ShowNotLoaded() {
    _state = StringExtensions::Color("Not loaded", IDebugService::Red);
}

} // namespace wisp
