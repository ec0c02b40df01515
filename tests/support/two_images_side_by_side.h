#pragma once
// A composite made by hand for tests: the one image element of `stored` twice, the copy 4
// pixels right of the first.
#include "symbols/symbol_record.h"

namespace nv::testing_support {

inline SymbolRecord TwoImagesSideBySide(SymbolRecord stored) {
    const StateData one = stored.states[1].data;
    stored.states[1].data.insert(stored.states[1].data.end(), one.begin(), one.end());
    ElementHeader second = *ElementHeaderAt(one, 0);
    second.elementX = int16_t(second.elementWidth + 4);
    PutElementHeader(stored.states[1].data, one.size(), second);
    stored.elementCount = 2;
    stored.dataSize = int32_t(2 * one.size());
    stored.states[1].bitmapWidth = int16_t(2 * second.elementWidth + 4);
    return stored;
}

}  // namespace nv::testing_support
