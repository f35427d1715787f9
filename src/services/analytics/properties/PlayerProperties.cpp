/*
 * Takes facts about the player from several services and passes them to SetValue as text.
 * Language, device language and cycle number are read and sent in Init; the monetization type
 * waits for its event; the traffic source comes from the saves, or starts with a default that a
 * link may replace.
 */
#include "services/analytics/properties/PlayerProperties.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/core/saves/SavesService.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/util/StringExtensions.h"
#include "services/analytics/AnalyticsEventsData.h"
#include "services/analytics/IDynamicLinksService.h"

namespace wisp {

void LanguageProperty::Describe(Fields& fields) {
    AbstractAnalyticsUserProperty::Describe(fields);
    fields.Injected(_localizationController);
}

void LanguageProperty::Init() {
    // The localisation chooses its language before there are properties to tell, and may choose another
    // than the device's: a saved one, or the default for a language it lacks.
    SetValue(_localizationController->CurrentLanguageCode());
}

void DeviceLanguageProperty::Describe(Fields& fields) {
    AbstractAnalyticsUserProperty::Describe(fields);
    fields.Injected(_application);
}

void DeviceLanguageProperty::Init() {
    // Turns a locale such as "en_US" into "en-us".
    SetValue(ReplaceAll(ToLower(_application->Locale()), "_", "-"));
}

void CycleNumberProperty::Describe(Fields& fields) {
    AbstractAnalyticsUserProperty::Describe(fields);
    fields.Injected(_eventsData);
}

void CycleNumberProperty::Init() {
    SetValue(std::to_string(_eventsData->CurrentGameCycleId()));
}

void MonetizationTypeProperty::Describe(Fields& fields) {
    AbstractAnalyticsUserProperty::Describe(fields);
    fields.Injected(_monetizationController);
}

void MonetizationTypeProperty::Init() {
    _monetizationController->OnMonetizationTypeUpdated.Subscribe(
        this, [this] { SetValue(std::string(NameOf(_monetizationController->MonetizationType()))); });
}

void TrafficSourceProperty::Describe(Fields& fields) {
    AbstractAnalyticsUserProperty::Describe(fields);
    // The links service is optional: the pointer stays null where none is bound, and Init checks
    // for that.
    fields.Injected(_savesService).InjectedIfBound(_dynamicLinksService);
}

void TrafficSourceProperty::Init() {
    // A saved source ends Init before the subscription below, so once one is stored, links in
    // later runs no longer change it.
    if (const std::string saved = _savesService->TrafficSource(); !saved.empty())
        return SetValue(saved);
    // Stored at once, so it stands if no link ever arrives. During this run each link overwrites
    // it, and the last one received is what the next run finds.
    Store("organic");
    if (_dynamicLinksService)
        _dynamicLinksService->OnDynamicLinkReceived.Subscribe(this, &TrafficSourceProperty::Store);
}

void TrafficSourceProperty::Store(const std::string& source) {
    _savesService->SetTrafficSource(source);
    SetValue(source);
}

} // namespace wisp
