/*
 * Turns a captured BMP file into an image symbol in three steps: read the bytes, decode them, then
 * clean and crop. It stops at the first step that fails, beeping and showing a message over the
 * main window, and answers no index.
 */
#include "app/load_captured_picture.h"

#include "platform/bmp_reader.h"
#include "platform/files.h"
#include "symbols/clean_and_crop.h"
#include "symbols/image_symbol.h"

namespace nv {

namespace {

void ReportReadFailure(App& app, const std::string& text) {
    app.ws->Beep();
    app.ws->MessageBox(app.windows.main, std::string(kReadFailureTitle), text);
}

}  // namespace

std::optional<int> LoadCapturedPicture(App& app, const std::string& path, bool fromMainWindow) {
    const std::optional<std::vector<uint8_t>> file = ReadWholeFile(path);
    if (!file) {
        // A file that cannot be read at all gets the same message as data that cannot be cleaned.
        ReportReadFailure(app, kBmpDataFailure);
        return std::nullopt;
    }
    BmpReading reading = ReadBmp(*file);
    if (!reading.picture) {
        ReportReadFailure(app, reading.failure);
        return std::nullopt;
    }
    std::optional<CleanedPicture> cleaned = CleanAndCrop(*reading.picture, fromMainWindow);
    if (!cleaned) {
        ReportReadFailure(app, kBmpDataFailure);
        return std::nullopt;
    }
    return NewImageSymbol(app.symbols, std::move(*cleaned), kSourceCapture);
}

}  // namespace nv
