#pragma once

#include "engine/base/Owner.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/IGraphicsDevice.h"

#include <memory>

namespace wisp {

class GlPrograms;

/// Draws with OpenGL ES 2. Its context must be current from before it is made until after it has gone;
/// textures may outlive both.
class GlDevice : public IGraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    /// A software renderer builds each program anew for each mix of blending and sampling that it is first
    /// drawn with, which takes that frame some 4 ms. This builds those that the game draws with, some 35 ms
    /// in all, and is for a moment when no frame waits. It leaves the frame cleared to black.
    void WarmPrograms();
    void Draw(const DrawList& list, int width, int height) override;
    Image ReadFrame() override;

private:
    void DrawBatch(const DrawList::Batch& batch, std::span<const Quad> quads);
    void LoadExpected(std::span<Texture* const> expected);
    /// Takes what a frame may of a texture that is ready, or part ready: rows of its largest level, then
    /// its smaller ones.
    void TakeStep(Texture& texture);
    void Clip(const DrawList::Batch& batch) const;
    /// Gives the texture's size in texels.
    Vec2 Bind(Texture& texture);
    /// Binds as much of the texture as the batch reads, or all of it.
    Vec2 BindToDraw(Texture& texture, const DrawList::Batch& batch, std::span<const Quad> quads);

    std::unique_ptr<GlPrograms> _programs;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    /// Whether this frame has uploaded pixels already, which is all that one frame should.
    bool _uploaded = false;
    int _width = 0;
    int _height = 0;
    /// Lets a texture tell whether its copy is this device's, and whether there is still a copy to free.
    Owner _context;
};

} // namespace wisp
