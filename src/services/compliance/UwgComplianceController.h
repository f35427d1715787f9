#pragma once

#include "engine/core/Service.h"
#include "framework/neighbours/IUwgCompliance.h"

namespace wisp {

class IDebugService;

/// The switch of the compliance mode. A build that needs the mode binds it as IUwgCompliance.
class UwgComplianceController : public Service, public IUwgCompliance {
public:
    Event<bool> OnUwgComplianceStateChange;

    void Describe(Fields& fields) override;

    bool IsActive() const override { return _isActive; }
    void SetValue(bool value, std::string_view reason);

private:
    IDebugService* _debugService = nullptr;
    bool _isActive = false;
};

} // namespace wisp
