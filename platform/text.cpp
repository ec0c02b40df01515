#include "platform/text.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "platform/text_glyphs.h"
#include "platform/text_runtime.h"

namespace nv {

namespace {

// Cell heights beyond this are drawn at this height; nothing the program makes comes close,
// and it keeps a bad record from asking for a glyph cache the size of the screen.
constexpr int kLargestCell = 1000;

// Qt's raster engine draws glyphs of this pixel size and larger from their outlines on every
// call instead of keeping them in its glyph cache; from here on we keep our own.
constexpr int kOutlineGlyphSize = 64;

// Rendered large glyphs are dropped once they hold this much, so stretching a symbol
// through many sizes does not hoard memory.
constexpr size_t kGlyphBudget = size_t(64) << 20;

// A font resolved to the pixel size whose cell fits the wanted height, with its metrics.
struct ResolvedFont {
    QFont font;
    QFontMetrics metrics;
    int ascent;
    int cellHeight;
    bool largeGlyphs;
    GlyphSet glyphs;
};

using FontKey = std::tuple<std::string, int, int, bool, bool, bool, bool>;

FontKey KeyOf(const FontSpec& request) {
    return {request.face,      request.cellHeight, request.weight, request.italic,
            request.underline, request.strikeOut,  request.smooth};
}

// Every symbol, palette cell and axis label draws text, mostly in a handful of fonts, and
// resolving a font's pixel size takes several metric queries: keep what was resolved.
class FontCache {
  public:
    ResolvedFont& Get(const FontSpec& request) {
        FontKey key = KeyOf(request);
        auto found = fonts_.find(key);
        if (found != fonts_.end()) return found->second;
        if (fonts_.size() >= kCapacity) Clear();
        return fonts_.emplace(std::move(key), Resolve(request)).first->second;
    }
    void Clear() {
        fonts_.clear();
        glyphBytes_ = 0;
    }

    // The glyphs of `text` in a large font, rendered once and kept.
    const std::vector<PlacedGlyph>& LargeGlyphs(ResolvedFont& resolved, const QString& text) {
        if (glyphBytes_ > kGlyphBudget) {
            for (auto& entry : fonts_) entry.second.glyphs.Clear();
            glyphBytes_ = 0;
        }
        return resolved.glyphs.Layout(resolved.font, text, glyphBytes_);
    }

  private:
    static constexpr size_t kCapacity = 256;

    static int CellOf(const QFont& font) {
        QFontMetrics metrics(font);
        return metrics.ascent() + metrics.descent();
    }

    // Not every cell height is reachable with an integer pixel size, so take the largest
    // pixel size whose cell does not exceed the wanted height (the smallest size when even
    // that is too tall).
    static ResolvedFont Resolve(const FontSpec& request) {
        int wanted = std::clamp(request.cellHeight, 1, kLargestCell);
        QFont font(QString::fromStdString(InstalledFamilyFor(request.face)));
        font.setWeight(
            QFont::Weight(request.weight <= 0 ? 400 : std::clamp(request.weight, 1, 1000)));
        font.setItalic(request.italic);
        font.setUnderline(request.underline);
        font.setStrikeOut(request.strikeOut);
        // Grey edges only: coloured sub-pixel fringes would end up in saved pictures. Full
        // hinting fits glyphs to whole pixels, as the program's small text expects, and
        // keeps drawing the same on every platform plugin.
        font.setStyleStrategy(request.smooth ? QFont::StyleStrategy(QFont::PreferAntialias |
                                                                    QFont::NoSubpixelAntialias)
                                             : QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);

        auto cellAt = [&font](int pixelSize) {
            font.setPixelSize(pixelSize);
            return CellOf(font);
        };
        // Cells grow roughly in proportion to the pixel size: start from that estimate and
        // walk to the exact answer.
        int pixelSize = std::max(1, wanted * wanted / std::max(1, cellAt(wanted)));
        while (pixelSize > 1 && cellAt(pixelSize) > wanted) --pixelSize;
        while (pixelSize < wanted && cellAt(pixelSize + 1) <= wanted) ++pixelSize;
        font.setPixelSize(pixelSize);
        QFontMetrics metrics(font);
        return {font,
                metrics,
                metrics.ascent(),
                metrics.ascent() + metrics.descent(),
                pixelSize >= kOutlineGlyphSize,
                {}};
    }

