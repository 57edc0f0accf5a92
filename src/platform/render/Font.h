// The UI font: a TrueType font (DejaVu Sans, found at run time) baked
// once by stb_truetype into a one-channel atlas, and the glyph metrics to
// lay out text with. Without a font file the UI draws no text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Font {
  public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The first font file found: $TORVANE_FONT, then DejaVu Sans Bold and
    // DejaVu Sans in the usual places. Empty if there is none.
    static std::string findDefault();
    // Reads and bakes the font. False with a reason on failure.
    bool load(const std::string& path, std::string& error);
    bool loaded() const { return loaded_; }

    int atlasWidth() const { return kAtlasSize; }
    int atlasHeight() const { return kAtlasSize; }
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }

    // A glyph placed at pixel size `px` with its pen at (penX, baseline):
    // a rectangle in a y-up space and its atlas coordinates (t0 at the top).
    struct Quad {
        float x0, y0, x1, y1;
        float s0, t0, s1, t1;
    };
    // Places `codepoint` and moves the pen; false for a blank (no quad).
    bool place(std::uint32_t codepoint, std::uint32_t previous, float px, float& penX,
               float baseline, Quad& q) const;
    float width(std::u32string_view text, float px) const;
    float ascent(float px) const { return ascent_ * px; }
    float descent(float px) const { return descent_ * px; }  // negative
    float lineHeight(float px) const { return lineHeight_ * px; }

    // UTF-8 to code points; broken sequences read as U+FFFD.
    static std::u32string decodeUtf8(std::string_view text);

  private:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakePx = 64;
    struct Impl;
    Impl* impl_;
    bool loaded_ = false;
    std::vector<std::uint8_t> atlas_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.2f;  // per pixel of size
};

}  // namespace tv
