#pragma once
// Inside the platform layer only: the glyphs of one font, rendered once and kept as coverage
// masks, and the placement of those glyphs for the texts drawn in it.

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace nv {

// One glyph's coverage, 0 (none) to 255 (full), with its top-left corner relative to the
// pen position on the baseline.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // row-major, width * height
};

// A glyph of a laid-out text: its mask and its pen position relative to the text's origin
// on the baseline.
struct PlacedGlyph {
    const GlyphMask* mask = nullptr;
    int x = 0;
    int y = 0;
};

// The masks and layouts of one font, for glyphs too large for Qt's own glyph cache. A text's glyphs
// may come from fallback fonts (Latin fonts have no kana), so masks are kept per font actually
// used.
class GlyphSet {
  public:
    // The glyphs of `text` in `font`, shaped as Qt shapes them. The reference stays valid
    // until the next call or Clear(). `bytesHeld` grows by the mask memory added.
    const std::vector<PlacedGlyph>& Layout(const QFont& font, const QString& text,
                                           size_t& bytesHeld);
    void Clear();

  private:
    // Each text kept costs little, but a drag through many sizes must not hoard them.
    static constexpr size_t kMaxLayouts = 256;

    struct FontGlyphs {
        QRawFont rawFont;
        std::unordered_map<uint32_t, std::unique_ptr<GlyphMask>> masks;
    };

    const GlyphMask& MaskOf(FontGlyphs& glyphs, uint32_t glyph, bool smooth, size_t& bytesHeld);
    FontGlyphs& GlyphsOf(const QRawFont& rawFont);

    std::vector<std::unique_ptr<FontGlyphs>> fonts_;
    QHash<QString, std::vector<PlacedGlyph>> layouts_;
};

}  // namespace nv
