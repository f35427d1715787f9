/*
 * Raises the links that the library receives as an event of its own interface.
 */
#pragma once

#include "services/analytics/IDynamicLinksService.h"
#include "services/analytics/backends/FirebaseController.h"

namespace wisp {

class FirebaseDynamicLinksService : public AbstractFirebaseAppService, public IDynamicLinksService {
public:
    void Initialize() override;
};

} // namespace wisp
