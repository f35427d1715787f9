#pragma once

#include "framework/core/AbstractBindExecutionOrder.h"

#include <string>

namespace wisp {

/// The services package: remote data, and the mediation and cross-promotion that it steers.
struct KovaInstaller {
    static void Install(Container& container, const std::string& crosspromoCanvasTemplate);
};

/// The first files are announced as the controller starts, so everybody else must be listening by then.
class KovaBindExecutionOrder : public AbstractBindExecutionOrder {
public:
    void BindExecutionOrder(Container& container) const override;
};

} // namespace wisp
