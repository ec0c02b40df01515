/*
 * Saves a symbol as an image plus its ".sym" side file, and holds the path helpers that open and
 * save share. SaveSymbolPicture picks the format from the extension, encodes the image, encodes
 * the record under its new name, and hands both files to ReplaceFiles together. The record's own
 * name changes only after that succeeds. SaveSymbol first builds the window picture with
 * WindowPicture.
 */
#include "imageio/save_symbol.h"

#include <array>
#include <utility>

#include "imageio/stored_symbol.h"
#include "platform/cp932.h"
#include "platform/replace_files.h"

namespace nv {

namespace {

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change; bytes of multibyte characters are left untouched.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

constexpr std::array<std::pair<std::string_view, ImageFormat>, 6> kFormats = {{
    {".bmp", ImageFormat::Bmp},
    {".dib", ImageFormat::Bmp},
    {".jpg", ImageFormat::Jpeg},
    {".jpeg", ImageFormat::Jpeg},
    {".png", ImageFormat::Png},
    {".gif", ImageFormat::Gif},
}};

}  // namespace

SavePathParts SplitSavePath(std::string_view path) {
    SavePathParts parts;
    // Only '/' separates folders, so "a\b.png" is entirely a file name.
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    parts.folder = std::string(path.substr(0, nameStart));
    const std::string_view name = path.substr(nameStart);
    const size_t dot = name.rfind('.');
    // Without a dot, substr(0, npos) takes the whole name and the extension stays empty.
    // "x.tar.gz" gives base "x.tar" and extension ".gz"; ".hidden" gives an empty base and
    // extension ".hidden".
    parts.baseName = std::string(name.substr(0, dot));
    if (dot != std::string_view::npos) parts.extension = std::string(name.substr(dot));
    return parts;
}

std::optional<ImageFormat> ImageFormatForExtension(std::string_view extension) {
    const std::string lower = AsciiLower(extension);
    for (const auto& [name, format] : kFormats)
        if (lower == name) return format;
    return std::nullopt;
}

std::string SideFilePath(std::string_view imagePath) {
    const SavePathParts parts = SplitSavePath(imagePath);
    // For example, "/pics/Cat.PNG" gives "/pics/Cat.sym"; the case of the old extension does not
    // carry over.
    return parts.folder + parts.baseName + ".sym";
}

Bitmap WindowPicture(const SymbolRecord& record, const Bitmap& bitmap) {
    const SymbolState& current = record.states[0];
    std::optional<Bitmap> picture =
        Bitmap::Create(current.WindowWidth(), current.WindowHeight(), current.backColor);
    // When Create fails, the empty bitmap returned here becomes SaveError::EmptyPicture in
    // SaveSymbolPicture.
    if (!picture) return {};
    picture->CopyFrom(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, current.marginLeft,
                      current.marginTop);
    return std::move(*picture);
}

std::string_view SaveErrorText(SaveError error) {
    switch (error) {
        case SaveError::None:
            return {};
        case SaveError::NoExtension:
            return kNoExtensionText;
        case SaveError::EmptyPicture:
            return "保存する画像がありません。";
        case SaveError::ImageNotWritten:
            return "画像ファイルを書き込めませんでした。";
        case SaveError::SideFileNotWritten:
            return "記号ファイル（.sym）を書き込めませんでした。";
    }
    // Reached only for a value outside the named enumerators.
    return {};
}

SaveOutcome SaveSymbolPicture(SymbolRecord& record, const Bitmap& picture,
                              const std::string& path) {
    const SavePathParts parts = SplitSavePath(path);
    const std::optional<ImageFormat> format = ImageFormatForExtension(parts.extension);
    // Extension, picture and encoding are all checked before anything is written.
    if (!format) return {SaveError::NoExtension, {}};
    if (picture.Empty()) return {SaveError::EmptyPicture, {}};
    const std::vector<uint8_t> image = EncodeImage(picture, *format, kSaveJpegQuality);
    if (image.empty()) return {SaveError::ImageNotWritten, path + ": 画像を変換できませんでした。"};

    // The side file holds the symbol under its new name; the record keeps its old name until
    // both files are in place.
    std::string name = FromCp932(FitToField(parts.baseName + parts.extension, kSymbolNameField));
    // The first swap puts the new name into the record for encoding; the second restores the old
    // one and leaves the new one in `name`.
    std::swap(record.symbolName, name);
    const std::vector<uint8_t> side = EncodeStoredSymbol(record);
    std::swap(record.symbolName, name);

    // The image comes first, so written.failed == 0 means the image failed and any other value
    // means the side file failed.
    const FileContent files[] = {{path, image}, {parts.folder + parts.baseName + ".sym", side}};
    const ReplaceOutcome written = ReplaceFiles(files);
    if (!written.Ok())
        return {written.failed == 0 ? SaveError::ImageNotWritten : SaveError::SideFileNotWritten,
                written.reason};
    // The rename happens only after both files are in place.
    record.symbolName = std::move(name);
    return {};
}

SaveError SaveSymbol(SymbolRecord& record, const Bitmap& bitmap, const std::string& path) {
    return SaveSymbolPicture(record, WindowPicture(record, bitmap), path).error;
}

}  // namespace nv
