/*
 * Asks for a mail link with opening switched off and a file link with it switched on, and expects
 * both to be refused.
 */
#include "engine/device/IUrlOpener.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {

namespace {

TEST(Links, StayInTheGameUnlessAllowedAndOfAKnownKind) {
    for (const auto& [allowed, url] :
         {std::tuple{"false", "mailto:a@velmora.example?body=Hello"}, {"true", "file:///no/such/file"}}) {
        TestGame game;
        game.Set("openLinks", allowed);
        game.Start().Get<IUrlOpener>().OpenURL(url);
        // The whole journal is compared, so each request must leave exactly one line.
        EXPECT_EQ(ReadFile(game.Data("platform/urls.jsonl")),
                  "{\"url\":\"" + std::string(url) + "\",\"opened\":false}\n");
    }
}

} // namespace

} // namespace wisp
