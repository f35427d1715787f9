/*
 * Asks for consent on a start page, then stores the answer while turning to the matching page. A
 * result button brings the answer in, and the window stays open until something calls End.
 */
#include "services/logo/WindowAskForConsent.h"

#include "ads/consent/IAskForConsent.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(WindowAskForConsent);
WISP_COMPONENT(ButtonConsentResult);

void WindowAskForConsent::Describe(Fields& fields) {
    AbstractLogoWindow::Describe(fields);
    fields.Required("startPage", _startPage)
        .Required("agreePage", _agreePage)
        .Required("disagreePage", _disagreePage)
        .Injected(_askForConsent);
}

bool WindowAskForConsent::NeedToShow() const {
    // A premium build skips the window without looking for a stored consent.
    return !IsPremium() && !_askForConsent->ConsentExists();
}

// Only turns the page and stores the answer; ending the window here would hide the confirmation
// before it could be read.
void WindowAskForConsent::ConsentGetResult(bool result) {
    TurnTo(result ? _agreePage : _disagreePage);
    _askForConsent->SetConsentResult(result);
}

void WindowAskForConsent::TurnTo(const Page& page) {
    // All go first, as two pages may share an object.
    for (const Page* each : {&_startPage, &_agreePage, &_disagreePage})
        for (Object* object : *each)
            object->SetActive(false);
    for (Object* object : page)
        object->SetActive(true);
}

void ButtonConsentResult::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("window", _window).Required("result", _result);
}

} // namespace wisp
