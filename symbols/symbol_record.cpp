#include "symbols/symbol_record.h"

#include "platform/cp932.h"

namespace nv {

namespace {

struct KindEntry {
    std::string_view tag;
    std::string_view name;
};

constexpr std::array<KindEntry, 8> kKinds = {{
    {"", ""},
    {"Symbol", "テキスト"},
    {"Image", "イメージ"},
    {"SymIma", "テキストとイメージ"},
    {"Graph", "グラフ"},
    {"SymGra", "テキストとグラフ"},
    {"ImaGra", "イメージとグラフ"},
    {"SyImGr", "テキストとイメージとグラフ"},
}};

const KindEntry& KindAt(int kind) {
    return (kind >= 1 && kind <= 7) ? kKinds[size_t(kind)] : kKinds[0];
}

void WriteTextField(ByteWriter& out, std::string_view utf8, size_t fieldBytes) {
    out.FixedString(FitToField(utf8, fieldBytes), fieldBytes);
}

std::string ReadTextField(ByteReader& in, size_t fieldBytes) {
    return FromCp932(in.FixedString(fieldBytes));
}

}  // namespace

std::string_view KindTag(int kind) { return KindAt(kind).tag; }
std::string_view KindName(int kind) { return KindAt(kind).name; }

std::string FitToField(std::string_view utf8, size_t fieldBytes) {
    std::string cp932 = ToCp932(utf8);
    size_t limit = fieldBytes == 0 ? 0 : fieldBytes - 1;
    cp932.resize(Cp932PrefixLength(cp932, limit));
    return cp932;
}

void WriteElementHeader(ByteWriter& out, const ElementHeader& h) {
    out.U8(h.elementKind);
    out.I32(h.elementSize);
    out.I16(h.elementX);
    out.I16(h.elementY);
    out.I16(h.elementWidth);
    out.I16(h.elementHeight);
    out.U8(h.sourceKind);
    out.I16(h.sourceItem);
}

ElementHeader ReadElementHeader(ByteReader& in) {
    ElementHeader h;
    h.elementKind = in.U8();
    h.elementSize = in.I32();
    h.elementX = in.I16();
    h.elementY = in.I16();
    h.elementWidth = in.I16();
    h.elementHeight = in.I16();
    h.sourceKind = in.U8();
    h.sourceItem = in.I16();
    return h;
}

void WriteTextSpec(ByteWriter& out, const TextSpec& s) {
    WriteTextField(out, s.text, kTextField);
    out.F32(s.fontSize);
    out.I16(s.weight);
    out.I16(s.italic);
    out.I16(s.underline);
    out.I16(s.strikeOut);
    WriteTextField(out, s.fontName, kFontNameField);
    out.U8(s.pointSize);
    out.U8(s.charSet);
    out.U8(s.reserved);
}

TextSpec ReadTextSpec(ByteReader& in) {
    TextSpec s;
    s.text = ReadTextField(in, kTextField);
    s.fontSize = in.F32();
    s.weight = in.I16();
    s.italic = in.I16();
    s.underline = in.I16();
    s.strikeOut = in.I16();
    s.fontName = ReadTextField(in, kFontNameField);
    s.pointSize = in.U8();
    s.charSet = in.U8();
    s.reserved = in.U8();
    return s;
}

void WriteSymbolState(ByteWriter& out, const SymbolState& s) {
    out.U32(s.textColor);
    out.U32(s.backColor);
    out.U8(s.windowSizeOnly);
    out.U8(s.flag9);
    out.U8(s.stretchMode);
    out.U8(s.lineWidth);
    out.U8(s.antialias);
    out.U8(s.flag13);
    out.Zeros(2);
    out.I16(s.marginLeft);
    out.I16(s.marginTop);
    out.I16(s.bitmapWidth);
    out.I16(s.bitmapHeight);
    out.I16(s.marginRight);
    out.I16(s.marginBottom);
    out.U32(0);  // dataHeap
    out.U32(0);  // data
    out.U8(s.boldFlag);
    out.Zeros(3);
}

SymbolState ReadSymbolState(ByteReader& in) {
    SymbolState s;
    s.textColor = in.U32();
    s.backColor = in.U32();
    s.windowSizeOnly = in.U8();
    s.flag9 = in.U8();
    s.stretchMode = in.U8();
    s.lineWidth = in.U8();
    s.antialias = in.U8();
    s.flag13 = in.U8();
    in.Bytes(2);
    s.marginLeft = in.I16();
    s.marginTop = in.I16();
    s.bitmapWidth = in.I16();
    s.bitmapHeight = in.I16();
    s.marginRight = in.I16();
    s.marginBottom = in.I16();
    in.Bytes(8);  // heap handle and data pointer of another process
    s.boldFlag = in.U8();
    in.Bytes(3);
    return s;
}

void WriteSymbolRecord(ByteWriter& out, const SymbolRecord& r) {
    out.U8(r.kind);
    out.I16(r.elementCount);
    out.U8(r.fileNameIndex);
    WriteTextField(out, r.symbolName, kSymbolNameField);
    out.U8(r.libraryFlag0);
    WriteTextField(out, r.kindName, kKindNameField);
    out.I32(r.windowLeft);
    out.I32(r.windowTop);
    out.I16(r.windowWidth);
    out.I16(r.windowHeight);
    for (const SymbolState& state : r.states) WriteSymbolState(out, state);
    out.I32(r.dataSize);
    out.Bytes(r.libraryBytes);
    out.I16(r.hasImage);
    out.I16(r.rotationAngle);
    out.U32(0);  // snapshotHeap
    out.U32(0);  // snapshotData
    out.I32(r.snapshotWidth);
    out.I32(r.snapshotHeight);
    out.I16(r.imageField);
}

SymbolRecord ReadSymbolRecord(ByteReader& in) {
    SymbolRecord r;
    r.kind = in.U8();
    r.elementCount = in.I16();
    r.fileNameIndex = in.U8();
    r.symbolName = ReadTextField(in, kSymbolNameField);
    r.libraryFlag0 = in.U8();
    r.kindName = ReadTextField(in, kKindNameField);
    r.windowLeft = in.I32();
    r.windowTop = in.I32();
    r.windowWidth = in.I16();
    r.windowHeight = in.I16();
    for (SymbolState& state : r.states) state = ReadSymbolState(in);
    r.dataSize = in.I32();
    for (uint8_t& b : r.libraryBytes) b = in.U8();
    r.hasImage = in.I16();
    r.rotationAngle = in.I16();
    in.Bytes(8);  // snapshot heap and pointer
    r.snapshotWidth = in.I32();
    r.snapshotHeight = in.I32();
    r.imageField = in.I16();
    return r;
}

std::vector<uint8_t> SymbolRecordBytes(const SymbolRecord& record) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kSymbolRecordSize);
    ByteWriter out(bytes);
    WriteSymbolRecord(out, record);
    return bytes;
}

