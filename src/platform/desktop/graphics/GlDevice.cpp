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
/// What a frame takes of a page that arrives in steps. On a software renderer filling them takes some
/// 0.1 ms a MiB, and making room for them, which is a step of its own for a large page, some 0.7 ms.
constexpr size_t BytesInAStep = 4 << 20;
/// Pixels from this size up are mapped for themselves and given back when freed. Kept in the heap, a
/// scene's pages, levels and video frames leave holes there that the next scene's cannot fill.
constexpr int SmallestMappedBlock = 256 << 10;
/// Up to about 1.9 texels to a pixel the sprite shader reads only the largest level, so a batch that
/// is drawn no smaller than this is filtered as if it had no others, which takes a software renderer
/// a third less time for the same pixels.
constexpr float MostTexelsPerPixelOfOneLevel = 1.7f;
/// In a street's frame, clearing the whole screen cost about what drawing a quarter of it with no texture
/// did.
constexpr double MostBareShareDrawn = 0.25;
/// Quads outside a box that a run drawn in it may pass over rather than end: a draw call of its own costs
/// the renderer more than setting up a few quads that it then finds outside the scissor.
constexpr size_t MostQuadsLeftInARun = 7;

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

    bool IsComplete() const override { return !arriving; }

    /// Gives every level its room, if the image's size is new, and says how many bytes that took. Asked
    /// for a full chain at once, the renderer keeps the levels together rather than joining them up in the
    /// first frame that draws them. It clears the room, which takes longer than filling it.
    size_t Size(const Image& image) {
        const Vec2 newSize(image.width, image.height);
        if (newSize == size)
            return 0;
        ++version;
        size = newSize;
        size_t bytes = 0;
        if (mipmapped)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        for (int level = 0, width = image.width, height = image.height;; ++level) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            bytes += static_cast<size_t>(width) * static_cast<size_t>(height) * BytesPerPixel;
            if (!mipmapped || (width == 1 && height == 1))
                break;
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
        }
        if (mipmapped && !readsSmallerLevels)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return bytes;
    }

    /// Rows of the largest level, from the top.
    void Upload(const Image& image, int firstRow, int rows) {
        ++version;
        if (rows > 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.pixels.data() +
                                static_cast<size_t>(firstRow) * image.width * BytesPerPixel);
    }

    void Upload(std::span<const Image> levels) {
        ++version;
        for (int level = 1; const Image& pixels : levels)
            glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, pixels.width, pixels.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, pixels.pixels.data());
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
    /// An image being taken in steps, and how many of its rows are on the device so far.
    std::shared_ptr<const Image> arriving;
    int rowsArrived = 0;
    GLuint name = 0;
    Vec2 size{0, 0};
    bool mipmapped;
    bool readsSmallerLevels = false;
    /// Which copy this is, among all that were ever made, and how often its pixels have changed.
    uint64_t serial;
    uint64_t version = 0;
    static inline uint64_t made = 0;
};

/// The device's copy of the texture, made if need be, and bound.
GlTexture& CopyOf(Texture& texture, const Owner& device) {
    auto* copy = static_cast<GlTexture*>(texture.OnDevice().get());
    if (!copy || copy->context != device.Life()) {
        auto made = std::make_unique<GlTexture>(device, texture.GetFilter());
        copy = made.get();
        texture.OnDevice() = std::move(made);
    }
    glBindTexture(GL_TEXTURE_2D, copy->name);
    return *copy;
}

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

