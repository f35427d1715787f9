#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Service.h"

namespace wisp {

class IDebugService;

WISP_ENUM(HolydayId, None, NewYear);

/// The holiday for which the city is dressed. It is chosen when the app is composed, and never changes.
class HolydayController : public Service {
public:
    explicit HolydayController(HolydayId holydayId) : _holydayId(holydayId) {}

    void Describe(Fields& fields) override;

    bool IsNewYear() const { return _holydayId == HolydayId::NewYear; }
    /// Creates the holiday's decoration of this name, if it has one, with the services of `parent`.
    void LoadDecor(Transform& parent, std::string_view name) const;

private:
    IDebugService* _debugService = nullptr;
    HolydayId _holydayId;
};

namespace HolydayInstaller {
/// With the holiday of the setting "holiday".
void Install(Container& container);
} // namespace HolydayInstaller

/// Marks the root of a decoration's template.
class HolydayDecoration : public Component {};

/// The place for a decoration.
class HolydayObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { _holydayController->LoadDecor(GetTransform(), _decorationName); }

    HolydayController* _holydayController = nullptr;
    std::string _decorationName;
};

} // namespace wisp
