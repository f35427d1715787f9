/*
 * Takes a click to an outside address through a chain of callbacks: ButtonAction asks the parental
 * control, whose callback starts the internet check, whose success callback opens the address. The
 * services therefore decide whether and when the next step comes. Subclasses supply the address
 * and the choice of message, and each Describe calls its base's, which declares the services that
 * the chain uses.
 */
#include "framework/ui/buttons/LinkButtons.h"

#include "engine/core/Core.h"
#include "engine/device/IUrlOpener.h"
#include "engine/text/Label.h"
#include "framework/core/ServicesIds.h"
#include "framework/core/saves/SavesService.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IParentalControl.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

WISP_COMPONENT(UrlsOpenUrlButton);
WISP_COMPONENT(PrivacyPolicyUrlButton);
WISP_COMPONENT(TermsOfUseUrlButton);
WISP_COMPONENT(OpenUrlButton);

void AbstractOutboundButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_urlOpener).Injected(_internetConnection).Injected(_parentalControl);
}

void AbstractOutboundButton::ButtonAction() {
    _parentalControl->ControlTransition({this, &AbstractOutboundButton::CheckInternet},
                                        ParentalControlSettings::AppParentalControlShowMode);
}

void AbstractOutboundButton::CheckInternet() {
    _internetConnection->CheckConnection({this, &AbstractOutboundButton::InternetSuccesses},
                                         {this, &AbstractOutboundButton::InternetFailed},
                                         _lostInternetMessage);
}

void AbstractOpenUrlButton::Describe(Fields& fields) {
    AbstractOutboundButton::Describe(fields);
    fields.Authored("lostInternetMessage", _lostInternetMessage).Authored("tmp", _tmp);
}

void AbstractOpenUrlButton::OnCreate() {
    AbstractOutboundButton::OnCreate();
    // Taken once, before any click, so that it stays the label's normal colour.
    if (_tmp)
        _startColor = _tmp->GetColor();
}

void AbstractOpenUrlButton::ButtonAction() {
    // Worked out from the stored colour and not from the current one, so a second click does not
    // flip it back. For example, (0.2, 0.5, 1) shows as (0.8, 0.5, 0), with alpha at 1.
    if (_tmp)
        _tmp->SetColor({1 - _startColor.r, 1 - _startColor.g, 1 - _startColor.b, 1});
    AbstractOutboundButton::ButtonAction();
}

void AbstractOpenUrlButton::Released() {
    // Relies on the release coming after the click; in the other order the label would stay
    // inverted.
    if (_tmp)
        _tmp->SetColor(_startColor);
}

void AbstractOpenUrlButton::InternetSuccesses() {
    // The address is built only now, after both checks, so the language and compliance mode of
    // this moment count.
    _urlOpener->OpenURL(TransitionUrl());
}

void UrlsOpenUrlButton::Describe(Fields& fields) {
    AbstractOpenUrlButton::Describe(fields);
    fields.Required("url", _url);
}

void AbstractInnerUrlButton::Describe(Fields& fields) {
    AbstractOpenUrlButton::Describe(fields);
    fields.Injected(_settings).Injected(_savesService).Injected(_localizationController);
}

std::string AbstractInnerUrlButton::ProcessUrl(std::string_view page) const {
    const std::string url = ServicesIds::MakerPageUrl(*_settings, page);
    const bool ownPage = EqualsIgnoringCase(_localizationController->CurrentRawLanguageCode(), "de") ||
                         _savesService->UserInfo().UwgCompliance();
    // Either condition is enough, so the compliance mode gets the "-de" page in any language:
    // "terms-of-use.html" becomes "terms-of-use-de.html". The replacement runs over the whole
    // address, not just the page name.
    return ownPage ? ReplaceAll(url, ".html", "-de.html") : url;
}

void OpenUrlButton::Describe(Fields& fields) {
    AbstractOutboundButton::Describe(fields);
    fields.Required("url", _url);
}

void OpenUrlButton::InternetSuccesses() {
    _urlOpener->OpenURL(_url);
}

} // namespace wisp
