#include "platform/desktop/graphics/GlDevice.h"

#include "engine/graphics/Texture.h"
#include "platform/desktop/graphics/GlPrograms.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace wisp {

namespace {

/// As many as 16-bit indices can reach.
constexpr size_t MostQuadsInACall = 65536 / 4;
constexpr std::array<GLushort, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr size_t BytesPerPixel = 4;
constexpr int PagesDecodedAtOnce = 2;
/// Pixels from this size up are mapped for themselves and given back when freed. Kept in the heap, a
/// scene's pages, levels and video frames leave holes there that the next scene's cannot fill.
constexpr int SmallestMappedBlock = 256 << 10;
/// Up to about 1.9 texels to a pixel the sprite shader reads only the largest level, so a batch that
/// is drawn no smaller than this is filtered as if it had no others, which takes a software renderer
/// a third less time for the same pixels.
constexpr float MostTexelsPerPixelOfOneLevel = 1.7f;

struct GlTexture : Texture::DeviceCopy {
    GlTexture(const Owner& owner, Texture::Filter filter)
        : context(owner.Life()), mipmapped(filter == Texture::Filter::Mipmapped), serial(++made) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    ~GlTexture() override {
        if (context.IsAlive())
            glDeleteTextures(1, &name);
    }

    void Upload(const Image& image, std::span<const Image> levels) {
        ++version;
        const Vec2 newSize(image.width, image.height);
        const bool resized = newSize != size;
        size = newSize;
        // Given the first level while no others are read, the software renderer makes room for that level
        // alone, and copies it into room for them all when they are first read, holding the page twice.
        const bool whole = resized && !levels.empty();
        if (whole)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        for (int level = 0; level <= std::ssize(levels); ++level) {
            const Image& pixels = level == 0 ? image : levels[static_cast<size_t>(level - 1)];
            if (resized)
                glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, pixels.pixels.data());
            else
                glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, GL_RGBA,
                                GL_UNSIGNED_BYTE, pixels.pixels.data());
        }
        if (whole)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            readsSmallerLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }

    void Upload(int x, int y, const Image& image) {
        ++version;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }

    /// While bound: whether what is drawn next reads the smaller levels too.
    void ReadLevels(bool smaller) {
        if (smaller == readsSmallerLevels)
            return;
        readsSmallerLevels = smaller;
        // Mixing two levels would double the cost of every pixel on a software renderer.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smaller ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }

    Lifetime context;
    GLuint name = 0;
    Vec2 size{0, 0};
    bool mipmapped;
    bool readsSmallerLevels = false;
    /// Which copy this is, among all that were ever made, and how often its pixels have changed.
    uint64_t serial;
    uint64_t version = 0;
    static inline uint64_t made = 0;
};

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// The most texels that a pixel of these quads spans along either axis of the screen.
float MostTexelsPerPixel(std::span<const Quad> quads, Vec2 texelsPerUv, Vec2 pixelsPerUnit) {
    float most = 0;
    for (const Quad& quad : quads)
        for (const auto& [a, b, c] :
             {std::tie(quad[0], quad[1], quad[2]), std::tie(quad[0], quad[2], quad[3])}) {
            const Vec2 across = (b.position - a.position) * pixelsPerUnit;
            const Vec2 along = (c.position - a.position) * pixelsPerUnit;
            const float area = across.x * along.y - along.x * across.y;
            // A repeated corner, which covers no pixel.
            if (std::abs(area) < 1e-6f)
                continue;
            const Vec2 texelsAcross = (b.uv - a.uv) * texelsPerUv;
            const Vec2 texelsAlong = (c.uv - a.uv) * texelsPerUv;
            // The texels that one pixel's step to the right, and one step up, go through.
            const Vec2 perX = (texelsAcross * along.y - texelsAlong * across.y) / area;
            const Vec2 perY = (texelsAlong * across.x - texelsAcross * along.x) / area;
            most = std::max({most, glm::length(perX), glm::length(perY)});
        }
    return most;
}

uint64_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

uint64_t Mix(uint64_t hash, uint64_t word) {
    return Damage::Mix(hash, word);
}

uint64_t Mix(uint64_t hash, const Rect& rect) {
    for (const float value : {rect.min.x, rect.min.y, rect.max.x, rect.max.y})
        hash = Mix(hash, Bits(value));
    return hash;
}

uint64_t Mix(uint64_t hash, const Color& color) {
    for (const float value : {color.r, color.g, color.b, color.a})
        hash = Mix(hash, Bits(value));
    return hash;
}

