/*
 * Bakes fixed ranges of glyphs at one size into an atlas, then lays out text at other sizes by
 * scaling the baked metrics. load has to succeed before place yields anything. width adds up the
 * pen moves of the same place calls, so measured and placed text agree. decodeUtf8 makes code
 * points from bytes, and U+FFFD serves both for broken bytes and for characters outside the
 * ranges.
 */
#include "platform/render/Font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tv {

namespace {

// The code points baked: ASCII, Latin-1, and a few symbols that buttons use.
struct Range {
    std::uint32_t first, count;
};
// Each entry is a first code point and a count, so {32, 95} covers 32 to 126. The lists in
// Impl::chars follow this order, and place relies on the 0xFFFD entry as its fallback.
constexpr Range kRanges[] = {{32, 95},    {160, 96},   {0x2022, 1}, {0x2026, 1},
                             {0x2190, 4}, {0x25B2, 1}, {0x25B6, 1}, {0x25BC, 1},
                             {0x25C0, 1}, {0x2605, 2}, {0x266A, 2}, {0xFFFD, 1}};

}  // namespace

struct Font::Impl {
    // info keeps a pointer into these bytes and kerning reads them after loading, so they must
    // stay alive and unmoved.
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    float scaleForBake = 0;                            // font units to baked pixels
    std::vector<std::vector<stbtt_packedchar>> chars;  // one list per range

    // For example, 0x2192 falls in the range {0x2190, 4} and is entry 2 of that range's list.
    const stbtt_packedchar* find(std::uint32_t cp) const {
        for (size_t r = 0; r < std::size(kRanges); ++r)
            if (cp >= kRanges[r].first && cp < kRanges[r].first + kRanges[r].count)
                return &chars[r][cp - kRanges[r].first];
        return nullptr;
    }
};

Font::Font() : impl_(new Impl) {}
Font::~Font() {
    delete impl_;
}

std::string Font::findDefault() {
    // A non-empty variable is returned without looking for the file, so a wrong path shows up as
    // an error from load.
    if (const char* env = std::getenv("TORVANE_FONT"); env && *env) return env;
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                          "/usr/share/fonts/dejavu", "/usr/local/share/fonts"};
    const char* names[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
    std::error_code ec;
    // Names are the outer loop, so the bold font in the last directory still beats the regular one
    // in the first.
    for (const char* name : names)
        for (const char* dir : dirs) {
            std::filesystem::path p = std::filesystem::path(dir) / name;
            if (std::filesystem::is_regular_file(p, ec)) return p.string();
        }
    return {};
}

bool Font::load(const std::string& path, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    impl_->file.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    const unsigned char* data = impl_->file.data();
    // The size is tested first, so stb is not asked to parse a file shorter than the 12-byte
    // header that a TrueType file starts with.
    if (impl_->file.size() < 12 ||
        !stbtt_InitFont(&impl_->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        error = path + " is not a TrueType font";
        return false;
    }
    atlas_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    stbtt_pack_context pc;
    // The 0 means rows without gaps between them; the 4 is the padding in pixels that keeps
    // filtered sampling from picking up neighbouring glyphs.
    if (!stbtt_PackBegin(&pc, atlas_.data(), kAtlasSize, kAtlasSize, 0, 4, nullptr)) {
        error = "cannot start the font atlas";
        return false;
    }
    impl_->chars.assign(std::size(kRanges), {});
    std::vector<stbtt_pack_range> ranges;
    for (size_t r = 0; r < std::size(kRanges); ++r) {
        // Sized before its address is taken: stb writes the glyph data through that pointer while
        // packing.
        impl_->chars[r].resize(kRanges[r].count);
        stbtt_pack_range pr{};
        pr.font_size = kBakePx;
        pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
        pr.num_chars = static_cast<int>(kRanges[r].count);
        pr.chardata_for_range = impl_->chars[r].data();
        ranges.push_back(pr);
    }
    int ok = stbtt_PackFontRanges(&pc, data, 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pc);
    if (!ok) {
        error = "some glyphs did not fit the font atlas";
        return false;
    }
    impl_->scaleForBake = stbtt_ScaleForPixelHeight(&impl_->info, kBakePx);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &asc, &desc, &gap);
    // Dividing out the bake size leaves metrics per pixel of text size. If ascent minus descent is
    // 2048 font units, perPx is 1/2048, and an ascent of 1600 becomes 0.78. The descent is
    // negative, so subtracting it below adds to the line height.
    float perPx = impl_->scaleForBake / kBakePx;
    ascent_ = asc * perPx;
    descent_ = desc * perPx;
    lineHeight_ = (asc - desc + gap) * perPx;
    loaded_ = true;
    return true;
}

bool Font::place(std::uint32_t cp, std::uint32_t previous, float px, float& penX, float baseline,
                 Quad& q) const {
    if (!loaded_) return false;
    const stbtt_packedchar* c = impl_->find(cp);
    if (!c) c = impl_->find(0xFFFD);
    if (!c) return false;
    // Text at 16 pixels uses the 64-pixel bake at k = 0.25.
    float k = px / kBakePx;
    // A previous of 0 marks the start of a text. Kerning moves the pen before the quad is placed,
    // so it shifts this glyph too.
    if (previous)
        penX += stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(previous),
                                              static_cast<int>(cp)) *
                impl_->scaleForBake * k;
    // A space has an empty box: q is left unwritten and the result is false, but the pen still
    // advances below.
    bool visible = c->x1 > c->x0 && c->y1 > c->y0;
    if (visible) {
        q.x0 = penX + c->xoff * k;
        q.x1 = penX + c->xoff2 * k;
        // stb measures y offsets downwards from the baseline, hence the subtraction: a yoff of -40
        // at k = 0.25 puts the top 10 above it.
        q.y0 = baseline - c->yoff2 * k;  // bottom
        q.y1 = baseline - c->yoff * k;   // top
        const float inv = 1.0f / kAtlasSize;
        q.s0 = c->x0 * inv;
        q.s1 = c->x1 * inv;
        q.t0 = c->y0 * inv;  // top of the glyph in the atlas
        q.t1 = c->y1 * inv;
    }
    penX += c->xadvance * k;
    return visible;
}

float Font::width(std::u32string_view text, float px) const {
    float pen = 0;
    std::uint32_t prev = 0;
    Quad q;
    for (char32_t c : text) {
        // The result is ignored because blanks count towards the width as well.
        place(c, prev, px, pen, 0, q);
        prev = c;
    }
    return pen;
}

std::u32string Font::decodeUtf8(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        // The mask strips the length bits of the lead byte. For C3 A9 it leaves 3, and the loop
        // makes (3 << 6) | 0x29 = 0xE9.
        std::uint32_t cp = extra <= 0 ? b : (b & (0x3Fu >> extra));
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool good = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; good && k <= extra; ++k) {
            auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            good = (cb & 0xC0) == 0x80;
            cp = (cp << 6) | (cb & 0x3F);
        }
        if (!good) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so what follows a broken lead byte is still read: C3 41
            // gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace tv
