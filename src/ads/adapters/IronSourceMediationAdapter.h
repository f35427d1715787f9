/*
 * Declares the adapter that starts the ironSource mediation library, with two small classes that
 * give its version and open its test pages. Zones reach the library through the adapter's
 * Library() and need no injected pointer of their own.
 */
#pragma once

#include "ads/adapters/AbstractMediationNetworkAdapter.h"
#include "ads/mediation/IMediationTestSuiteController.h"

namespace wisp {

class Application;
class IMediatedAdsLibrary;
class KovaDataHolder;

class IronSourceMediationAdapter : public AbstractMediationNetworkAdapter {
public:
    void Describe(Fields& fields) override;

    MediationNetwork Network() const override { return MediationNetwork::IronSourceMediation; }
    void InitInner() override;

    // Dereferences the injected pointer without a check, so it must not be called before
    // injection.
    IMediatedAdsLibrary& Library() const { return *_library; }

private:
    void OnActivate() override;
    void SetChildDirect();
    // InitInner only starts the initialisation; this handler finishes it by setting _initialized.
    void SdkInitializationCompletedEvent();

    IMediatedAdsLibrary* _library = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    Application* _application = nullptr;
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
