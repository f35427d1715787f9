/*
 * Binds the chosen gate type as the parental control, adds the asking interface only for a type
 * that has it, and binds the popup that can show the gate.
 */
#pragma once

#include "engine/core/Container.h"
#include "services/gate/MathParentalControl.h"
#include "services/gate/PopupParentalControl.h"

namespace wisp {

struct ParentalControlInstaller {
    template <class Gate>
    static void Install(Container& container) {
        auto gate = container.Bind<Gate>().template As<IParentalControl>();
        if constexpr (std::is_base_of_v<IAskingParentalControl, Gate>)
            gate.template As<IAskingParentalControl>();
        // A math gate is also bound under MathId, the key by which the canvas buttons look for it.
        if constexpr (std::is_base_of_v<MathParentalControl, Gate>)
            gate.template As<IAskingParentalControl>(std::string(IAskingParentalControl::MathId));
        container.Bind<PopupParentalControl>().As<IParentalControlShowMode>(
            std::string(NameOf(ParentalControlShowMode::Popup)));
    }
};

} // namespace wisp