/// A number for everything besides its corners that decides what a batch's quads show.
uint64_t PaintOf(const DrawList::Batch& batch, const GlTexture* copy, bool readsSmallerLevels) {
    uint64_t hash = Mix(Mix(copy ? copy->serial : 0, copy ? copy->version : 0),
                        uint64_t{batch.blended} | uint64_t{readsSmallerLevels} << 1);
    hash = Mix(Mix(hash, batch.view), batch.visible);
    if (const auto& effect = batch.effect) {
        for (const float value : {effect->grayscale, effect->flatness, effect->outlineWidth, effect->sweep})
            hash = Mix(hash, Bits(value));
        hash = Mix(Mix(Mix(hash, effect->flatColor), effect->outlineColor), effect->uv);
    }
    return hash;
}

/// The pixels that a quad may touch: those whose centres lie within its corners, and one more round them.
PixelBox PixelsOf(const Quad& quad, Vec2 viewMin, Vec2 pixelsPerUnit) {
    Vec2 min = (quad[0].position - viewMin) * pixelsPerUnit, max = min;
    for (const Vertex& corner : quad) {
        const Vec2 pixels = (corner.position - viewMin) * pixelsPerUnit;
        min = glm::min(min, pixels);
        max = glm::max(max, pixels);
    }
    // Far off screen a float is no longer an int.
    const Vec2 limit(1 << 24);
    const glm::ivec2 low = glm::floor(glm::clamp(min, -limit, limit)) - 1.0f;
    const glm::ivec2 high = glm::ceil(glm::clamp(max, -limit, limit)) + 1.0f;
    return {low.x, low.y, high.x, high.y};
}

void PointAtQuad(size_t quad) {
    // GL takes an offset into the bound buffer in the guise of a pointer.
    const auto at = [quad](size_t offset) {
        return reinterpret_cast<void*>(quad * sizeof(Quad) + offset); // NOLINT(performance-no-int-to-ptr)
    };
    constexpr GLsizei Stride = sizeof(Vertex);
    glVertexAttribPointer(GlPrograms::Position, 2, GL_FLOAT, GL_FALSE, Stride,
                          at(offsetof(Vertex, position)));
    glVertexAttribPointer(GlPrograms::Uv, 2, GL_FLOAT, GL_FALSE, Stride, at(offsetof(Vertex, uv)));
    glVertexAttribPointer(GlPrograms::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride,
                          at(offsetof(Vertex, color)));
}

} // namespace

GlDevice::GlDevice(bool keepsFrames) : _programs(std::make_unique<GlPrograms>()), _keepsFrames(keepsFrames) {
    // Left to itself the allocator soon puts whole atlas pages in its heap, and never gives that room back.
    mallopt(M_MMAP_THRESHOLD, SmallestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * SmallestMappedBlock);

    std::vector<GLushort> indices;
    indices.reserve(MostQuadsInACall * QuadIndices.size());
    for (size_t quad = 0; quad < MostQuadsInACall; ++quad)
        for (const GLushort corner : QuadIndices)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    for (const GLuint attribute : {GlPrograms::Position, GlPrograms::Uv, GlPrograms::Tint})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlDevice::Draw(const DrawList& list, int width, int height) {
    _width = width;
    _height = height;
    _uploaded = false;
    glViewport(0, 0, width, height);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Quads().size_bytes()), list.Quads().data(),
                 GL_STREAM_DRAW);
    // What this frame needs is decoded side by side; the frame waits for it all the same.
    for (const DrawList::Batch& batch : list.Batches())
        if (batch.texture && !batch.texture->OnDevice())
            batch.texture->LoadAhead();
    for (const PixelBox& box : FindDamage(list))
        DrawBox(list, box);
    LoadExpected(list.Expected());
    for (Texture* texture : list.Unneeded())
        texture->LetGo();
}

std::span<const PixelBox> GlDevice::FindDamage(const DrawList& list) {
    uint64_t background = 0;
    if (const auto& color = list.Background())
        background = Mix(1, *color);
    if (!_keepsFrames)
        _damage.Forget();
    _damage.Begin(_width, _height, background);
    _prepared.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        Prepared& prepared = _prepared.emplace_back();
        // Each texture's changes are taken first, for what a batch shows decides what changes on the screen.
        prepared.textureSize = batch.texture ? Bind(*batch.texture) : Vec2(1);
        // A texture with no pixels yet, such as a video before its first frame, draws nothing.
        if (prepared.textureSize.x == 0)
            continue;
        const auto quads = list.Quads().subspan(batch.firstQuad, batch.quadCount);
        const Vec2 pixelsPerUnit = Vec2(_width, _height) / batch.view.Size();
        auto* copy = batch.texture ? static_cast<GlTexture*>(batch.texture->OnDevice().get()) : nullptr;
        prepared.copy = copy;
        prepared.readsSmallerLevels =
            copy && copy->mipmapped &&
            MostTexelsPerPixel(quads, prepared.textureSize, pixelsPerUnit) > MostTexelsPerPixelOfOneLevel;
        prepared.clip = ClipOf(batch);
        const uint64_t paint = PaintOf(batch, copy, prepared.readsSmallerLevels);
        for (const Quad& quad : quads) {
            const PixelBox box = PixelsOf(quad, batch.view.min, pixelsPerUnit).Within(prepared.clip);
            prepared.bounds = prepared.bounds.United(box);
            _damage.Add(quad, paint, box);
        }
    }
    return _damage.Finish();
}

