#include "engine/graphics/Texture.h"

#include <utility>

namespace wisp {

Texture::Texture(Image image, Filter filter) : _filter(filter), _changes{.whole = std::move(image)} {}

Texture::Texture(Loader loader, Filter filter) : _filter(filter), _loader(std::move(loader)) {}

void Texture::Update(Image image) {
    _loader = nullptr;
    _loading = {};
    _changes = {.whole = std::move(image)};
}

void Texture::Update(Loader loader) {
    _loader = std::move(loader);
    _loading = {};
    _changes = {};
}

void Texture::Update(int x, int y, Image image) {
    _changes.patches.push_back({x, y, std::move(image)});
}

Texture::Changes Texture::TakeChanges() {
    if (_loading.valid())
        _changes.whole = _loading.get();
    else if (_loader)
        _changes.whole = std::exchange(_loader, nullptr)();
    return std::exchange(_changes, {});
}

void Texture::LoadAhead() {
    if (_loader)
        _loading = std::async(std::launch::async, std::exchange(_loader, nullptr));
}

bool Texture::IsLoaded() const {
    return !_loader &&
           (!_loading.valid() || _loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

} // namespace wisp
