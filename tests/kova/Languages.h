#pragma once

#include "support/TestGame.h"

namespace wisp {

/// Lets the player choose these, whichever languages the game ships.
inline void OfferFourLanguages(TestGame& game) {
    game.WriteResource("Localization/Settings/LanguagesSettings.json",
                       R"({"DefaultLanguageCode": "en", "SupportedLanguages": ["en", "de", "fr", "ru"]})");
}

} // namespace wisp
