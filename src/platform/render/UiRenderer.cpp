/*
 * Draws the vertex list from UiBatch with two programs that share one vertex shader, one for
 * shapes and one for glyphs. init() builds the programs, the atlas texture and a vertex array tied
 * to one buffer; draw() rebuilds the batch, uploads it, sets the canvas transform and issues one
 * call per run of like quads. init() must succeed before draw(), and the font passed to it must
 * outlive the drawing, since only its address is kept. release() clears the GL handles and also
 * needs the context to be current.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/render/Font.h"

namespace tv {

namespace {

// The attribute locations must match those set up in init(). The mode arrives as a float, so half
// is added before truncation to an int, and it passes on flat, without interpolation.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;  // half width, half height, corner radius, mode
layout(location = 4) in vec4 aColor;
uniform vec4 uXform;  // canvas pixels to clip space: scale xy, offset zw
out vec2 vUv;
out vec2 vLocal;
out vec3 vShape;
flat out int vMode;
out vec4 vColor;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vShape = aShape.xyz;
    vMode = int(aShape.w + 0.5);
    vColor = aColor;
    gl_Position = vec4(aPos * uXform.xy + uXform.zw, 0.0, 1.0);
}
)";

// Plain rectangles, rounded boxes and ellipses, edges smoothed over a pixel.
const char* kShapes = R"(
uniform float uPx;  // target pixels per canvas pixel
in vec2 vUv;
in vec2 vLocal;
in vec3 vShape;
flat in int vMode;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float a = 1.0;
    if (vMode == 2) {
        vec2 q = abs(vLocal) - vShape.xy + vShape.z;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        a = clamp(0.5 - d * uPx, 0.0, 1.0);
    } else if (vMode == 3) {
        vec2 h = max(vShape.xy, vec2(1e-4));
        float d = (length(vLocal / h) - 1.0) * min(h.x, h.y);
        a = clamp(0.5 - d * uPx, 0.0, 1.0);
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Glyphs: their coverage from the font atlas.
const char* kGlyphs = R"(
uniform sampler2D uFont;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uFont, vUv, -0.5).r);
}
)";

// Must equal the mode UiBatch::text writes into its vertices.
constexpr float kGlyphMode = 1;

bool isGlyph(const UiVertex& v) {
    return v.mode == kGlyphMode;
}

}  // namespace

bool UiRenderer::init(const Font& font, std::string& error) {
    font_ = &font;
    for (auto [program, fragment] : {std::pair{&shapes_, kShapes}, std::pair{&glyphs_, kGlyphs}}) {
        program->id = gl::makeProgram(kVertex, fragment, error);
        if (!program->id) return false;
        program->xform = glGetUniformLocation(program->id, "uXform");
        // The glyph shader has no uPx, so its location is -1 and draw() skips it.
        program->px = glGetUniformLocation(program->id, "uPx");
    }
    // glUniform1i acts on the program in use. Unit 0 is the one draw() binds the atlas to.
    glUseProgram(glyphs_.id);
    glUniform1i(glGetUniformLocation(glyphs_.id, "uFont"), 0);

    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Atlas rows are tightly packed single bytes. With the default alignment of 4, a row 5 bytes
    // wide would be read as 8 and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (font.loaded()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.atlasWidth(), font.atlasHeight(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, font.atlas().data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // One texel of zero coverage keeps the texture complete without a font. It has no mipmaps,
        // so the filter must be one that doesn't use them.
        const unsigned char blank = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &blank);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records each attribute together with the buffer bound at that moment, so
    // both are bound before the pointers are set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    auto at = [](size_t off) { return reinterpret_cast<const void*>(off); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, lx)));
    glEnableVertexAttribArray(3);
    // Reads hw, hh, round and mode as one vec4, so these four floats must stay adjacent and in
    // this order in UiVertex.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, hw)));
    glEnableVertexAttribArray(4);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, rgba)));
    glBindVertexArray(0);
    return true;
}

void UiRenderer::release() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (atlas_) glDeleteTextures(1, &atlas_);
    for (Program* p : {&shapes_, &glyphs_}) {
        if (p->id) glDeleteProgram(p->id);
        *p = {};
    }
    // Zeroed ids make a second release() harmless, and a zero capacity makes the next draw()
    // allocate storage for a newly created buffer.
    vbo_ = vao_ = atlas_ = 0;
    capacity_ = 0;
}

void UiRenderer::draw(Engine& engine, const Fit& canvas, int targetW, int targetH) {
    batch_.build(engine, font_);
    const auto& v = batch_.vertices();
    if (v.empty() || targetW <= 0 || targetH <= 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = v.size() * sizeof(UiVertex);
    // Grows to twice the need, so small increases don't reallocate. At 44 bytes a vertex, 100
    // quads take 26400 bytes and reserve 52800, enough for 200.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), v.data());

    const float w = float(targetW), h = float(targetH);
    for (const Program* p : {&shapes_, &glyphs_}) {
        glUseProgram(p->id);
        // Joins canvas to target pixels with target pixels to clip space, 2 * p / size - 1. In a
        // 1920 x 1200 target the scale is 1.5 and the offset (0, 60), so canvas y 0 maps to -0.9
        // and 720 to 0.9.
        glUniform4f(p->xform, 2 * canvas.scale / w, 2 * canvas.scale / h,
                    2 * canvas.offset.x / w - 1, 2 * canvas.offset.y / h - 1);
        if (p->px >= 0) glUniform1f(p->px, canvas.scale);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glDisable(GL_DEPTH_TEST);
    // A mirrored element reverses its triangles' winding and would vanish with culling on.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the target's own alpha is left as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Runs of quads (six vertices each) of one kind, in order.
    for (size_t start = 0; start < v.size();) {
        // A quad's first vertex speaks for all six. Runs can't be merged across kinds, as later
        // quads must cover earlier ones: a button, its four-letter label and another button take
        // three calls of 6, 24 and 6 vertices.
        const bool glyph = isGlyph(v[start]);
        size_t end = start;
        while (end < v.size() && isGlyph(v[end]) == glyph) end = std::min(end + 6, v.size());
        glUseProgram(glyph ? glyphs_.id : shapes_.id);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start), static_cast<GLsizei>(end - start));
        start = end;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace tv
