#include "platform/render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Font.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

std::uint32_t pack(Vec4 c) {
    auto b = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return b(c.r) | b(c.g) << 8 | b(c.b) << 16 | b(c.a) << 24;
}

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
            if (!line.empty() && font.width(trial, px) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = trial;
            }
            i = j + 1;
        }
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

float UiBatch::fontPixels(const Text& t, const Object& o, const Screen& screen) {
    const float scale = std::abs(o.lossyScale().y) * std::max(screen.pointsPerUnit, 1e-3f);
    return std::max({t.fontSize, kMinFontSize, kMinTextPoints / std::max(scale, 1e-3f)});
}

void UiBatch::build(Engine& engine, const Font* font) {
    vertices_.clear();
    screen_ = &engine.screen();
    font_ = font && font->loaded() ? font : nullptr;
    std::vector<std::pair<int, Object*>> canvases;
    engine.forEachObject([&](Object& o) {
        if (auto* c = o.get<Canvas>(); c && c->enabled() && o.activeInHierarchy())
            canvases.push_back({c->sortOrder, &o});
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, canvas] : canvases) element(*canvas);
}

void UiBatch::element(Object& o) {
    if (!o.activeInHierarchy()) return;
    if (screen_->touchControlsHidden)
        if (auto* a = o.get<Anchor>(); a && a->enabled() && a->hiddenNow()) return;
    image(o);
    text(o);
    for (Object* c : o.children()) element(*c);
}

void UiBatch::shapeQuad(const glm::mat4& m, Vec2 scale, float hw, float hh, float x0, float y0,
                        float x1, float y1, Vec4 color, int mode, float round) {
    std::uint32_t rgba = pack(color);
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
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiBatch::image(Object& o) {
    auto* img = o.get<Image>();
    if (!img || !img->enabled()) return;
    Vec4 color = img->color;
    if (auto* b = o.get<Button>(); b && b->enabled()) {
        if (!b->interactable)
            color *= kDisabledTint;
        else if (b->pressed)
            color *= b->pressedTint;
    }
    if (color.a <= 0) return;
    const glm::mat4 m = o.worldMatrix();
    const Vec3 ls = glm::abs(o.lossyScale());
    const Vec2 scale{ls.x, ls.y};
    const float hw = img->size.x / 2, hh = img->size.y / 2;
    const int mode = modeOf(img->shape);
    const float round = mode == 2 ? std::min(hw, hh) * 0.5f : 0;
    auto* slider = o.get<Slider>();
    if (slider && slider->enabled()) {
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

void UiBatch::text(Object& o) {
    auto* t = o.get<Text>();
    if (!t || !t->enabled() || !font_ || t->text.empty() || t->color.a <= 0) return;
    const float px = fontPixels(*t, o, *screen_);
    const float w = t->size.x;
    const glm::mat4 m = o.worldMatrix();
    const std::uint32_t rgba = pack(t->color);
    std::vector<std::u32string> lines = wrap(Font::decodeUtf8(t->text), *font_, px, w);
    const float lineH = font_->lineHeight(px);
    const float block = font_->ascent(px) - font_->descent(px) + lineH * float(lines.size() - 1);
    float baseline = block / 2 - font_->ascent(px);
    for (const auto& line : lines) {
        float lw = font_->width(line, px);
        float pen = t->align == "left" ? -w / 2 : t->align == "right" ? w / 2 - lw : -lw / 2;
        std::uint32_t prev = 0;
        for (char32_t c : line) {
            Font::Quad q;
            if (font_->place(c, prev, px, pen, baseline, q)) {
                auto v = [&](float x, float y, float s, float tt) {
                    glm::vec4 p = m * glm::vec4(x, y, 0, 1);
                    return UiVertex{p.x, p.y, s, tt, 0, 0, 0, 0, 0, 1, rgba};
                };
                UiVertex a = v(q.x0, q.y0, q.s0, q.t1), b = v(q.x1, q.y0, q.s1, q.t1);
                UiVertex cc = v(q.x1, q.y1, q.s1, q.t0), d = v(q.x0, q.y1, q.s0, q.t0);
                vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
            }
            prev = c;
        }
        baseline -= lineH;
    }
}

}  // namespace tv
