#pragma once

#include "ads/adapters/AbstractMediationNetworkAdapter.h"

namespace wisp {

class IDirectAdsLibrary;

class AdMobAdapter : public AbstractMediationNetworkAdapter {
public:
    void Describe(Fields& fields) override;

    MediationNetwork Network() const override { return MediationNetwork::AdMob; }
    void InitInner() override;

    IDirectAdsLibrary& Library() const { return *_library; }
    /// False, having logged it, for a zone without an id.
    bool CheckZoneId(const Zone& zoneData, std::string_view zoneKind) const;

private:
    void SdkInitializationCompletedEvent(const std::string& status);

    IDirectAdsLibrary* _library = nullptr;
};

class AdMobAdapterVersionHolder : public AbstractAdapterVersionHolder {
public:
    void Describe(Fields& fields) override;

    std::string Name() const override { return std::string(NameOf(MediationNetwork::AdMob)); }
    /// Throws if the library was built without its version.
    std::string Version() const override;

private:
    IDirectAdsLibrary* _library = nullptr;
    mutable std::string _nativeLibraryVersion;
};

} // namespace wisp
