#pragma once
// The last step of a screen capture: the picture file it wrote becomes an image symbol.
#include <optional>
#include <string>

#include "app/app.h"

namespace nv {

inline constexpr std::string_view kReadFailureTitle = "失敗";

// Makes a new image symbol (made by capture) from the BMP file at `path`: decoded, its
// background cleaned and cropped away. `fromMainWindow`: the greys of the work area count as
// white. A file that cannot be decoded, or holds nothing but background, beeps and says so.
// Answers the new index, nullopt when nothing was made.
std::optional<int> LoadCapturedPicture(App& app, const std::string& path, bool fromMainWindow);

}  // namespace nv
