#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"

namespace wisp {

/// What the network was wanted for: to follow a link, or to watch an ad.
WISP_ENUM(LostInternetMessage, none = 0, transition = 3, watchAds = 4);

/// Stands before everything that needs the network. It asks the device, and never a server.
class IInternetConnection {
public:
    virtual ~IInternetConnection() = default;

    virtual bool IsInternetExists() const = 0;
    /// Runs `onSuccess`, or else runs `onFail` and shows the message; all before it returns.
    virtual void CheckConnection(Callback<> onSuccess, Callback<> onFail,
                                 LostInternetMessage messageType) = 0;
    virtual void ShowLostInternetMessage(LostInternetMessage messageType, Callback<> onClose = {}) = 0;
};

} // namespace wisp
