#pragma once

#include "framework/json/JsonRecord.h"

#include <algorithm>

namespace wisp {

// The files of the data servers, as plain records. What a server leaves out reads as off, empty or zero; it
// is an optional only where its absence means something else than that.

/// The base of every whole file.
struct AbstractKovaData {
    /// When the holder last stored it, wherever it came from. Not part of the JSON.
    DateTime lastUpdateTime;
};

/// Entries by raw language code, and one for all other languages.
template <class Entry>
struct PerLanguage {
    void Map(JsonRecord& json) { json("Default", defaultEntry)("List", list); }

    /// The first entry of exactly this code, or null.
    const Entry* FindInList(std::string_view languageCode) const {
        const auto found = std::ranges::find(list, languageCode, &Entry::languageCode);
        return found != list.end() ? &*found : nullptr;
    }
    /// The language's entry, else the default one, else null.
    const Entry* For(std::string_view languageCode) const {
        if (const Entry* entry = FindInList(languageCode))
            return entry;
        return defaultEntry ? &*defaultEntry : nullptr;
    }

    std::optional<Entry> defaultEntry;
    std::vector<Entry> list;
};

} // namespace wisp
