#pragma once

#include "framework/json/JsonRecord.h"

namespace wisp {

/// The base of a numbered record in a table.
struct AbstractData {
    void Map(JsonRecord& json) { json("Id", id)("Description", description); }

    int id = 0;
    std::string description;
};

/// Names one such record.
struct DataBind : AbstractData {};

/// Names the file that holds a table.
struct BindFile {
    void Map(JsonRecord& json) { json("FileName", fileName); }

    std::string fileName;
};

} // namespace wisp
