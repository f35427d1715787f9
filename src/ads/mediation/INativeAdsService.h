#pragma once

namespace wisp {

/// What only the device itself can do for ads.
class INativeAdsService {
public:
    virtual ~INativeAdsService() = default;

    virtual void RequestIdfa() = 0;
};

/// A child's advertising identifier is never asked for.
class IosAdsService : public INativeAdsService {
public:
    void RequestIdfa() override {}
};

} // namespace wisp
