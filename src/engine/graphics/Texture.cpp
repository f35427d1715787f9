#include "engine/graphics/Texture.h"

#include <utility>

namespace wisp {

Texture::Texture(Image image, Filter filter) : _filter(filter), _changes{.whole = std::move(image)} {}

Texture::Texture(Loader loader, Filter filter) : _filter(filter), _loader(std::move(loader)) {}

void Texture::Update(Image image) {
    _loader = nullptr;
    _changes = {.whole = std::move(image)};
}

void Texture::Update(Loader loader) {
    _loader = std::move(loader);
    _changes = {};
}

void Texture::Update(int x, int y, Image image) {
    _changes.patches.push_back({x, y, std::move(image)});
}

Texture::Changes Texture::TakeChanges() {
    if (_loader)
        _changes.whole = std::exchange(_loader, nullptr)();
    return std::exchange(_changes, {});
}

} // namespace wisp