    std::map<FontKey, ResolvedFont> fonts_;
    size_t glyphBytes_ = 0;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

bool FontsAvailable() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Text placed this far off has nothing to show, and further out the rectangles of its cell
// would leave the range of int.
constexpr int kFarAway = 1 << 24;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Qt writes 0xFF into the fourth byte of every pixel it touches; our colours keep it 0.
void SetTopByte(Bitmap& target, const QRect& area, bool set) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto row = target.Scanline(y).subspan(size_t(area.left()), size_t(area.width()));
        for (Colour& pixel : row) pixel = set ? (pixel | 0xFF000000u) : (pixel & 0x00FFFFFFu);
    }
}

// Small glyphs come from Qt's glyph cache, which is fast and fits them to whole pixels.
void DrawWithQt(Bitmap& target, int x, int y, const ResolvedFont& resolved, const QString& text,
                int advance, bool smooth, Colour fore) {
    // Glyphs may overhang their cell (italics, accents); touch only what they can reach.
    QRect reach = resolved.metrics.boundingRect(text).translated(x, y + resolved.ascent);
    const int margin = 2 + resolved.cellHeight / 8;
    QRect area = QRect(x, y, advance, resolved.cellHeight)
                     .united(reach)
                     .adjusted(-margin, -margin, margin, margin) &
                 QRect(0, 0, target.Width(), target.Height());
    if (area.isEmpty()) return;

    SetTopByte(target, area, true);
    {
        QImage view(reinterpret_cast<uchar*>(target.Data()), target.Width(), target.Height(),
                    4 * qsizetype(target.Width()), QImage::Format_RGBX8888);
        QPainter painter(&view);
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::TextAntialiasing, smooth);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(resolved.font);
        painter.setPen(QColor(int(RedOf(fore)), int(GreenOf(fore)), int(BlueOf(fore))));
        painter.drawText(QPoint(x, y + resolved.ascent), text);
    }
    SetTopByte(target, area, false);
}

// Paints `fore` through a glyph's coverage onto what is there.
void Composite(Bitmap& target, int left, int top, const GlyphMask& mask, Colour fore) {
    const int fromX = std::max(0, -left), toX = std::min(mask.width, target.Width() - left);
    const int fromY = std::max(0, -top), toY = std::min(mask.height, target.Height() - top);
    const uint32_t foreRed = RedOf(fore), foreGreen = GreenOf(fore), foreBlue = BlueOf(fore);
    fore &= 0x00FFFFFFu;
    for (int my = fromY; my < toY; ++my) {
        const uint8_t* coverage = mask.coverage.data() + size_t(my) * size_t(mask.width);
        Colour* row = target.Scanline(top + my).data();
        for (int mx = fromX; mx < toX; ++mx) {
            const uint32_t a = coverage[mx];
            if (a == 0) continue;
            Colour& pixel = row[left + mx];
            if (a == 255) {
                pixel = fore;
                continue;
            }
            const Colour under = pixel;
            auto mix = [a](uint32_t b, uint32_t f) { return (b * (255 - a) + f * a + 127) / 255; };
            pixel = Rgb(mix(RedOf(under), foreRed), mix(GreenOf(under), foreGreen),
                        mix(BlueOf(under), foreBlue));
        }
    }
}

// Large glyphs are rendered once per font and blended in here, instead of Qt filling every
// outline again on every call; underline and strike-out are plain bars across the advance.
void DrawLargeText(Bitmap& target, int x, int y, ResolvedFont& resolved, const QString& text,
                   int advance, Colour fore) {
    const int baseline = y + resolved.ascent;
    for (const PlacedGlyph& glyph : Fonts().LargeGlyphs(resolved, text))
        Composite(target, x + glyph.x + glyph.mask->left, baseline + glyph.y + glyph.mask->top,
                  *glyph.mask, fore);

    const int thickness = std::max(1, resolved.metrics.lineWidth());
    if (resolved.font.underline()) {
        // Centred on the font's underline position, as Qt draws it, but kept in the cell.
        const int top = std::min(baseline + resolved.metrics.underlinePos() - thickness / 2,
                                 y + resolved.cellHeight - thickness);
        target.FillRect({x, top, advance, thickness}, fore & 0x00FFFFFFu);
    }
    if (resolved.font.strikeOut()) {
        const int top = baseline - resolved.metrics.strikeOutPos() - (thickness + 1) / 2;
        target.FillRect({x, top, advance, thickness}, fore & 0x00FFFFFFu);
    }
}

}  // namespace

int CellHeightForPoints(int points) {
    // The program assumes a 96-dpi screen; round half away from zero.
    long scaled = long(points) * 96;
    return int(scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72));
}

Size MeasureText(const FontSpec& font, std::string_view utf8Text) {
    if (!FontsAvailable()) return {};
    const ResolvedFont& resolved = Fonts().Get(font);
    return {resolved.metrics.horizontalAdvance(ToQString(utf8Text)), resolved.cellHeight};
}

void DrawText(Bitmap& target, int x, int y, const FontSpec& font, std::string_view utf8Text,
              Colour fore, Colour back, bool opaque) {
    if (!FontsAvailable() || target.Empty()) return;
    ResolvedFont& resolved = Fonts().Get(font);
    QString text = ToQString(utf8Text);
    int advance = resolved.metrics.horizontalAdvance(text);
    // The background is filled here rather than by Qt so that it is exactly `back`: the
    // symbol code finds a text's ink by comparing with that colour.
    if (opaque) target.FillRect({x, y, advance, resolved.cellHeight}, back);
    if (text.isEmpty() || x < -kFarAway || x > kFarAway || y < -kFarAway || y > kFarAway) return;

    if (resolved.largeGlyphs) {
        DrawLargeText(target, x, y, resolved, text, advance, fore);
    } else {
        DrawWithQt(target, x, y, resolved, text, advance, font.smooth, fore);
    }
}

void ReleaseTextResources() { Fonts().Clear(); }

}  // namespace nv
