#pragma once

#include "services/analytics/properties/AbstractAnalyticsUserProperty.h"

namespace wisp {

class AnalyticsEventsData;
class Application;
class IDynamicLinksService;
class ILocalizationController;
class IMonetizationController;
class SavesService;

/// The language that the game speaks; the localisation reports each change of it.
class LanguageProperty : public AbstractAnalyticsUserProperty {
public:
    LanguageProperty() : AbstractAnalyticsUserProperty(AnalyticsUserPropertyId::Language) {}
    void Describe(Fields& fields) override;
    void Init() override;

private:
    ILocalizationController* _localizationController = nullptr;
};

/// With its region: "en-us".
class DeviceLanguageProperty : public AbstractAnalyticsUserProperty {
public:
    DeviceLanguageProperty() : AbstractAnalyticsUserProperty(AnalyticsUserPropertyId::DeviceLanguage) {}
    void Describe(Fields& fields) override;
    void Init() override;

private:
    Application* _application = nullptr;
};

class CycleNumberProperty : public AbstractAnalyticsUserProperty {
public:
    CycleNumberProperty() : AbstractAnalyticsUserProperty(AnalyticsUserPropertyId::CycleNumber) {}
    void Describe(Fields& fields) override;
    void Init() override;

private:
    AnalyticsEventsData* _eventsData = nullptr;
};

/// Has no value until the type is first updated.
class MonetizationTypeProperty : public AbstractAnalyticsUserProperty {
public:
    MonetizationTypeProperty() : AbstractAnalyticsUserProperty(AnalyticsUserPropertyId::MonetizationType) {}
    void Describe(Fields& fields) override;
    void Init() override;

private:
    IMonetizationController* _monetizationController = nullptr;
};

/// "organic", unless the very first run was opened through a link.
class TrafficSourceProperty : public AbstractAnalyticsUserProperty {
public:
    TrafficSourceProperty() : AbstractAnalyticsUserProperty(AnalyticsUserPropertyId::TrafficSource) {}
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void Store(const std::string& source);

    SavesService* _savesService = nullptr;
    IDynamicLinksService* _dynamicLinksService = nullptr;
};

} // namespace wisp