std::optional<SymbolRecord> ParseSymbolRecord(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSymbolRecordSize) return std::nullopt;
    ByteReader in(bytes.first(kSymbolRecordSize));
    SymbolRecord record = ReadSymbolRecord(in);
    if (!in.Ok()) return std::nullopt;
    return record;
}

std::optional<ElementHeader> ElementHeaderAt(const StateData& data, size_t offset) {
    if (offset > data.size() || data.size() - offset < kElementHeaderSize) return std::nullopt;
    ByteReader in(std::span<const uint8_t>(data).subspan(offset, kElementHeaderSize));
    return ReadElementHeader(in);
}

std::optional<TextSpec> TextSpecAt(const StateData& data, size_t elementOffset) {
    if (elementOffset > data.size() || data.size() - elementOffset < kTextElementSize)
        return std::nullopt;
    ByteReader in(std::span<const uint8_t>(data).subspan(elementOffset + kElementHeaderSize, kTextSpecSize));
    return ReadTextSpec(in);
}

void PutElementHeader(StateData& data, size_t offset, const ElementHeader& header) {
    ByteWriter out(data);
    out.Seek(offset);
    WriteElementHeader(out, header);
}

void PutTextSpec(StateData& data, size_t elementOffset, const TextSpec& spec) {
    ByteWriter out(data);
    out.Seek(elementOffset + kElementHeaderSize);
    WriteTextSpec(out, spec);
}

void CopyStateKeepingHeap(SymbolRecord& record, int from, int to) {
    if (from == to) return;
    SymbolState& source = record.states[size_t(from)];
    SymbolState& target = record.states[size_t(to)];
    // Lift both data blocks out so the assignment copies the 40 bytes' fields only.
    StateData sourceData = std::move(source.data);
    StateData kept = std::move(target.data);
    target = source;
    source.data = std::move(sourceData);
    target.data = std::move(kept);
}

}  // namespace nv
