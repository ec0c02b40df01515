#pragma once
// Replies and events from xcb are malloc'd and the caller frees them: held in this, they are
// freed whichever way the code that asked returns.
#include <cstdlib>
#include <memory>

namespace nv {

struct XcbFree {
    void operator()(void* p) const { std::free(p); }
};

template <typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

}  // namespace nv
