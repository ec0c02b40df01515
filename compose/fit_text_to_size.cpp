/*
 * Finds the font size at which a text's rendered ink matches a target length, stepping one size at
 * a time from a scaled start. The render lambda caches each bitmap by its clamped size and feeds
 * measure, which the stepping loop uses; the number of renderings is returned with the result.
 */
#include "compose/fit_text_to_size.h"

#include <algorithm>
#include <map>

namespace nv {

FittedText FitTextToSize(const TextRenderInputs& inputs, float scaleX, Size place) {
    // A square place is fitted by its width.
    const bool byWidth = place.width >= place.height;
    const int target = byWidth ? place.width : place.height;
    // Sizes outside 8..250 render as the nearest end, so each rendering is kept by the size
    // actually drawn: a search that wanders past an end costs no further renderings.
    FittedText fitted;
    std::map<int, Bitmap> rendered;
    const auto render = [&](int size) -> const Bitmap& {
        const int drawn = ClampFontSize(size);
        auto it = rendered.find(drawn);
        if (it == rendered.end()) {
            TextRenderInputs at = inputs;
            at.fontSize = drawn;
            ++fitted.renders;
            it = rendered.emplace(drawn, RenderTextSymbol(at).bitmap).first;
        }
        return it->second;
    };
    const auto measure = [&](int size) {
        const Bitmap& b = render(size);
        return byWidth ? b.Width() : b.Height();
    };

    // The product is truncated: stored 20 with scaleX 1.5 starts at 30, and 0.99 times 10 starts
    // at 9.
    int size = int(float(inputs.fontSize) * scaleX);
    int measured = measure(size);
    if (measured != target) {
        const bool shrinking = measured > target;
        size += shrinking ? -1 : 1;
        // The direction is fixed by the first measurement. Growing: 10 measures 80 against 100, 11
        // measures 105, so 10 is kept. Shrinking: 30 measures 120, 29 measures 98, so 29 is kept.
        for (int attempts = 0;;) {
            measured = measure(size);
            if (measured == target) break;
            if (measured > target) {
                --size;
                if (!shrinking || ++attempts == kFitAttempts) break;
            } else {
                if (shrinking || ++attempts == kFitAttempts) break;
                ++size;
            }
        }
    }
    // The size may have stepped past 8..250. When the attempts run out, the size was stepped but
    // never measured, so this render can add one more to the count.
    fitted.fontSize = ClampFontSize(size);
    fitted.bitmap = render(fitted.fontSize);
    return fitted;
}

}  // namespace nv
