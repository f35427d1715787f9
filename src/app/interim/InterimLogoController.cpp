#include "engine/core/Core.h"
#include "framework/neighbours/ILogoController.h"

namespace wisp {
namespace {

/// Has no windows: it lets the logo stand for a moment.
class InterimLogoController : public Component, public ILogoController {
public:
    void Describe(Fields& fields) override { fields.Required("seconds", _seconds); }
    void StartLogoCycle() override {
        After(_seconds, [this] { OnEnd(); });
    }

private:
    float _seconds = 0;
};

} // namespace

WISP_COMPONENT(InterimLogoController);

} // namespace wisp
