/*
 * Puts the support address behind an interface, so that callers need not know which holder
 * answers, and lets an installer choose that holder.
 */
#pragma once

#include "engine/core/Container.h"

namespace wisp {

class AppInfo;

class IVelmoraTeamHolder {
public:
    virtual ~IVelmoraTeamHolder() = default;

    virtual std::string GetSupportEmail() const = 0;
};

/// Always the address of the setting "supportEmail".
class DummyVelmoraTeamHolder : public Service, public IVelmoraTeamHolder {
public:
    void Describe(Fields& fields) override;
    std::string GetSupportEmail() const override;

private:
    AppInfo* _appInfo = nullptr;
};

struct VelmoraTeamHolderInstaller {
    // Holder has to implement IVelmoraTeamHolder, the interface under which it is bound.
    template <class Holder>
    static void Install(Container& container) {
        container.Bind<Holder>().template As<IVelmoraTeamHolder>();
    }
};

} // namespace wisp