void GlDevice::DrawBox(const DrawList& list, const PixelBox& box) {
    if (const auto& background = list.Background()) {
        Scissor(box);
        glClearColor(background->r, background->g, background->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const auto batches = list.Batches();
    for (size_t i = 0; i < batches.size(); ++i)
        if (const Prepared& prepared = _prepared[i]; prepared.bounds.Overlaps(box))
            DrawBatch(batches[i], prepared, box);
}

void GlDevice::LoadExpected(std::span<Texture* const> expected) {
    // A few are decoded at a time, off this thread, and one that is ready is taken in a frame that has
    // taken no other, so that none takes long and a scene is ready by the time that the load screen lifts.
    // One that waits to be taken counts against the few, for its pixels take as much room as they will on the
    // device.
    if (const auto ready = std::ranges::find_if(expected, &Texture::IsLoaded);
        ready != expected.end() && !_uploaded)
        Bind(**ready);
    auto held = std::ranges::count_if(expected, &Texture::IsLoadingAhead);
    for (Texture* texture : expected)
        if (held < PagesDecodedAtOnce && texture->IsLoading() && !texture->IsLoadingAhead()) {
            texture->LoadAhead();
            ++held;
        }
}

void GlDevice::DrawBatch(const DrawList::Batch& batch, const Prepared& prepared, const PixelBox& box) {
    if (auto* copy = static_cast<GlTexture*>(prepared.copy)) {
        glBindTexture(GL_TEXTURE_2D, copy->name);
        if (copy->mipmapped)
            copy->ReadLevels(prepared.readsSmallerLevels);
    }
    _programs->Use(batch, prepared.textureSize);
    Enable(GL_BLEND, batch.blended);
    Scissor(prepared.clip.Within(box));
    for (size_t done = 0; done < batch.quadCount; done += MostQuadsInACall) {
        const size_t count = std::min(batch.quadCount - done, MostQuadsInACall);
        PointAtQuad(batch.firstQuad + done);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QuadIndices.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    }
}

PixelBox GlDevice::ClipOf(const DrawList::Batch& batch) const {
    if (batch.visible == batch.view)
        return Screen();
    const Vec2 pixelsPerUnit = Vec2(_width, _height) / batch.view.Size();
    const glm::ivec2 min = glm::round((batch.visible.min - batch.view.min) * pixelsPerUnit);
    const glm::ivec2 max = glm::round((batch.visible.max - batch.view.min) * pixelsPerUnit);
    return {min.x, min.y, max.x, max.y};
}

void GlDevice::Scissor(const PixelBox& box) const {
    const bool clipped = box != Screen();
    Enable(GL_SCISSOR_TEST, clipped);
    if (clipped)
        glScissor(box.left, box.bottom, std::max(0, box.right - box.left), std::max(0, box.top - box.bottom));
}

Vec2 GlDevice::Bind(Texture& texture) {
    auto* copy = static_cast<GlTexture*>(texture.OnDevice().get());
    if (!copy || copy->context != _context.Life()) {
        auto made = std::make_unique<GlTexture>(_context, texture.GetFilter());
        copy = made.get();
        texture.OnDevice() = std::move(made);
    }
    glBindTexture(GL_TEXTURE_2D, copy->name);

    const Texture::Changes changes = texture.TakeChanges();
    const bool replaced = !changes.whole.pixels.empty();
    if (replaced)
        copy->Upload(changes.whole, changes.levels);
    _uploaded |= replaced;
    for (const Texture::Patch& patch : changes.patches)
        copy->Upload(patch.x, patch.y, patch.image);
    // Only levels that came without the image are made here, which costs the frame a shader of their own.
    const bool levelsMissing = !changes.patches.empty() || (replaced && changes.levels.empty());
    if (levelsMissing && texture.GetFilter() == Texture::Filter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    return copy->size;
}

Image GlDevice::ReadFrame() {
    const size_t rowBytes = static_cast<size_t>(_width) * BytesPerPixel;
    Image frame{_width, _height, std::vector<uint8_t>(rowBytes * static_cast<size_t>(_height))};
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());

    // GL gives the lowest row first.
    const auto row = [&](int index) { return frame.pixels.data() + static_cast<size_t>(index) * rowBytes; };
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    return frame;
}

} // namespace wisp
