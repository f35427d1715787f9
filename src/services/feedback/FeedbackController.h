#pragma once

#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"

namespace wisp {

class AppInfo;
class Application;
class DeviceInfo;
class IDebugService;
class ILocalizationController;
class IParentalControl;
class IUrlOpener;

/// Prepares mails to the maker, for a parent to finish in their own mail app.
class FeedbackController : public Service {
public:
    void Describe(Fields& fields) override;

    /// Behind the parental gate, runs the callback and opens the mail. It does not check the network.
    void OpenMailTemplate(std::string emailAddress, std::string subject, std::string body,
                          Callback<> parentalControlCallback = {});

    std::string GetRateFeedbackSubject() const { return Subject("Feedback.Mail.Rate"); }
    std::string GetFeedbackSubject() const { return Subject("Feedback.Mail.Feedback"); }
    /// The parent's text, followed by facts of the device and the build.
    std::string GetFeedbackBody(const std::string& userText) const;
    std::string GetDeviceModel() const;
    std::string GetOsVersion() const;
    std::string GetNetworkType() const;

    /// Whether feedback or a rating has been given on this device.
    bool FeedbackRequestSuccess() const { return _feedbackRequestSuccess.Value(); }
    void SetFeedbackRequestSuccess(bool success) { _feedbackRequestSuccess.SetValue(success); }

private:
    void OpenMail(const std::string& emailAddress, const std::string& subject, const std::string& body);
    std::string Subject(std::string_view kindKey) const;
    std::string Text(std::string_view key) const;
    std::string Version() const;
    std::string Language() const;

    IDebugService* _debugService = nullptr;
    ILocalizationController* _localizationController = nullptr;
    IParentalControl* _parentalControl = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    AppInfo* _appInfo = nullptr;
    Application* _application = nullptr;
    DeviceInfo* _deviceInfo = nullptr;
    SerializedPrefsBool _feedbackRequestSuccess{"Common.FeedbackSuccess", false};
};

} // namespace wisp
