/*
 * Serializes records, states, element headers and text specs to and from their fixed byte layouts.
 * Each layout is a generic lambda that lists its fields in disk order. WriteFields walks it with a
 * FieldWriter over a const value, and ReadFields walks it with a FieldReader over a fresh value,
 * so one list defines both directions. The element helpers check bounds before touching a state's
 * data, and the state helpers copy or reset states without losing the data each one owns.
 */
#include "symbols/symbol_record.h"

#include "platform/cp932.h"

namespace nv {

namespace {

struct KindEntry {
    std::string_view tag;
    std::string_view name;
};

// Indexed by record kind, a bit set of text 1, image 2 and graph 4; for example, kind 5 is text
// and graph.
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
    // Any kind outside 1..7, 0 included, answers the empty entry.
    return (kind >= 1 && kind <= 7) ? kKinds[size_t(kind)] : kKinds[0];
}

// One description of each layout serves both directions: the fields are listed once, in
// order, and walked with a writer or a reader, so writing and reading cannot drift apart.
struct FieldWriter {
    ByteWriter& out;
    void U8(uint8_t v) { out.U8(v); }
    void I16(int16_t v) { out.I16(v); }
    void I32(int32_t v) { out.I32(v); }
    void U32(uint32_t v) { out.U32(v); }
    void F32(float v) { out.F32(v); }
    void Text(const std::string& utf8, size_t field) {
        // Converts to CP932 and cuts to field - 1 bytes before handing the full field width to
        // FixedString.
        out.FixedString(FitToField(utf8, field), field);
    }
    void Unused(size_t n) { out.Zeros(n); }  // padding, and handles of the writing process
};

struct FieldReader {
    ByteReader& in;
    void U8(uint8_t& v) { v = in.U8(); }
    void I16(int16_t& v) { v = in.I16(); }
    void I32(int32_t& v) { v = in.I32(); }
    void U32(uint32_t& v) { v = in.U32(); }
    void F32(float& v) { v = in.F32(); }
    // Reads the whole fixed-width field and converts it from CP932 to UTF-8.
    void Text(std::string& utf8, size_t field) { utf8 = FromCp932(in.FixedString(field)); }
    // Padding and handle bytes are consumed and their values discarded.
    void Unused(size_t n) { in.Bytes(n); }
};

// Adds up to 1 + 4 + 2 * 4 + 1 + 2 = 16 bytes, kElementHeaderSize.
constexpr auto ElementHeaderFields = [](auto& io, auto& h) {
    io.U8(h.elementKind);
    io.I32(h.elementSize);
    io.I16(h.elementX);
    io.I16(h.elementY);
    io.I16(h.elementWidth);
    io.I16(h.elementHeight);
    io.U8(h.sourceKind);
    io.I16(h.sourceItem);
};

// Adds up to 30 + 4 + 2 * 4 + 32 + 3 = 77 bytes, kTextSpecSize.
constexpr auto TextSpecFields = [](auto& io, auto& s) {
    io.Text(s.text, kTextField);
    io.F32(s.fontSize);
    io.I16(s.weight);
    io.I16(s.italic);
    io.I16(s.underline);
    io.I16(s.strikeOut);
    io.Text(s.fontName, kFontNameField);
    io.U8(s.pointSize);
    io.U8(s.charSet);
    io.U8(s.fontIndex);
};

// Adds up to 4 + 4 + 6 + 2 + 12 + 8 + 1 + 3 = 40 bytes, kSymbolStateSize. The data member is not
// among them.
constexpr auto SymbolStateFields = [](auto& io, auto& s) {
    io.U32(s.textColor);
    io.U32(s.backColor);
    io.U8(s.windowSizeOnly);
    io.U8(s.flag9);
    io.U8(s.stretchMode);
    io.U8(s.lineWidth);
    io.U8(s.antialias);
    io.U8(s.flag13);
    io.Unused(2);
    io.I16(s.marginLeft);
    io.I16(s.marginTop);
    io.I16(s.bitmapWidth);
    io.I16(s.bitmapHeight);
    io.I16(s.marginRight);
    io.I16(s.marginBottom);
    io.Unused(8);  // dataHeap, data
    io.U8(s.boldFlag);
    io.Unused(3);
};

// Adds up to 243 bytes. The fields before the states take 92 (kStatesOffset), the three states
// take 120, dataSize lands at 212, and libraryBytes fills 216..220. The snapshot pixels are not
// written.
constexpr auto SymbolRecordFields = [](auto& io, auto& r) {
    io.U8(r.kind);
    io.I16(r.elementCount);
    io.U8(r.fileNameIndex);
    io.Text(r.symbolName, kSymbolNameField);
    io.U8(r.libraryFlag0);
    io.Text(r.kindName, kKindNameField);
    io.I32(r.windowLeft);
    io.I32(r.windowTop);
    io.I16(r.windowWidth);
    io.I16(r.windowHeight);
    // All three states are written, states[2] included.
    for (auto& state : r.states) SymbolStateFields(io, state);
    io.I32(r.dataSize);
    for (auto& b : r.libraryBytes) io.U8(b);
    io.I16(r.hasImage);
    io.I16(r.rotationAngle);
    io.Unused(8);  // snapshotHeap, snapshotData
    io.I32(r.snapshotWidth);
    io.I32(r.snapshotHeight);
    io.I16(r.imageField);
};

template <class T, class Fields>
void WriteFields(ByteWriter& out, const T& value, Fields fields) {
    FieldWriter io{out};
    fields(io, value);
}

template <class T, class Fields>
T ReadFields(ByteReader& in, Fields fields) {
    T value;
    FieldReader io{in};
    // value starts default-constructed, so members outside the field list, such as state data and
    // snapshot, keep their defaults.
    fields(io, value);
    return value;
}

}  // namespace

