#pragma once

#include "engine/base/Json.h"
#include "support/TestGame.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace wisp {

/// What a stand-in has written to "platform/<name>.jsonl", oldest first.
inline std::vector<Json> JournalOf(const TestGame& game, const std::string& name) {
    std::vector<Json> entries;
    std::ifstream file(game.Data("platform/" + name + ".jsonl"));
    // Each line must be a whole JSON value: a blank or half-written one makes the parser throw.
    for (std::string line; std::getline(file, line);)
        entries.push_back(Json::parse(line));
    return entries;
}

/// The texts that one events group has sent.
inline std::vector<std::string> SentEvents(const TestGame& game, const std::string& group) {
    std::vector<std::string> texts;
    // An entry without an "event" reads as an empty name, and so is passed over.
    for (const Json& entry : JournalOf(game, "analytics"))
        if (entry.value("event", "") == "VELMORA_ANALYTICS" && entry["parameters"].contains(group))
            texts.push_back(entry["parameters"][group]);
    return texts;
}

inline std::vector<std::string> OpenedUrls(const TestGame& game) {
    std::vector<std::string> urls;
    for (const Json& entry : JournalOf(game, "urls"))
        urls.push_back(entry["url"]);
    return urls;
}

} // namespace wisp
