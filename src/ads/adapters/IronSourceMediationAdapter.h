#pragma once

#include "ads/adapters/AbstractMediationNetworkAdapter.h"
#include "ads/mediation/IMediationTestSuiteController.h"

#include <map>

namespace wisp {

class Application;
class IMediatedAdsLibrary;
class KovaDataHolder;

class IronSourceMediationAdapter : public AbstractMediationNetworkAdapter {
public:
    void Describe(Fields& fields) override;

    MediationNetwork Network() const override { return MediationNetwork::IronSourceMediation; }
    void InitInner() override;

    IMediatedAdsLibrary& Library() const { return *_library; }

    /// Every zone of a kind hears the library's events of that kind, so they need to know whose ad it is:
    /// that of the zone which last began a show, also after it has closed.
    void SetPresenter(AdType adType, const IAdsZone& zone) { _presenters[adType] = &zone; }
    const IAdsZone* Presenter(AdType adType) const;

private:
    void OnActivate() override;
    void SetChildDirect();
    void SdkInitializationCompletedEvent();

    IMediatedAdsLibrary* _library = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    Application* _application = nullptr;
    std::map<AdType, const IAdsZone*> _presenters;
};

class IronSourceMediationAdapterVersionHolder : public AbstractAdapterVersionHolder {
public:
    void Describe(Fields& fields) override;

    std::string Name() const override { return std::string(NameOf(MediationNetwork::IronSourceMediation)); }
    std::string Version() const override;

private:
    IMediatedAdsLibrary* _library = nullptr;
};

class AdsTestSuite : public Service, public IAdsTestSuite {
public:
    void Describe(Fields& fields) override;
    void Show() override;

private:
    IMediatedAdsLibrary* _library = nullptr;
};

} // namespace wisp
