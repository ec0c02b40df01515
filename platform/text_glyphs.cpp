/*
 * Turns glyph outlines into coverage masks, cached per raw font, and turns texts into placed
 * glyphs, cached per string. Layout shapes a text with QTextLayout; for each glyph run it finds or
 * adds the run's raw font through GlyphsOf, then fetches or renders each glyph's mask through
 * MaskOf. Each placed glyph points at a mask owned by fonts_, so layouts_ and fonts_ are only
 * valid together. bytesHeld adds up new mask memory for the caller's budget.
 */
#include "platform/text_glyphs.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace nv {

namespace {

// Drawing a glyph's outline is what Qt itself does for glyphs this large, so text looks as it
// always did; a pixel of spare room on each side keeps rounding from cutting an edge.
std::unique_ptr<GlyphMask> RenderMask(const QRawFont& rawFont, uint32_t glyph, bool smooth) {
    auto mask = std::make_unique<GlyphMask>();
    QPainterPath outline = rawFont.pathForGlyph(glyph);
    QRectF bounds = outline.boundingRect();
    // An outline with no area, such as a space, gives a zero-size mask with empty coverage; it is
    // still cached, and Layout skips it.
    if (outline.isEmpty() || bounds.isEmpty()) return mask;
    mask->left = int(std::floor(bounds.left())) - 1;
    mask->top = int(std::floor(bounds.top())) - 1;
    // With bounds left 2.3 and right 10.6: left = 2 - 1 = 1 and width = 11 + 1 - 1 = 11, so the
    // mask covers pixels 1 to 11.
    mask->width = int(std::ceil(bounds.right())) + 1 - mask->left;
    mask->height = int(std::ceil(bounds.bottom())) + 1 - mask->top;

    QImage canvas(mask->width, mask->height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        painter.translate(-mask->left, -mask->top);
        // White on a transparent premultiplied canvas leaves each pixel's alpha equal to its
        // coverage.
        painter.fillPath(outline, Qt::white);
    }
    mask->coverage.resize(size_t(mask->width) * size_t(mask->height));
    uint8_t* out = mask->coverage.data();
    for (int y = 0; y < mask->height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < mask->width; ++x) *out++ = uint8_t(qAlpha(row[x]));
    }
    return mask;
}

}  // namespace

GlyphSet::FontGlyphs& GlyphSet::GlyphsOf(const QRawFont& rawFont) {
    for (auto& glyphs : fonts_)
        if (glyphs->rawFont == rawFont) return *glyphs;
    // The unique_ptr keeps each FontGlyphs at a fixed address while fonts_ grows, since Layout
    // holds the reference across a run.
    fonts_.push_back(std::make_unique<FontGlyphs>(FontGlyphs{rawFont, {}}));
    return *fonts_.back();
}

const GlyphMask& GlyphSet::MaskOf(FontGlyphs& glyphs, uint32_t glyph, bool smooth,
                                  size_t& bytesHeld) {
    auto found = glyphs.masks.find(glyph);
    if (found != glyphs.masks.end()) return *found->second;
    std::unique_ptr<GlyphMask> mask = RenderMask(glyphs.rawFont, glyph, smooth);
    // Only newly rendered masks are counted, empty ones included; a cache hit adds nothing.
    bytesHeld += sizeof(GlyphMask) + mask->coverage.size();
    return *glyphs.masks.emplace(glyph, std::move(mask)).first->second;
}

const std::vector<PlacedGlyph>& GlyphSet::Layout(const QFont& font, const QString& text,
                                                 size_t& bytesHeld) {
    auto found = layouts_.constFind(text);
    if (found != layouts_.constEnd()) return *found;
    // A full table is emptied at once; the masks stay.
    if (size_t(layouts_.size()) >= kMaxLayouts) layouts_.clear();

    const bool smooth = !(font.styleStrategy() & QFont::NoAntialias);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        lines.push_back(line);
    layout.endLayout();

    std::vector<PlacedGlyph> placed;
    for (const QTextLine& line : lines) {
        // Every line is drawn on the one baseline: the program's texts are single lines.
        const qreal baseline = line.y() + line.ascent();
        for (const QGlyphRun& run : line.glyphRuns()) {
            FontGlyphs& glyphs = GlyphsOf(run.rawFont());
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
                const GlyphMask& mask = MaskOf(glyphs, indexes[i], smooth, bytesHeld);
                if (mask.coverage.empty()) continue;
                placed.push_back({&mask, int(std::lround(positions[i].x())),
                                  int(std::lround(positions[i].y() - baseline))});
            }
        }
    }
    return *layouts_.insert(text, std::move(placed));
}

// Layouts go too, since their placed glyphs point into the masks freed with fonts_.
void GlyphSet::Clear() {
    layouts_.clear();
    fonts_.clear();
}

}  // namespace nv