/// The pixels whose centres lie within an upright quad, which drawing it fills; none for any other quad.
PixelBox FilledPixels(const Quad& quad, Vec2 viewMin, Vec2 pixelsPerUnit) {
    const auto& [a, b, c, d] = quad;
    if (!(a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
          d.position.x == a.position.x))
        return {};
    const Vec2 limit(1 << 24);
    const Vec2 min = glm::clamp((glm::min(a.position, c.position) - viewMin) * pixelsPerUnit, -limit, limit);
    const Vec2 max = glm::clamp((glm::max(a.position, c.position) - viewMin) * pixelsPerUnit, -limit, limit);
    // A centre on an edge may go either way.
    constexpr float Margin = 1.0f / 64;
    const glm::ivec2 low = glm::ceil(min - 0.5f + Margin), high = glm::ceil(max - 0.5f - Margin);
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

void GlDevice::WarmPrograms() {
    // Each texture is read once across a pixel and once squeezed into it, which reads its smaller levels.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    _width = std::max(1, viewport[2]);
    _height = std::max(1, viewport[3]);
    const Rect view{{0, 0}, {static_cast<float>(_width), static_cast<float>(_height)}};
    const auto quad = [](float uvSide) {
        const PackedColor unseen{Color{0, 0, 0, 0}};
        return Quad{Vertex{{0, 0}, {0, 0}, unseen}, Vertex{{1, 0}, {uvSide, 0}, unseen},
                    Vertex{{1, 1}, {uvSide, uvSide}, unseen}, Vertex{{0, 1}, {0, uvSide}, unseen}};
    };
    const std::array<Quad, 2> quads{quad(0.1f), quad(1)};
    _programs->HoldCompiler(true);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quads), quads.data(), GL_STREAM_DRAW);

    // The renderer tells sides of a power of two from others. Pages have levels and sides of any length;
    // video has no levels, nor has the glyph atlas, whose sides are a power of two.
    std::vector<std::unique_ptr<Texture>> textures;
    for (const auto& [filter, side] : {std::pair{Texture::Filter::Mipmapped, 3},
                                       {Texture::Filter::Linear, 3},
                                       {Texture::Filter::Linear, 4}})
        textures.push_back(std::make_unique<Texture>(
            Image{side, side, std::vector<uint8_t>(static_cast<size_t>(side * side) * BytesPerPixel)},
            filter));
    for (const bool blended : {true, false}) {
        DrawWhole({.texture = nullptr, .blended = blended, .view = view, .visible = view, .quadCount = 1},
                  quads);
        for (const auto& texture : textures)
            for (size_t first = 0; first < quads.size(); ++first)
                DrawWhole({.texture = texture.get(),
                           .blended = blended,
                           .view = view,
                           .visible = view,
                           .firstQuad = first,
                           .quadCount = 1},
                          std::span(quads).subspan(first, 1));
    }
    _programs->HoldCompiler(false);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    // What was on the screen has gone.
    _damage.Forget();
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
    // What this frame needs is decoded side by side; the frame waits for it all the same.
    for (const DrawList::Batch& batch : list.Batches())
        if (batch.texture && !batch.texture->OnDevice())
            batch.texture->LoadAhead();
    const std::span<const PixelBox> boxes = FindDamage(list);
    FindBackgrounds(list, boxes);
    const auto quads = list.Quads();
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(quads.size_bytes() + _backgrounds.size() * sizeof(Quad)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(quads.size_bytes()),
                    static_cast<GLsizeiptr>(_backgrounds.size() * sizeof(Quad)), _backgrounds.data());
    for (size_t i = 0; i < boxes.size(); ++i)
        DrawBox(list, boxes[i], _boxBackgrounds[i]);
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
    _quadPixels.assign(list.Quads().size(), PixelBox{});
    _solidCover.Begin(_width, _height);
    for (const DrawList::Batch& batch : list.Batches()) {
        // Each texture's changes are taken first, for what a batch shows decides what changes on the screen.
        const auto quads = list.Quads().subspan(batch.firstQuad, batch.quadCount);
        Prepared& prepared = _prepared.emplace_back(Prepare(batch, quads));
        // A texture with no pixels yet, such as a video before its first frame, draws nothing.
        if (prepared.textureSize.x == 0)
            continue;
        const Vec2 pixelsPerUnit = Vec2(_width, _height) / batch.view.Size();
        const uint64_t paint =
            PaintOf(batch, static_cast<const GlTexture*>(prepared.copy), prepared.readsSmallerLevels);
        // Where a solid quad drawn later hides part of one, the pieces left of it are drawn; but it changes
        // the screen only where the whole of it would, for no piece shows what the solid one covers.
        const auto origins = list.Origins().subspan(batch.firstQuad, batch.quadCount);
        for (size_t i = 0; i < quads.size(); ++i) {
            const auto pixelsOf = [&](const Quad& quad) {
                return PixelsOf(quad, batch.view.min, pixelsPerUnit).Within(prepared.clip);
            };
            const PixelBox pixels = pixelsOf(quads[i]);
            _quadPixels[batch.firstQuad + i] = pixels;
            prepared.bounds = prepared.bounds.United(pixels);
            if (origins[i].first) {
                const Quad& whole = list.Added(origins[i].quad);
                // What was cut out of it is filled by the solid texels that hide it.
                if (!batch.blended)
                    _solidCover.Add(FilledPixels(whole, batch.view.min, pixelsPerUnit).Within(prepared.clip));
                _damage.Add(whole, paint, pixelsOf(whole));
            }
        }
    }
    return _damage.Finish();
}

