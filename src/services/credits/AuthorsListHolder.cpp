/*
 * Loads the credits from a JSON resource as categories, their posts and the members of each post,
 * and caches them for later requests.
 */
#include "services/credits/AuthorsListHolder.h"

#include "engine/core/Core.h"
#include "framework/core/FileManager.h"

namespace wisp {

void PostData::Map(JsonRecord& json) {
    json("PostId", postId)("PostName", postName)("Members", members);
}

void CreditsCategoryData::Map(JsonRecord& json) {
    json("CategoryId", categoryId)("CategoryName", categoryName)("Posts", posts);
}

void AuthorsListHolder::Describe(Fields& fields) {
    fields.Injected(_files);
}

const std::vector<CreditsCategoryData>& AuthorsListHolder::GetAuthorsList() {
    if (_authorsList.empty())
        _authorsList = Load();
    // Answers a reference to the cache itself, so it is tied to the life of this service.
    return _authorsList;
}

std::vector<CreditsCategoryData> AuthorsListHolder::Load() const {
    using List = std::vector<CreditsCategoryData>;
    // A failed load becomes an empty list, so callers simply find nothing to show.
    return _files->LoadFromResources<List>(ListFile).value_or(List());
}

} // namespace wisp
