#pragma once

#include "framework/device/network/IInternetConnection.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class AppSettings;
class ILocalizationController;
class IParentalControl;
class IUrlOpener;
class Label;
class SavesService;

/// A button that leads out of the game: past the parental gate first, and then the internet check.
class AbstractOutboundButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

protected:
    void ButtonAction() override;

    virtual void InternetSuccesses() = 0;
    virtual void InternetFailed() {}

    IUrlOpener* _urlOpener = nullptr;
    LostInternetMessage _lostInternetMessage = LostInternetMessage::transition;

private:
    void CheckInternet();

    IInternetConnection* _internetConnection = nullptr;
    IParentalControl* _parentalControl = nullptr;
};

/// A link whose label, if it has one, shows inverted from the click to the end of the touch.
class AbstractOpenUrlButton : public AbstractOutboundButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ButtonAction() override;
    void Released() override;
    void InternetSuccesses() override;

    virtual std::string TransitionUrl() const = 0;

    Handle<Label> _tmp;
    Color _startColor;
};

/// Opens its `url`, and says so when there is no network.
class UrlsOpenUrlButton : public AbstractOpenUrlButton {
public:
    void Describe(Fields& fields) override;

private:
    std::string TransitionUrl() const override { return _url; }

    std::string _url;
};

/// Opens one of the maker's legal pages.
class AbstractInnerUrlButton : public AbstractOpenUrlButton {
public:
    void Describe(Fields& fields) override;

protected:
    /// The page's address on the maker's site. German and the compliance mode have pages of their own.
    std::string ProcessUrl(std::string_view page) const;

private:
    AppSettings* _settings = nullptr;
    SavesService* _savesService = nullptr;
    ILocalizationController* _localizationController = nullptr;
};

class PrivacyPolicyUrlButton : public AbstractInnerUrlButton {
    std::string TransitionUrl() const override { return ProcessUrl("privacy-policy.html"); }
};

class TermsOfUseUrlButton : public AbstractInnerUrlButton {
    std::string TransitionUrl() const override { return ProcessUrl("terms-of-use.html"); }
};

/// Opens its `url`, and asks for no message when there is no network.
class OpenUrlButton : public AbstractOutboundButton {
public:
    OpenUrlButton() { _lostInternetMessage = LostInternetMessage::none; }

    void Describe(Fields& fields) override;

private:
    void InternetSuccesses() override;

    std::string _url;
};

} // namespace wisp
