#pragma once

#include "engine/core/Container.h"
#include "engine/core/Service.h"
#include "services/push/PushController.h"

namespace wisp {

/// Decides whether the prompt to allow reminders is due.
class IPushRequestChecker {
public:
    virtual ~IPushRequestChecker() = default;

    virtual bool CheckPushRequest() = 0;
    virtual bool NeedToShow() const = 0;
};

/// This game never asks.
class PushRequestChecker : public IPushRequestChecker {
public:
    bool CheckPushRequest() override { return false; }
    bool NeedToShow() const override { return false; }
};

/// Would ask once, and remembers that it did; it never asks either.
class PushRequestOnceChecker : public Service, public IPushRequestChecker {
public:
    void Describe(Fields& fields) override { _pushRequestShowed.Describe(fields); }

    bool CheckPushRequest() override { return false; }
    bool NeedToShow() const override { return false; }

private:
    SerializedPrefsBool _pushRequestShowed{"PUSH_REQUEST_SHOWED", false};
};

struct LocalPushNotificationInstaller {
    template <class Controller, class RequestChecker>
    static void Install(Container& container) {
        auto controller = container.Bind<Controller>().Eager();
        if constexpr (!std::is_same_v<Controller, PushController>)
            controller.template As<PushController>();
        container.Bind<RequestChecker>().template As<IPushRequestChecker>();
    }
};

/// A service for notifications that a server sends. This game has none.
class IGlobalPushService : public IInitializable {};

struct GlobalPushNotificationInstaller {
    template <class PushService>
    static void Install(Container& container) {
        container.Bind<PushService>().template As<IGlobalPushService>();
    }
};

} // namespace wisp