GlDevice::Prepared GlDevice::Prepare(const DrawList::Batch& batch, std::span<const Quad> quads) {
    Prepared prepared;
    prepared.textureSize = batch.texture ? BindToDraw(*batch.texture, batch, quads) : Vec2(1);
    if (prepared.textureSize.x == 0)
        return prepared;
    auto* copy = batch.texture ? static_cast<GlTexture*>(batch.texture->OnDevice().get()) : nullptr;
    const Vec2 pixelsPerUnit = Vec2(_width, _height) / batch.view.Size();
    prepared.copy = copy;
    prepared.readsSmallerLevels =
        copy && copy->mipmapped &&
        MostTexelsPerPixel(quads, prepared.textureSize, pixelsPerUnit) > MostTexelsPerPixelOfOneLevel;
    prepared.clip = ClipOf(batch);
    return prepared;
}

void GlDevice::FindBackgrounds(const DrawList& list, std::span<const PixelBox> boxes) {
    _backgrounds.clear();
    _boxBackgrounds.assign(boxes.size(), {});
    const auto& background = list.Background();
    if (!background)
        return;
    const auto corner = [color = PackedColor(background->WithAlpha(1))](int x, int y) {
        return Vertex{{static_cast<float>(x), static_cast<float>(y)}, {0, 0}, color};
    };
    const size_t listed = list.Quads().size();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // What solid quads fill is drawn over whatever lies there, so only the rest is cleared: as quads
        // after the list's own, or, for a screen that is mostly bare, by clearing it all, which costs less.
        _uncovered.clear();
        _solidCover.Uncovered(boxes[i], _uncovered);
        long bare = 0;
        for (const PixelBox& box : _uncovered)
            bare += box.Area();
        Background& drawn = _boxBackgrounds[i];
        drawn.cleared =
            boxes[i] == Screen() && static_cast<double>(bare) > MostBareShareDrawn * Screen().Area();
        if (drawn.cleared)
            continue;
        drawn.firstQuad = listed + _backgrounds.size();
        drawn.quadCount = _uncovered.size();
        for (const PixelBox& box : _uncovered)
            _backgrounds.push_back({corner(box.left, box.bottom), corner(box.right, box.bottom),
                                    corner(box.right, box.top), corner(box.left, box.top)});
    }
}

