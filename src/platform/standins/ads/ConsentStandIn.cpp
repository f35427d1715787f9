/*
 * Plays out a consent flow without a consent service: Update sets the status from the setting,
 * LoadForm hands out a form, and showing that form puts up a native dialog whose dismissal turns
 * the status into Obtained. The setting is read again at each of these steps, so a change to it
 * takes effect at the next one. Answers are posted, not given inside the call.
 */
#include "platform/standins/ads/ConsentStandIn.h"

#include "engine/core/Core.h"
#include "engine/device/INativeDialog.h"
#include "engine/storage/AppSettings.h"

#include <nlohmann/json.hpp>

namespace wisp {

namespace {

WISP_ENUM(ConsentScript, notRequired, required, obtained, unknown, fail, silent, failToLoadForm,
          failToShowForm);

constexpr const char* Failure = "Scripted failure";

ConsentScript ScriptIn(const AppSettings& settings) {
    return ParseEnum<ConsentScript>(settings.GetString("consent")).value();
}

ConsentStatus StatusUnder(ConsentScript script) {
    switch (script) {
    case ConsentScript::notRequired:
        return ConsentStatus::NotRequired;
    case ConsentScript::obtained:
        return ConsentStatus::Obtained;
    case ConsentScript::unknown:
        return ConsentStatus::Unknown;
    default:
        // Reached for required, failToLoadForm and failToShowForm, so that a caller has cause to
        // ask for the form. Update returns before this for silent and fail.
        return ConsentStatus::Required;
    }
}

} // namespace

class ConsentStandIn::DialogForm : public Form {
public:
    explicit DialogForm(ConsentStandIn& library) : _library(library) {}

    void Show(Callback<const Error&> onDismissed) override { _library.ShowForm(std::move(onDismissed)); }

private:
    // A form works on the library itself, which therefore has to outlive it.
    ConsentStandIn& _library;
};

void ConsentStandIn::Describe(Fields& fields) {
    AdStandIn::Describe(fields);
    fields.Injected(_dialog);
}

void ConsentStandIn::Update(bool underAgeOfConsent, Callback<const Error&> onUpdated) {
    Record("Update", {{"underAgeOfConsent", underAgeOfConsent}});
    const ConsentScript script = ScriptIn(*_settings);
    // No answer comes, and the status stays as it was, as it also does on fail.
    if (script == ConsentScript::silent)
        return;
    if (script == ConsentScript::fail)
        return Answer({this, [onUpdated] { onUpdated(Failure); }});
    _status = StatusUnder(script);
    Answer({this, [onUpdated] { onUpdated({}); }});
}

void ConsentStandIn::LoadForm(Callback<std::shared_ptr<Form>, const Error&> onLoaded) {
    Record("LoadForm");
    if (ScriptIn(*_settings) == ConsentScript::failToLoadForm)
        Answer({this, [onLoaded] { onLoaded(nullptr, {}); }});
    else
        Answer({this, [this, onLoaded] { onLoaded(std::make_shared<DialogForm>(*this), {}); }});
}

void ConsentStandIn::ShowForm(Callback<const Error&> onDismissed) {
    Record("ShowForm");
    if (ScriptIn(*_settings) == ConsentScript::failToShowForm)
        return Answer({this, [onDismissed] { onDismissed(Failure); }});
    const auto dismiss = [this, onDismissed] {
        // Set before the answer is posted, so that a caller who reads Status in onDismissed finds
        // Obtained.
        _status = ConsentStatus::Obtained;
        Answer({this, [onDismissed] { onDismissed({}); }});
    };
    _dialog->Show("Test consent form", "On a tablet, a parent would be asked about ads here.", {"OK"},
                  {this, dismiss});
}

void ConsentStandIn::Reset() {
    Record("Reset");
    _status = ConsentStatus::Unknown;
}

} // namespace wisp
