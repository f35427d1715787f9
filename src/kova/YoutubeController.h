#pragma once

#include "engine/core/Service.h"

namespace wisp {

class IInternetConnection;
class ILocalizationController;
class IParentalControl;
class IUrlOpener;
class KovaDataHolder;

/// The link to the maker's video channel.
class YoutubeController : public Service {
public:
    void Describe(Fields& fields) override;

    /// Through the parental gate and the internet check. With no channel known, nothing opens.
    void TransitionToChannel();
    /// The channel of the player's language, else the app's. The default language entry does not count.
    std::string GetChannelUrl() const;

private:
    void OpenChannel();

    IInternetConnection* _internetConnection = nullptr;
    ILocalizationController* _localization = nullptr;
    KovaDataHolder* _holder = nullptr;
    IParentalControl* _parentalControl = nullptr;
    IUrlOpener* _urlOpener = nullptr;
};

} // namespace wisp
