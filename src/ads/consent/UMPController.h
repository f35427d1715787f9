/*
 * Declares the consent controller and the installer that binds it as IUMPController. The public
 * calls start or reset the flow, and the private handlers carry it from one library answer to the
 * next. Between answers its state is the last status read, the loaded form and the completed flag.
 */
#pragma once

#include "ads/consent/IUMPController.h"
#include "engine/core/Service.h"
#include "engine/device/ads/IConsentLibrary.h"

namespace wisp {

class IDebugService;
class SavesService;

/// Updates the consent information and shows the library's form if that asks for it. A step that fails is
/// tried again without limit.
class UMPController : public Service, public IUMPController, public IInitializable {
public:
    // The same for each step, and it does not grow with repeated failures.
    static constexpr float RetryTimeInSeconds = 5;
    static constexpr std::string_view LogTag = "UMP";

    void Describe(Fields& fields) override;
    void Initialize() override;

    std::string CurrentStatus() const override { return std::string(NameOf(_currentStatus)); }
    bool Completed() const override { return _completed; }
    void RequestConsentInformation() override;
    void ResetConsentInformation() override;

private:
    using Error = IConsentLibrary::Error;

    void InformationUpdatedHandler(const Error& error);
    void LoadForm();
    void FormLoadedHandler(std::shared_ptr<IConsentLibrary::Form> form, const Error& error);
    void ShowForm();
    void FormDismissedHandler(const Error& error);
    // The step takes no arguments, because the timer that calls it later keeps only the object and
    // the member pointer.
    void Retry(std::string_view failedTo, const Error& error, void (UMPController::*step)());
    bool IsSettled() const;
    void ReadStatus();
    void Complete();

    IDebugService* _debugService = nullptr;
    SavesService* _savesService = nullptr;
    IConsentLibrary* _library = nullptr;
    // A copy that only ReadStatus refreshes, so it can lag behind the library between reads.
    ConsentStatus _currentStatus = ConsentStatus::Unknown;
    std::shared_ptr<IConsentLibrary::Form> _consentForm;
    bool _completed = false;
};

struct UMPInstaller {
    static void Install(Container& container);
};

} // namespace wisp
