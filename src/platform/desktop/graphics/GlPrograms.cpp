/*
 * Turns a batch into a ready sprite shader. Use reduces the batch to a mask of feature bits, looks
 * that mask up in a map of linked programs and, on a miss, has Build compile the shared source
 * with a #define for each bit set. It then makes the program current before it uploads the view
 * and the effect's values, because uniforms go to the program in use. The destructor calls GL too,
 * so the context must still be current when it runs.
 */
#include "platform/desktop/graphics/GlPrograms.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace wisp {

namespace {

// The bits combine into a program's key in the map, so each must stay a distinct power of two: 5
// means textured and outlined.
enum Feature : unsigned { Textured = 1, Recolored = 2, Outlined = 4, Swept = 8 };

constexpr std::pair<Feature, const char*> Defines[] = {{Textured, "#define TEXTURED\n"},
                                                       {Recolored, "#define RECOLORED\n"},
                                                       {Outlined, "#define OUTLINED\n"},
                                                       {Swept, "#define SWEPT\n"}};

constexpr const char* VertexSource = R"(
uniform vec4 view; // Scale, then offset.
attribute vec2 position;
attribute vec2 cornerUv;
attribute vec4 cornerTint;
varying vec2 uv;
varying vec4 tint;

void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    uv = cornerUv;
    tint = cornerTint;
}
)";

// Colors are treated as premultiplied, so fading scales all four channels. When outlined, a read
// outside bounds gives zero, or samples around a sprite's edge would pick up its neighbors in the
// atlas. The sweep takes the angle about the middle as a fraction of a turn, 0 towards smaller v
// and 0.25 towards larger u, and clears whatever is at or past the limit.
constexpr const char* FragmentSource = R"(
precision highp float;

// Linear filtering is smooth down to half size, so the larger level is kept until nearly then.
const float LevelBias = -0.45;
const float Turn = 6.2831853;
const int OutlineSamples = 12;

uniform sampler2D atlas;
uniform vec4 bounds;
uniform float grayscale;
uniform float flatness;
uniform vec4 flatColor;
uniform vec2 outlineReach;
uniform vec4 outlineColor;
uniform float sweep;
varying vec2 uv;
varying vec4 tint;

vec4 Read(vec2 at) {
#if defined(OUTLINED)
    vec2 inside = step(bounds.xy, at) * step(at, bounds.zw);
    return texture2D(atlas, at, LevelBias) * inside.x * inside.y;
#elif defined(TEXTURED)
    return texture2D(atlas, at, LevelBias);
#else
    return vec4(1.0);
#endif
}

void main() {
    vec4 color = Read(uv);
#ifdef RECOLORED
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grayscale);
    color = mix(color, flatColor * color.a, flatness);
#endif
#ifdef OUTLINED
    float near = 0.0;
    for (int i = 0; i < OutlineSamples; ++i) {
        float angle = Turn * float(i) / float(OutlineSamples);
        near = max(near, Read(uv + vec2(cos(angle), sin(angle)) * outlineReach).a);
    }
    color += outlineColor * near * (1.0 - color.a);
#endif
#ifdef SWEPT
    vec2 fromMiddle = (uv - bounds.xy) / (bounds.zw - bounds.xy) - 0.5;
    color *= 1.0 - step(sweep, fract(atan(fromMiddle.x, -fromMiddle.y) / Turn));
#endif
    gl_FragColor = color * tint;
}
)";

unsigned FeaturesOf(const DrawList::Batch& batch) {
    unsigned features = batch.texture ? Textured : 0u;
    if (const auto& effect = batch.effect) {
        if (effect->grayscale > 0 || effect->flatness > 0)
            features |= Recolored;
        if (effect->outlineWidth > 0 && batch.texture)
            features |= Outlined;
        if (effect->sweep < 1)
            features |= Swept;
    }
    return features;
}

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting an attached shader only marks it, so its status and log can still be read below; it
    // goes when the program does.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The sprite shader does not compile: ") + log.data());
    }
}

// The program must already be in use. A uniform that its variant lacks has location -1, which
// glUniform ignores, so all can be set whatever the features.
void SetEffect(GLuint program, const Effect& effect, Vec2 textureSize) {
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    // Premultiplies, as the shader expects: red 1 at alpha 0.5 goes up as 0.5.
    const auto setColor = [&](const char* name, Color color) {
        glUniform4f(at(name), color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    };
    // Turns texels into texture coordinates: a width of 2 on a 256 by 128 texture reaches 1/128 in
    // u and 1/64 in v.
    const Vec2 reach = effect.outlineWidth / textureSize;
    glUniform4f(at("bounds"), effect.uv.min.x, effect.uv.min.y, effect.uv.max.x, effect.uv.max.y);
    glUniform1f(at("grayscale"), effect.grayscale);
    glUniform1f(at("flatness"), effect.flatness);
    setColor("flatColor", effect.flatColor);
    glUniform2f(at("outlineReach"), reach.x, reach.y);
    setColor("outlineColor", effect.outlineColor);
    glUniform1f(at("sweep"), effect.sweep);
}

} // namespace

GlPrograms::~GlPrograms() {
    for (const auto& [features, program] : _programs)
        glDeleteProgram(program.name);
}

void GlPrograms::Use(const DrawList::Batch& batch, Vec2 textureSize) {
    const unsigned features = FeaturesOf(batch);
    // A missing key gets an entry with name 0, which GL gives to no program. If Build throws, the
    // entry stays at 0 and the next use tries again.
    Program& program = _programs[features];
    if (!program.name) {
        program = Build(features);
        if (!_compilerHeld)
            glReleaseShaderCompiler();
    }
    glUseProgram(program.name);

    // Maps the view to GL's range of -1 to 1, so it must have a width and a height. For x from 0
    // to 800 the scale is 0.0025 and the offset -1, which takes 800 to 1.
    const Vec2 scale = 2.0f / batch.view.Size();
    const Vec2 offset = -batch.view.Center() * scale;
    glUniform4f(program.view, scale.x, scale.y, offset.x, offset.y);
    if (batch.effect)
        SetEffect(program.name, *batch.effect, textureSize);
}

void GlPrograms::HoldCompiler(bool held) {
    _compilerHeld = held;
    if (!held)
        glReleaseShaderCompiler();
}

GlPrograms::Program GlPrograms::Build(unsigned features) {
    std::string defines;
    for (const auto& [feature, define] : Defines)
        if (features & feature)
            defines += define;

    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexSource);
    Attach(program, GL_FRAGMENT_SHADER, defines + FragmentSource);
    // Locations take effect at linking, so they are bound before it. Fixing them gives every
    // variant the same vertex layout.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "cornerUv");
    glBindAttribLocation(program, Tint, "cornerTint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The sprite shader does not link");
    return {program, glGetUniformLocation(program, "view")};
}

} // namespace wisp
