#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

#include <string>

namespace wisp {

/// Where the gate asks its question: in a popup, or on the cross-promotion canvas.
WISP_ENUM(ParentalControlShowMode, Popup, Kova);

struct ParentalControlSettings {
    static constexpr bool IsParentalControlForcedOn = false;
    static constexpr ParentalControlShowMode AppParentalControlShowMode = ParentalControlShowMode::Popup;
    static constexpr ParentalControlShowMode KovaParentalControlShowMode = ParentalControlShowMode::Kova;
};

/// The gate in front of every action that leaves the game.
class IParentalControl {
public:
    Event<> OnShow;
    Event<> OnHide;
    /// True when an answer passed the gate.
    Event<bool> OnParentalControlResult;

    virtual ~IParentalControl() = default;

    virtual bool IsShowed() const = 0;
    virtual std::string Question() const = 0;
    /// Runs `transition` once a grown-up has answered, or at once where no gate is needed.
    virtual void ControlTransition(Callback<> transition, ParentalControlShowMode showMode) = 0;
};

} // namespace wisp