void GlDevice::DrawBox(const DrawList& list, const PixelBox& box, const Background& backgroundDrawn) {
    if (const auto& background = list.Background(); background && backgroundDrawn.cleared) {
        // In the bytes that a quad of it would have, for the renderer may round the colour otherwise.
        constexpr float Solid = 255;
        const PackedColor color(background->WithAlpha(1));
        Scissor(box);
        glClearColor(color.r / Solid, color.g / Solid, color.b / Solid, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (background && backgroundDrawn.quadCount > 0) {
        // The renderer clears under a scissor by drawing with a program of its own, which would be one more
        // to build and keep; a solid quad draws the same pixels with one that the sprites use.
        const Rect pixels{{0, 0}, {static_cast<float>(_width), static_cast<float>(_height)}};
        DrawBatch({.texture = nullptr,
                   .blended = false,
                   .view = pixels,
                   .visible = pixels,
                   .firstQuad = backgroundDrawn.firstQuad,
                   .quadCount = backgroundDrawn.quadCount},
                  {.textureSize = Vec2(1), .clip = Screen(), .bounds = box}, box);
    }
    // Of each batch only the runs of its quads that reach into the box, joined across a few that do not: the
    // renderer would set up each of the others only to find it outside the scissor, box after box.
    const auto batches = list.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!_prepared[i].bounds.Overlaps(box))
            continue;
        const auto pixels = std::span(_quadPixels).subspan(batches[i].firstQuad, batches[i].quadCount);
        for (size_t first = 0; first < pixels.size();) {
            if (!pixels[first].Overlaps(box)) {
                ++first;
                continue;
            }
            size_t end = first + 1;
            for (size_t next = end; next < pixels.size() && next <= end + MostQuadsLeftInARun; ++next)
                if (pixels[next].Overlaps(box))
                    end = next + 1;
            DrawBatch(batches[i], _prepared[i], box, first, end - first);
            first = end;
        }
    }
}

void GlDevice::LoadExpected(std::span<Texture* const> expected) {
    // A few are decoded at a time, off this thread, and a frame that has uploaded nothing else takes one
    // step of one that is ready, so that none takes long and a scene is ready by the time that the load
    // screen lifts. One that waits to be taken counts against the few, for its pixels take as much room as
    // they will on the device.
    if (!_uploaded) {
        // One that has begun to arrive goes on, unless it waits for its smaller levels.
        const auto arriving = [](Texture* texture) {
            const auto* copy = static_cast<const GlTexture*>(texture->OnDevice().get());
            return copy && copy->arriving && copy->arriving == texture->Decoded() ? copy : nullptr;
        };
        const auto goesOn = [&](Texture* texture) {
            const GlTexture* copy = arriving(texture);
            return copy && (copy->rowsArrived < copy->arriving->height || texture->IsLoaded());
        };
        const auto ready = [&](Texture* texture) {
            return !arriving(texture) && (texture->IsLoaded() || texture->Decoded());
        };
        // While one that has arrived waits for its smaller levels, its largest is still being given back, so
        // no other begins to take room beside it. Asked first, for the levels may be made meanwhile.
        const bool waits = std::ranges::any_of(
            expected, [&](Texture* texture) { return arriving(texture) && !goesOn(texture); });
        if (const auto begun = std::ranges::find_if(expected, goesOn); begun != expected.end())
            TakeStep(**begun);
        else if (const auto next = std::ranges::find_if(expected, ready); !waits && next != expected.end())
            TakeStep(**next);
    }
    auto held = std::ranges::count_if(expected, &Texture::IsLoadingAhead);
    for (Texture* texture : expected)
        if (held < PagesDecodedAtOnce && texture->IsLoading() && !texture->IsLoadingAhead()) {
            texture->LoadAhead();
            ++held;
        }
}

void GlDevice::TakeStep(Texture& texture) {
    const std::shared_ptr<const Image> decoded = texture.Decoded();
    if (!decoded)
        return static_cast<void>(Bind(texture));
    GlTexture& copy = CopyOf(texture, _context);
    _uploaded = true;
    if (copy.arriving != decoded) {
        copy.arriving = decoded;
        copy.rowsArrived = 0;
        // Room for a large page is a step of its own.
        if (copy.Size(*decoded) > BytesInAStep / 4)
            return;
    }
    const size_t rowBytes = static_cast<size_t>(decoded->width) * BytesPerPixel;
    const int rows = std::min(decoded->height - copy.rowsArrived,
                              static_cast<int>(std::max<size_t>(1, BytesInAStep / rowBytes)));
    copy.Upload(*decoded, copy.rowsArrived, rows);
    copy.rowsArrived += rows;
    texture.Arrived(copy.rowsArrived);
    // The smaller levels, a third as large again, are a step of their own unless there is room for them.
    const size_t taken = static_cast<size_t>(rows) * rowBytes;
    const size_t levelBytes = copy.mipmapped ? decoded->pixels.size() / 3 : 0;
    if (copy.rowsArrived == decoded->height && texture.IsLoaded() &&
        (rows == 0 || taken + levelBytes <= BytesInAStep))
        Bind(texture);
}

