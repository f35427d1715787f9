#pragma once

#include "engine/base/Owner.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/IGraphicsDevice.h"
#include "engine/graphics/Texture.h"

#include <memory>

namespace wisp {

class GlPrograms;

/// Draws with OpenGL ES 2. Its context must be current from before it is made until after it has gone;
/// textures may outlive both.
class GlDevice : public IGraphicsDevice {
public:
    /// Only a screen that keeps its pixels from one frame to the next, as a window whose swaps preserve them
    /// does, lets a frame draw just what changed.
    explicit GlDevice(bool keepsFrames = false);
    ~GlDevice() override;

    /// A software renderer builds each program anew for each mix of blending and sampling that it is first
    /// drawn with, which takes that frame some 4 ms. This builds those that the game draws with, some 35 ms
    /// in all, then lets the shader compiler give back its memory. It is for a moment when no frame waits,
    /// and leaves the frame cleared to black.
    void WarmPrograms();
    void Draw(const DrawList& list, int width, int height) override;
    Image ReadFrame() override;

    /// The next frame is drawn whole.
    void Forget() { _damage.Forget(); }

private:
    /// What the device found of a batch before drawing any.
    struct Prepared {
        Texture::DeviceCopy* copy = nullptr;
        Vec2 textureSize{0, 0};
        bool readsSmallerLevels = false;
        PixelBox clip;
        /// Empty when it draws nothing.
        PixelBox bounds;
    };

    /// How a box's background is drawn: cleared, or as these quads of the frame's buffer (none where solid
    /// quads fill it all).
    struct Background {
        bool cleared = false;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    std::span<const PixelBox> FindDamage(const DrawList& list);
    /// Lays out in `_backgrounds` what each box's background draws.
    void FindBackgrounds(const DrawList& list, std::span<const PixelBox> boxes);
    void DrawBox(const DrawList& list, const PixelBox& box, const Background& background);
    /// Binds the batch's texture, taking what it needs of its pixels, and finds how to draw it.
    Prepared Prepare(const DrawList::Batch& batch, std::span<const Quad> quads);
    /// Draws the batch's quads from `first` (counted within the batch), `count` of them.
    void DrawBatch(const DrawList::Batch& batch, const Prepared& prepared, const PixelBox& box, size_t first,
                   size_t count);
    void DrawBatch(const DrawList::Batch& batch, const Prepared& prepared, const PixelBox& box) {
        DrawBatch(batch, prepared, box, 0, batch.quadCount);
    }
    /// Draws a batch over the whole screen, however little has changed.
    void DrawWhole(const DrawList::Batch& batch, std::span<const Quad> quads);
    void LoadExpected(std::span<Texture* const> expected);
    PixelBox ClipOf(const DrawList::Batch& batch) const;
    PixelBox Screen() const { return {0, 0, _width, _height}; }
    void Scissor(const PixelBox& box) const;
    /// Takes what a frame may of a texture that is ready, or part ready: rows of its largest level, then
    /// its smaller ones.
    void TakeStep(Texture& texture);
    /// Gives the texture's size in texels.
    Vec2 Bind(Texture& texture);
    /// Binds as much of the texture as the batch reads, or all of it.
    Vec2 BindToDraw(Texture& texture, const DrawList::Batch& batch, std::span<const Quad> quads);

    std::unique_ptr<GlPrograms> _programs;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    bool _keepsFrames;
    Damage _damage;
    std::vector<Prepared> _prepared;
    /// The pixels that each of the frame's quads may touch, in the list's order.
    std::vector<PixelBox> _quadPixels;
    /// What the frame's solid quads fill, which needs no clearing.
    SolidCover _solidCover;
    std::vector<PixelBox> _uncovered;
    std::vector<Quad> _backgrounds;
    std::vector<Background> _boxBackgrounds;
    /// Whether this frame has uploaded pixels already, which is all that one frame should.
    bool _uploaded = false;
    int _width = 0;
    int _height = 0;
    /// Lets a texture tell whether its copy is this device's, and whether there is still a copy to free.
    Owner _context;
};

} // namespace wisp
