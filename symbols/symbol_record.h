#pragma once
// The record every subsystem reads and writes about one symbol window, and its on-disk image.
// Every file in this format must open byte for byte, so the records are read and written field
// by field at fixed offsets; nothing here is memcpy'd. Text fields are UTF-8 in memory and CP932
// on disk; heap handles and pointers are written as 0 and ignored on reading.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/byte_io.h"
#include "platform/colour.h"

namespace nv {

inline constexpr size_t kSymbolRecordSize = 243;
inline constexpr size_t kSymbolStateSize = 40;
inline constexpr size_t kElementHeaderSize = 16;
inline constexpr size_t kTextSpecSize = 77;
inline constexpr size_t kTextElementSize = kElementHeaderSize + kTextSpecSize;  // 93

inline constexpr size_t kStatesOffset = 92;  // states[0] inside the record

inline constexpr size_t kSymbolNameField = 43;
inline constexpr size_t kKindNameField = 32;
inline constexpr size_t kTextField = 30;  // at most 29 bytes of text plus NUL
inline constexpr size_t kMaxTextBytes = kTextField - 1;
inline constexpr size_t kFontNameField = 32;

// Element kinds; a record's `kind` is the bit set of the kinds it contains.
inline constexpr uint8_t kKindText = 1;
inline constexpr uint8_t kKindImage = 2;
inline constexpr uint8_t kKindGraph = 4;

// How an element was made (`sourceKind`).
inline constexpr uint8_t kSourceTypedText = 1;
inline constexpr uint8_t kSourceImageFile = 2;
inline constexpr uint8_t kSourceCapture = 3;
inline constexpr uint8_t kSourceFlattened = 5;
inline constexpr uint8_t kSourceGraph = 6;
inline constexpr uint8_t kSourcePalette = 8;

inline constexpr uint8_t kShiftJisCharSet = 128;

// The element data of one state: the elements one after another, each an ElementHeader and its
// payload. Owned by its state; freeing the state frees the bytes.
using StateData = std::vector<uint8_t>;

struct ElementHeader {
    uint8_t elementKind = 0;
    int32_t elementSize = 0;  // header included
    int16_t elementX = 0;
    int16_t elementY = 0;
    int16_t elementWidth = 0;
    int16_t elementHeight = 0;
    uint8_t sourceKind = 0;
    int16_t sourceItem = 0;
    friend bool operator==(const ElementHeader&, const ElementHeader&) = default;
};

struct TextSpec {
    std::string text;  // UTF-8; at most 29 CP932 bytes on disk
    float fontSize = 22;
    int16_t weight = 0;
    int16_t italic = 0;
    int16_t underline = 0;
    int16_t strikeOut = 0;
    std::string fontName = "Times New Roman";
    uint8_t pointSize = 0;
    uint8_t charSet = kShiftJisCharSet;
    uint8_t fontIndex = 0;  // which of the program's faces (see the font command); 0 any other
    friend bool operator==(const TextSpec&, const TextSpec&) = default;
};

struct SymbolState {
    Colour textColor = 0x000000;
    Colour backColor = 0xFFFFFF;
    uint8_t windowSizeOnly = 0;
    uint8_t flag9 = 0;
    uint8_t stretchMode = 0;
    uint8_t lineWidth = 0;
    uint8_t antialias = 0;
    uint8_t flag13 = 0;
    int16_t marginLeft = 0;
    int16_t marginTop = 0;
    int16_t bitmapWidth = 0;
    int16_t bitmapHeight = 0;
    int16_t marginRight = 0;
    int16_t marginBottom = 0;
    uint8_t boldFlag = 0;
    StateData data;  // stands for the record's heap handle and data pointer

    int WindowWidth() const { return marginLeft + bitmapWidth + marginRight; }
    int WindowHeight() const { return marginTop + bitmapHeight + marginBottom; }
    friend bool operator==(const SymbolState&, const SymbolState&) = default;
};

struct SymbolRecord {
    uint8_t kind = 0;
    int16_t elementCount = 0;
    uint8_t fileNameIndex = 0;
    std::string symbolName;  // UTF-8; at most 42 CP932 bytes on disk
    uint8_t libraryFlag0 = 0;
    std::string kindName;
    int32_t windowLeft = 0;
    int32_t windowTop = 0;
    int16_t windowWidth = 0;
    int16_t windowHeight = 0;
    std::array<SymbolState, 3> states{};  // current, base, base before the first rotation
    int32_t dataSize = 0;
    // Bytes 216..220, kept for the library files (mirrors of state bytes 9..12 and byte 218).
    std::array<uint8_t, 5> libraryBytes{};
    int16_t hasImage = 0;  // -1 while a pre-rotation snapshot exists
    int16_t rotationAngle = 0;
    int32_t snapshotWidth = 0;
    int32_t snapshotHeight = 0;
    int16_t imageField = 0;
    Bitmap snapshot;  // the pixels the record's snapshot pointer stands for
    friend bool operator==(const SymbolRecord&, const SymbolRecord&) = default;
};

// ---- kinds --------------------------------------------------------------------------------
// Tag used in generated names and the Japanese kind name; empty for a kind outside 1..7.
std::string_view KindTag(int kind);
std::string_view KindName(int kind);

// ---- byte images ----------------------------------------------------------------------------
void WriteElementHeader(ByteWriter& out, const ElementHeader& header);
ElementHeader ReadElementHeader(ByteReader& in);
void WriteTextSpec(ByteWriter& out, const TextSpec& spec);
TextSpec ReadTextSpec(ByteReader& in);
// The 40 bytes of a state; its data is not part of them.
void WriteSymbolState(ByteWriter& out, const SymbolState& state);
SymbolState ReadSymbolState(ByteReader& in);
// The 243 bytes of a record; state data and snapshot pixels are not part of them.
void WriteSymbolRecord(ByteWriter& out, const SymbolRecord& record);
SymbolRecord ReadSymbolRecord(ByteReader& in);
std::vector<uint8_t> SymbolRecordBytes(const SymbolRecord& record);
// nullopt when fewer than 243 bytes are given.
std::optional<SymbolRecord> ParseSymbolRecord(std::span<const uint8_t> bytes);

// ---- element data -------------------------------------------------------------------------
// nullopt when the header or payload would reach past the data.
std::optional<ElementHeader> ElementHeaderAt(const StateData& data, size_t offset);
std::optional<TextSpec> TextSpecAt(const StateData& data, size_t elementOffset);
// Writes inside the data, growing it only when it is too short to hold the field.
void PutElementHeader(StateData& data, size_t offset, const ElementHeader& header);
void PutTextSpec(StateData& data, size_t elementOffset, const TextSpec& spec);

// Lets a turned symbol's kept picture and pre-rotation state go, with its angle: what is drawn
// next is upright, and a later turn starts from 0.
void DropKeptPicture(SymbolRecord& record);

// Copies the 40 bytes of states[from] over states[to], keeping `to`'s own data.
void CopyStateKeepingHeap(SymbolRecord& record, int from, int to);

// `utf8` as stored in a field of `fieldBytes` (NUL included): cut to fieldBytes - 1 CP932 bytes
// before a double-byte character rather than through it.
std::string FitToField(std::string_view utf8, size_t fieldBytes);

}  // namespace nv