void GlDevice::DrawBatch(const DrawList::Batch& batch, const Prepared& prepared, const PixelBox& box,
                         size_t first, size_t count) {
    if (auto* copy = static_cast<GlTexture*>(prepared.copy)) {
        glBindTexture(GL_TEXTURE_2D, copy->name);
        if (copy->mipmapped)
            copy->ReadLevels(prepared.readsSmallerLevels);
    }
    _programs->Use(batch, prepared.textureSize);
    Enable(GL_BLEND, batch.blended);
    Scissor(prepared.clip.Within(box));
    for (size_t done = 0; done < count; done += MostQuadsInACall) {
        const size_t quads = std::min(count - done, MostQuadsInACall);
        PointAtQuad(batch.firstQuad + first + done);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * QuadIndices.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    }
}

void GlDevice::DrawWhole(const DrawList::Batch& batch, std::span<const Quad> quads) {
    if (const Prepared prepared = Prepare(batch, quads); prepared.textureSize.x != 0)
        DrawBatch(batch, prepared, Screen());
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

Vec2 GlDevice::BindToDraw(Texture& texture, const DrawList::Batch& batch, std::span<const Quad> quads) {
    // A page drawn no smaller than its largest level reads that level alone, so that is all that it waits
    // for; its smaller levels follow in a later frame.
    const std::shared_ptr<const Image> decoded =
        texture.GetFilter() == Texture::Filter::Mipmapped ? texture.AwaitDecoded() : nullptr;
    if (!decoded)
        return Bind(texture);
    const Vec2 size(decoded->width, decoded->height);
    const Vec2 pixelsPerUnit = Vec2(_width, _height) / batch.view.Size();
    if (MostTexelsPerPixel(quads, size, pixelsPerUnit) > MostTexelsPerPixelOfOneLevel)
        return Bind(texture);
    GlTexture& copy = CopyOf(texture, _context);
    if (copy.arriving != decoded) {
        copy.arriving = decoded;
        copy.rowsArrived = 0;
        copy.Size(*decoded);
    }
    if (copy.rowsArrived < decoded->height) {
        copy.Upload(*decoded, copy.rowsArrived, decoded->height - copy.rowsArrived);
        copy.rowsArrived = decoded->height;
        texture.Arrived(copy.rowsArrived);
        _uploaded = true;
    } else if (!_uploaded && texture.IsLoaded()) {
        return Bind(texture);
    }
    return copy.size;
}

Vec2 GlDevice::Bind(Texture& texture) {
    GlTexture& copy = CopyOf(texture, _context);
    const Texture::Changes changes = texture.TakeChanges();
    const bool replaced = changes.whole && !changes.whole->pixels.empty();
    if (replaced) {
        // What has arrived in steps is not taken again.
        const int rowsArrived = changes.whole == copy.arriving ? copy.rowsArrived : 0;
        copy.Size(*changes.whole);
        copy.Upload(*changes.whole, rowsArrived, changes.whole->height - rowsArrived);
        copy.Upload(changes.levels);
    }
    copy.arriving.reset();
    copy.rowsArrived = 0;
    _uploaded |= replaced;
    for (const Texture::Patch& patch : changes.patches)
        copy.Upload(patch.x, patch.y, patch.image);
    // Only levels that came without the image are made here, which costs the frame a shader of their own.
    const bool levelsMissing = !changes.patches.empty() || (replaced && changes.levels.empty());
    if (levelsMissing && texture.GetFilter() == Texture::Filter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    return copy.size;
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
