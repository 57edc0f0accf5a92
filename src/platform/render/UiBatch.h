// Turns the screen UI into triangles, in drawing order: canvases by
// sortOrder, then each active element depth first (an element's Image,
// its Text, then its children, so later siblings and children cover
// earlier ones, as the UI's hit testing assumes).
//
// How elements look:
//   Image   its colour and opacity in its shape ("rect", "round": rounded
//           corners, "circle": the inscribed ellipse), cut at `fillAmount`
//           from the left; on a Button, tinted by `pressedTint` while held
//           and dimmed while not interactable.
//   Slider  its Image is the track: darkened, then filled in the Image's
//           own colour from the left (bottom, when taller than wide) up to
//           the value, with a white round handle if interactable.
//   Text    in the element's rectangle, aligned left, centre or right,
//           centred vertically, wrapped at the rectangle's width. Sizes
//           under 18 reference pixels are drawn at 18, and none is drawn
//           under 12 points on the real screen (Screen::pointsPerUnit), so
//           that text stays readable on a phone.
// An on-screen control hidden while a gamepad is in use (Anchor.h) is not
// drawn, nor are its children.
// An element's rectangle, text and handle follow its world position,
// rotation and scale. A text is laid out again only when its text, size,
// width or alignment changed since the frame before.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"

namespace tv {

class Engine;
class Object;
class Screen;
class Text;

struct UiVertex {
    float x, y;           // canvas pixels
    float u, v;           // font atlas (text)
    float lx, ly;         // position in the element's shape, canvas pixels from its centre
    float hw, hh, round;  // half size and corner radius of the shape
    float mode;           // 0 solid, 1 glyph, 2 rounded box, 3 ellipse
    std::uint32_t rgba;
};

class UiBatch {
  public:
    static constexpr float kMinFontSize = 18;
    static constexpr float kMinTextPoints = 12;
    // The size a text is drawn at, in canvas pixels of its own (unscaled) units.
    static float fontPixels(const Text& t, const Object& o, const Screen& screen);

    void build(Engine& engine, const Font* font);
    const std::vector<UiVertex>& vertices() const { return vertices_; }

  private:
    struct Parts {
        class Image* image = nullptr;
        class Text* text = nullptr;
        class Button* button = nullptr;
        class Slider* slider = nullptr;
    };
    void element(Object& o);
    void image(Object& o, const Parts& parts);
    void text(Object& o, const Text& t);
    // Laid out at `px` (fontPixels), which changes with the screen's size.
    const std::vector<Font::Quad>& glyphs(const Text& t, float px);
    // A part [x0, x1] x [y0, y1] (element units) of a shape of half size
    // (hw, hh), drawn through the element's world matrix.
    void shapeQuad(const glm::mat4& m, Vec2 scale, float hw, float hh, float x0, float y0, float x1,
                   float y1, Vec4 color, int mode, float round);
    // A text as last laid out, and the frame that last drew it.
    struct Laid {
        const Font* font = nullptr;
        std::string text;
        float px = 0, width = 0;
        std::string align;
        std::vector<Font::Quad> glyphs;
        std::uint64_t usedAt = 0;
    };
    std::unordered_map<const Text*, Laid> lines_;
    std::uint64_t frame_ = 0;
    std::vector<UiVertex> vertices_;
    const Font* font_ = nullptr;
    const Screen* screen_ = nullptr;
};

}  // namespace tv
