// Writes the Hindi text table from its source: wisp-hindi SOURCE.json TABLE.json
// Each text is converted to glyph codes, and kept as it was written under "<key>.Origin".

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "localisation/hindi/HindiConverter.h"

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    using namespace wisp;
    if (argc != 3) {
        LogError("Usage: wisp-hindi SOURCE.json TABLE.json");
        return 2;
    }
    try {
        Json table = Json::parse(ReadFile(argv[1]).value());
        Json texts;
        for (const auto& [key, text] : table.at("TextValues").items()) {
            texts[key] = HindiConverter().Convert(text.get<std::string>());
            texts[key + ".Origin"] = text;
        }
        table["TextValues"] = texts;
        return ReplaceFile(argv[2], table.dump(2)) ? 0 : 1;
    } catch (const std::exception& error) {
        LogError("{}: {}", argv[1], error.what());
        return 1;
    }
}
