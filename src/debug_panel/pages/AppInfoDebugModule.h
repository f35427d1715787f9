/*
 * Declares a page that reports facts about the app, pairing labels with functions that fetch their
 * text. The getters capture the page and read its injected services, so they must not run after
 * the page is gone.
 */
#pragma once

#include "debug_panel/AbstractDebugModule.h"

namespace wisp {

class AppInfo;
class GraphicPlatformController;
class IAdvertismentVersionHolder;
class IAnalyticsService;
class ILocalizationController;
class IMonetizationController;
class PushController;
class SavesService;

class AppInfoDebugModule : public AbstractDebugModule {
public:
    void Describe(Fields& fields) override;
    std::string ModuleName() const override { return "AppInfo"; }
    void Show() override;

private:
    using TextGetter = std::function<std::string()>;

    void InitInner() override;
    void CreateCommonFacts();
    /// A label whose text is read whenever the page is shown.
    DebugLabel& CreateFact(std::string title, TextGetter textGetter);

    AppInfo* _appInfo = nullptr;
    GraphicPlatformController* _graphicPlatformController = nullptr;
    // Null when not bound; the adapter versions are then skipped.
    IAdvertismentVersionHolder* _advertismentVersionHolder = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    ILocalizationController* _localizationController = nullptr;
    // Null when not bound, which drops the monetization facts.
    IMonetizationController* _monetizationController = nullptr;
    PushController* _pushController = nullptr;
    SavesService* _savesService = nullptr;
    // Filled by CreateFact and walked on each Show.
    std::vector<std::pair<Handle<DebugLabel>, TextGetter>> _facts;
};

} // namespace wisp