std::string_view KindTag(int kind) { return KindAt(kind).tag; }
std::string_view KindName(int kind) { return KindAt(kind).name; }

std::string FitToField(std::string_view utf8, size_t fieldBytes) {
    std::string cp932 = ToCp932(utf8);
    // A zero-byte field holds no text; otherwise one byte is left for the NUL, so a 30-byte field
    // keeps at most 29.
    size_t limit = fieldBytes == 0 ? 0 : fieldBytes - 1;
    cp932.resize(Cp932PrefixLength(cp932, limit));
    return cp932;
}

void WriteElementHeader(ByteWriter& out, const ElementHeader& header) {
    WriteFields(out, header, ElementHeaderFields);
}
ElementHeader ReadElementHeader(ByteReader& in) {
    return ReadFields<ElementHeader>(in, ElementHeaderFields);
}

void WriteTextSpec(ByteWriter& out, const TextSpec& spec) {
    WriteFields(out, spec, TextSpecFields);
}
TextSpec ReadTextSpec(ByteReader& in) { return ReadFields<TextSpec>(in, TextSpecFields); }

void WriteSymbolState(ByteWriter& out, const SymbolState& state) {
    WriteFields(out, state, SymbolStateFields);
}
SymbolState ReadSymbolState(ByteReader& in) {
    return ReadFields<SymbolState>(in, SymbolStateFields);
}

void WriteSymbolRecord(ByteWriter& out, const SymbolRecord& record) {
    WriteFields(out, record, SymbolRecordFields);
}
SymbolRecord ReadSymbolRecord(ByteReader& in) {
    return ReadFields<SymbolRecord>(in, SymbolRecordFields);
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
    // Only the first 243 bytes are read; any bytes after them are ignored.
    ByteReader in(bytes.first(kSymbolRecordSize));
    SymbolRecord record = ReadSymbolRecord(in);
    if (!in.Ok()) return std::nullopt;
    return record;
}

std::optional<ElementHeader> ElementHeaderAt(const StateData& data, size_t offset) {
    // offset is tested first so that data.size() - offset cannot wrap.
    if (offset > data.size() || data.size() - offset < kElementHeaderSize) return std::nullopt;
    ByteReader in(std::span<const uint8_t>(data).subspan(offset, kElementHeaderSize));
    return ReadElementHeader(in);
}

std::optional<TextSpec> TextSpecAt(const StateData& data, size_t elementOffset) {
    // Requires the whole 93-byte text element, though only the 77 spec bytes after the header are
    // read.
    if (elementOffset > data.size() || data.size() - elementOffset < kTextElementSize)
        return std::nullopt;
    ByteReader in(
        std::span<const uint8_t>(data).subspan(elementOffset + kElementHeaderSize, kTextSpecSize));
    return ReadTextSpec(in);
}

void PutElementHeader(StateData& data, size_t offset, const ElementHeader& header) {
    ByteWriter out(data);
    out.Seek(offset);
    WriteElementHeader(out, header);
}

void PutTextSpec(StateData& data, size_t elementOffset, const TextSpec& spec) {
    ByteWriter out(data);
    // The spec sits right after the element's 16-byte header.
    out.Seek(elementOffset + kElementHeaderSize);
    WriteTextSpec(out, spec);
}

void DropKeptPicture(SymbolRecord& record) {
    // Rotation bookkeeping is cleared together with the kept snapshot and states[2], so hasImage
    // no longer reports a snapshot.
    record.hasImage = 0;
    record.rotationAngle = 0;
    record.snapshot = Bitmap();
    record.snapshotWidth = record.snapshotHeight = 0;
    record.states[2] = SymbolState();
}

void CopyStateKeepingHeap(SymbolRecord& record, int from, int to) {
    // With from equal to to, the last step would put the emptied data back over the real one.
    // Returning early keeps it.
    if (from == to) return;
    SymbolState& source = record.states[size_t(from)];
    SymbolState& target = record.states[size_t(to)];
    // Lift both data blocks out so the assignment copies the 40 bytes' fields only.
    StateData sourceData = std::move(source.data);
    StateData kept = std::move(target.data);
    // Copies every field. Both data members are empty at this moment, so no element bytes are
    // copied.
    target = source;
    source.data = std::move(sourceData);
    // Both states end up with the data each had before.
    target.data = std::move(kept);
}

}  // namespace nv
