#pragma once

#include "engine/core/Service.h"

namespace wisp {

class FileManager;
class JsonRecord;

/// A role, and who or what filled it.
struct PostData {
    void Map(JsonRecord& json);

    std::string postId;
    std::string postName;
    std::vector<std::string> members;
};

struct CreditsCategoryData {
    void Map(JsonRecord& json);

    std::string categoryId;
    std::string categoryName;
    std::vector<PostData> posts;
};

class AuthorsListHolder : public Service {
public:
    static constexpr std::string_view ListFile = "Configs/AutorsList.json";

    void Describe(Fields& fields) override;

    /// Read at the first request, and again for as long as it is empty.
    const std::vector<CreditsCategoryData>& GetAuthorsList();
    std::vector<CreditsCategoryData> Load() const;

private:
    FileManager* _files = nullptr;
    std::vector<CreditsCategoryData> _authorsList;
};

} // namespace wisp
