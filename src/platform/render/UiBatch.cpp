/*
 * Walks the active UI elements of a scene and writes six vertices per quad into one list, in
 * painting order. Each frame build() empties that list, fixes the screen and font the other
 * methods read, and sorts the canvases; element() then recurses through each canvas, handing
 * images to image() and texts to text(). Shapes become quads in shapeQuad(), while glyph positions
 * come from a cache in glyphs() that carries over between frames. The private methods rely on
 * build() having set the screen and font first.
 */
#include "platform/render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Font.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

// Red lands in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
// a, the order the vertex attribute reads. Clamping keeps a channel from spilling into its
// neighbour: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
std::uint32_t pack(Vec4 c) {
    auto b = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return b(c.r) | b(c.g) << 8 | b(c.b) << 16 | b(c.a) << 24;
}

// The numbers are those the shape shader tests; 1 is left out because text() uses it for glyphs.
// Any other name draws as a plain rectangle.
int modeOf(const std::string& shape) {
    if (shape == "round") return 2;
    if (shape == "circle") return 3;
    return 0;
}

// How much a button that cannot be pressed is dimmed (and faded).
constexpr Vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// Lines of `text` no wider than `width` (when width > 0): breaks at "\n"
// and between words; a word longer than the width stands on its own line.
std::vector<std::u32string> wrap(const std::u32string& text, const Font& font, float px,
                                 float width) {
    std::vector<std::u32string> lines;
    std::u32string para;
    auto flush = [&](const std::u32string& p) {
        if (width <= 0) {
            lines.push_back(p);
            return;
        }
        std::u32string line;
        size_t i = 0;
        while (i <= p.size()) {
            size_t j = p.find(U' ', i);
            if (j == std::u32string::npos) j = p.size();
            std::u32string word = p.substr(i, j - i);
            std::u32string trial = line.empty() ? word : line + U' ' + word;
            // An empty line takes any word, however wide, so no blank line appears before an
            // overlong one. With room for "one two" but not "one two six", the lines are "one two"
            // and "six".
            if (!line.empty() && font.width(trial, px) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = trial;
            }
            i = j + 1;
        }
        // Pushed even when empty, so a blank line in the text keeps its height and wrap() returns
        // at least one line, on which lines.size() - 1 in glyphs() depends.
        lines.push_back(line);
    };
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == U'\n') {
            flush(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

}  // namespace

// Where `o` stands in a depth-first walk over the roots: the index of each
// object among its siblings, from the root down.
std::vector<int> hierarchyPlace(const Object& o, const std::vector<Object*>& roots) {
    // Filled from the object upwards, then reversed. Vectors compare element by element and a
    // prefix sorts first, so a parent {0} comes before its second child {0, 1}, which comes before
    // the next root {1}.
    std::vector<int> place;
    const Object* at = &o;
    for (; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        place.push_back(
            static_cast<int>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    place.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), at) - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

void UiBatch::build(Engine& engine, const Font* font) {
    vertices_.clear();
    screen_ = &engine.screen();
    font_ = font && font->loaded() ? font : nullptr;
    // Advanced before the walk, so layouts used now carry the new number and the sweep at the end
    // drops the others.
    ++frame_;
    // The canvases by sortOrder, those of one order as a walk over the
    // scene meets them.
    struct Found {
        int order;
        std::vector<int> place;
        Object* object;
    };
    std::vector<Found> canvases;
    const std::vector<Object*> roots = engine.roots();
    engine.forEachOfKind(isKindOf<Canvas>, [&](Component& c) {
        Object& o = c.object();
        if (c.enabled() && o.activeInHierarchy())
            canvases.push_back({static_cast<Canvas&>(c).sortOrder, hierarchyPlace(o, roots), &o});
    });
    // std::sort may swap equal entries, so the place in the hierarchy settles ties and canvases of
    // one order don't trade places between frames.
    std::sort(canvases.begin(), canvases.end(), [](const Found& a, const Found& b) {
        return a.order != b.order ? a.order < b.order : a.place < b.place;
    });
    for (const Found& c : canvases) element(*c.object);
    // Texts not drawn this frame are forgotten.
    std::erase_if(lines_, [&](const auto& kv) { return kv.second.usedAt != frame_; });
}

// The point minimum is divided by the element's scale because the world matrix multiplies it back
// later. At scale 1 and 0.5 points per unit, a size of 20 becomes 12 / 0.5 = 24. The 1e-3 floors
// keep the division finite when either factor is zero.
float UiBatch::fontPixels(const Text& t, const Object& o, const Screen& screen) {
    const float scale = std::abs(o.lossyScale().y) * std::max(screen.pointsPerUnit, 1e-3f);
    return std::max({t.fontSize, kMinFontSize, kMinTextPoints / std::max(scale, 1e-3f)});
}

void UiBatch::element(Object& o) {
    if (!o.activeInHierarchy()) return;
    if (screen_->touchControlsHidden)
        if (auto* a = o.get<Anchor>(); a && a->enabled() && a->hiddenNow()) return;
    // The element's parts, in one look at its components (these classes
    // have no subclasses, so the exact type is the kind).
    Parts parts;
    // The first component of each kind wins, even if disabled; image() and text() check enabled
    // themselves.
    for (auto& c : o.components()) {
        const Component& comp = *c;
        const std::type_info& type = typeid(comp);
        if (type == typeid(Image) && !parts.image)
            parts.image = static_cast<Image*>(c.get());
        else if (type == typeid(Text) && !parts.text)
            parts.text = static_cast<Text*>(c.get());
        else if (type == typeid(Button) && !parts.button)
            parts.button = static_cast<Button*>(c.get());
        else if (type == typeid(Slider) && !parts.slider)
            parts.slider = static_cast<Slider*>(c.get());
    }
    if (parts.image) image(o, parts);
    if (parts.text) text(o, *parts.text);
    for (Object* c : o.children()) element(*c);
}

void UiBatch::shapeQuad(const glm::mat4& m, Vec2 scale, float hw, float hh, float x0, float y0,
                        float x1, float y1, Vec4 color, int mode, float round) {
    std::uint32_t rgba = pack(color);
    // Local positions are measured from the centre of the whole shape, even for a partial quad, so
    // a cut bar keeps the shape's own corners and ends in a straight edge. They carry the scale
    // but not the rotation, which lets the shader round and smooth in canvas pixels.
    auto corner = [&](float x, float y) {
        glm::vec4 p = m * glm::vec4(x, y, 0, 1);
        return UiVertex{p.x,
                        p.y,
                        0,
                        0,
                        x * scale.x,
                        y * scale.y,
                        hw * scale.x,
                        hh * scale.y,
                        round * std::min(scale.x, scale.y),
                        float(mode),
                        rgba};
    };
    UiVertex a = corner(x0, y0), b = corner(x1, y0), c = corner(x1, y1), d = corner(x0, y1);
    // Two triangles sharing the diagonal a-c. UiRenderer::draw steps through the list six vertices
    // at a time, so every quad must add exactly six.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiBatch::image(Object& o, const Parts& parts) {
    Image* img = parts.image;
    if (!img->enabled()) return;
    Vec4 color = img->color;
    if (Button* b = parts.button; b && b->enabled()) {
        if (!b->interactable)
            color *= kDisabledTint;
        else if (b->pressed)
            color *= b->pressedTint;
    }
    if (color.a <= 0) return;
    const glm::mat4 m = o.worldMatrix();
    // Absolute, so a mirrored element still has positive half sizes; the matrix does the
    // mirroring.
    const Vec3 ls = glm::abs(o.lossyScale());
    const Vec2 scale{ls.x, ls.y};
    const float hw = img->size.x / 2, hh = img->size.y / 2;
    const int mode = modeOf(img->shape);
    // A 200 x 40 image has half sizes 100 and 20, hence a corner radius of 10.
    const float round = mode == 2 ? std::min(hw, hh) * 0.5f : 0;
    Slider* slider = parts.slider;
    if (slider && slider->enabled()) {
        // A 200 x 20 track at 0.25 is filled from -100 to -50, with the handle centred at -50 and
        // a radius of 15, so it overhangs the track. This branch returns early, so fillAmount has
        // no effect on a slider.
        float k = std::clamp(slider->normalized(), 0.0f, 1.0f);
        bool vertical = hh > hw;
        Vec4 dark{color.r * 0.4f, color.g * 0.4f, color.b * 0.4f, color.a};
        shapeQuad(m, scale, hw, hh, -hw, -hh, hw, hh, dark, mode, round);
        if (vertical)
            shapeQuad(m, scale, hw, hh, -hw, -hh, hw, -hh + 2 * hh * k, color, mode, round);
        else
            shapeQuad(m, scale, hw, hh, -hw, -hh, -hw + 2 * hw * k, hh, color, mode, round);
        if (slider->interactable) {
            float r = std::min(hw, hh) * 1.5f;
            Vec2 c = vertical ? Vec2(0, -hh + 2 * hh * k) : Vec2(-hw + 2 * hw * k, 0);
            glm::mat4 at = glm::translate(m, Vec3(c, 0));
            shapeQuad(at, scale, r, r, -r, -r, r, r, {1, 1, 1, color.a}, 3, 0);
        }
        return;
    }
    float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    shapeQuad(m, scale, hw, hh, -hw, -hh, -hw + 2 * hw * fill, hh, color, mode, round);
}

// A text's lines and glyphs, placed in the element's own units: they
// change only with the text, its size, width and alignment.
const std::vector<Font::Quad>& UiBatch::glyphs(const Text& t, float px) {
    const float w = t.size.x;
    Laid& laid = lines_[&t];
    // Stamped before the early return; otherwise a layout found in the cache would be swept away
    // at the end of build().
    laid.usedAt = frame_;
    // A new entry has a null font and never matches, since text() returns before this point when
    // font_ is null.
    if (laid.font == font_ && laid.text == t.text && laid.px == px && laid.width == w &&
        laid.align == t.align)
        return laid.glyphs;
    laid.font = font_;
    laid.text = t.text;
    laid.px = px;
    laid.width = w;
    laid.align = t.align;
    laid.glyphs.clear();
    std::vector<std::u32string> lines = wrap(Font::decodeUtf8(t.text), *font_, px, w);
    const float lineH = font_->lineHeight(px);
    // Height from the first line's ascent to the last line's descent. With ascent 15, descent -5
    // and line height 24, two lines make 44; the baselines are 7 and -17, and the text spans 22 to
    // -22.
    const float block = font_->ascent(px) - font_->descent(px) + lineH * float(lines.size() - 1);
    float baseline = block / 2 - font_->ascent(px);
    for (const auto& line : lines) {
        float lw = font_->width(line, px);
        float pen = t.align == "left" ? -w / 2 : t.align == "right" ? w / 2 - lw : -lw / 2;
        // Reset per line, so place() is not given a previous character from across a line break.
        std::uint32_t prev = 0;
        for (char32_t c : line) {
            Font::Quad q;
            if (font_->place(c, prev, px, pen, baseline, q)) laid.glyphs.push_back(q);
            prev = c;
        }
        baseline -= lineH;
    }
    return laid.glyphs;
}

void UiBatch::text(Object& o, const Text& t) {
    if (!t.enabled() || !font_ || t.text.empty() || t.color.a <= 0) return;
    const glm::mat4 m = o.worldMatrix();
    const std::uint32_t rgba = pack(t.color);
    for (const Font::Quad& q : glyphs(t, fontPixels(t, o, *screen_))) {
        auto v = [&](float x, float y, float s, float tt) {
            glm::vec4 p = m * glm::vec4(x, y, 0, 1);
            return UiVertex{p.x, p.y, s, tt, 0, 0, 0, 0, 0, 1, rgba};
        };
        // The lower edge takes t1 and the upper edge t0, because y grows upwards here while t
        // grows down the glyph.
        UiVertex a = v(q.x0, q.y0, q.s0, q.t1), b = v(q.x1, q.y0, q.s1, q.t1);
        UiVertex cc = v(q.x1, q.y1, q.s1, q.t0), d = v(q.x0, q.y1, q.s0, q.t0);
        vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
    }
}

}  // namespace tv
