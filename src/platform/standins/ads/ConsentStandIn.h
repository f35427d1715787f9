#pragma once

#include "engine/device/ads/IConsentLibrary.h"
#include "platform/standins/ads/AdStandIn.h"

namespace wisp {

class INativeDialog;

/// Scripted by the setting "consent". Its form is a dialog, and it remembers nothing from run to run.
class ConsentStandIn : public AdStandIn, public IConsentLibrary {
public:
    explicit ConsentStandIn(std::filesystem::path journal) : AdStandIn(std::move(journal), "consent") {}

    void Describe(Fields& fields) override;

    void RaiseAdEventsOnMainThread() override { Record("RaiseAdEventsOnMainThread"); }
    void Update(bool underAgeOfConsent, Callback<const Error&> onUpdated) override;
    ConsentStatus Status() const override { return _status; }
    void LoadForm(Callback<std::shared_ptr<Form>, const Error&> onLoaded) override;
    void Reset() override;

private:
    class DialogForm;

    void ShowForm(Callback<const Error&> onDismissed);

    INativeDialog* _dialog = nullptr;
    ConsentStatus _status = ConsentStatus::Unknown;
};

} // namespace wisp
