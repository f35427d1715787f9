#pragma once

#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"
#include "framework/neighbours/IRateByPush.h"
#include "framework/neighbours/IRateController.h"

namespace wisp {

class Application;
class GoogleInappReview;
class IInternetConnection;
class IParentalControl;
class IUrlOpener;
class PushController;

/// Takes a parent to where the game can be rated, and remembers that it has.
class RateController : public Service, public IRateController, public IRateByPush {
public:
    static constexpr const char* RateAvailablePrefs = "Common.Rate.Available";
    static constexpr const char* RateByPushData = "RateByPush";

    void Describe(Fields& fields) override;

    /// Passes the parental gate and then the internet check, each of which has its callback.
    virtual void RateNow(Callback<> parentalControlCallback = {}, Callback<> internetSuccessCallback = {});
    bool IsVotingAvailibale() const override { return _isVotingAvailibale.Value(); }

    void CreateRatePush(const std::string& title, const std::string& body, DateTime fireDate);
    bool GetOpenedWithRateByPush() const override;

protected:
    virtual void Transition();

private:
    void OpenStorePage();

    IInternetConnection* _internetConnection = nullptr;
    IParentalControl* _parentalControl = nullptr;
    PushController* _pushController = nullptr;
    GoogleInappReview* _googleInappReview = nullptr;
    Application* _application = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    SerializedPrefsBool _isVotingAvailibale{RateAvailablePrefs, true};
};

struct RateInstaller {
    static void Install(Container& container, bool googleInappReviewActive);
};

} // namespace wisp
