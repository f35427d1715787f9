#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"

#include <memory>
#include <optional>
#include <string>

namespace wisp {

WISP_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

/// The device's library that finds out whether ads need the user's consent, and asks for it. Every answer
/// comes on the main thread in a later frame, or never.
class IConsentLibrary {
public:
    /// The message of a failure.
    using Error = std::optional<std::string>;

    class Form {
    public:
        virtual ~Form() = default;
        virtual void Show(Callback<const Error&> onDismissed) = 0;
    };

    virtual ~IConsentLibrary() = default;

    virtual void RaiseAdEventsOnMainThread() = 0;
    virtual void Update(bool underAgeOfConsent, Callback<const Error&> onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    /// A failure may come without an error.
    virtual void LoadForm(Callback<std::shared_ptr<Form>, const Error&> onLoaded) = 0;
    virtual void Reset() = 0;
};

} // namespace wisp
