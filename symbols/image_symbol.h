#pragma once
// Image symbols: a picture kept as the pixels of one image element.
//
// Image element payload (after the 16-byte header): int16 width, int16 height, 4 reserved
// bytes, then width x height pixels in rows from the top, each 4 bytes: red, green, blue, 0.
#include <optional>

#include "platform/bitmap.h"
#include "symbols/clean_and_crop.h"
#include "symbols/symbol_record.h"
#include "symbols/symbol_registry.h"

namespace nv {

inline constexpr size_t kImagePayloadHeader = 8;

// The whole element (header with kind 2 and its size, payload) holding `picture`.
StateData ImageElementBytes(const Bitmap& picture, uint8_t sourceKind, int16_t sourceItem = 0);

// The pixels of the image element at `offset`; nullopt when its sizes do not fit the element.
std::optional<Bitmap> ImageElementPixels(const StateData& data, size_t offset);

// A new image symbol (kind 2, one element) from a cleaned picture: back colour the background,
// text colour the dark colour. Answers the new index, or nullopt when nothing was made.
std::optional<int> NewImageSymbol(SymbolRegistry& registry, CleanedPicture cleaned,
                                  uint8_t sourceKind, int16_t sourceItem = 0);

}  // namespace nv
