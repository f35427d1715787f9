#pragma once

#include "services/maker/VelmoraTeamHolder.h"

namespace wisp {

class KovaDataHolder;

/// The address in the remote app info, or the default while there is none. It goes into a mail link as it
/// stands, so anything but one plain address is passed over.
class KovaVelmoraTeamHolder : public DummyVelmoraTeamHolder {
public:
    void Describe(Fields& fields) override;
    std::string GetSupportEmail() const override;

private:
    KovaDataHolder* _dataHolder = nullptr;
};

} // namespace wisp
