#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// Little-endian writer for byte-exact records and file headers. Fields are written one by
// one at the writer's position; the buffer grows as needed.
class ByteWriter {
  public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out), pos_(out.size()) {}

    size_t Position() const { return pos_; }
    void Seek(size_t pos) { pos_ = pos; }

    void U8(uint32_t v) { Put(&v, 1); }
    void U16(uint32_t v) { Put(&v, 2); }
    void I16(int32_t v) { U16(uint32_t(v)); }
    void U32(uint32_t v) { Put(&v, 4); }
    void I32(int32_t v) { U32(uint32_t(v)); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void Bytes(std::span<const uint8_t> bytes) {
        Reserve(bytes.size());
        if (!bytes.empty()) std::memcpy(out_.data() + pos_, bytes.data(), bytes.size());
        pos_ += bytes.size();
    }
    // A fixed-size text field: the bytes, cut to size - 1, then zeros up to size.
    void FixedString(std::string_view bytes, size_t size) {
        Reserve(size);
        size_t n = std::min(bytes.size(), size == 0 ? 0 : size - 1);
        std::memcpy(out_.data() + pos_, bytes.data(), n);
        std::memset(out_.data() + pos_ + n, 0, size - n);
        pos_ += size;
    }
    void Zeros(size_t n) {
        Reserve(n);
        std::memset(out_.data() + pos_, 0, n);
        pos_ += n;
    }

  private:
    void Reserve(size_t n) {
        if (out_.size() < pos_ + n) out_.resize(pos_ + n);
    }
    // Writes the low `n` bytes of a little-endian value (we only build on little-endian hosts).
    void Put(const uint32_t* v, size_t n) {
        static_assert(std::endian::native == std::endian::little);
        Reserve(n);
        std::memcpy(out_.data() + pos_, v, n);
        pos_ += n;
    }

    std::vector<uint8_t>& out_;
    size_t pos_;
};

// Little-endian reader over bytes that came from outside. Reading past the end never reads
// out of bounds: it answers zeros and marks the reader failed, so a caller checks Ok() once
// after reading a whole record.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return pos_ <= bytes_.size() ? bytes_.size() - pos_ : 0; }
    void Seek(size_t pos) {
        if (pos > bytes_.size()) ok_ = false;
        pos_ = pos;
    }
    bool Has(size_t n) const { return n <= Remaining(); }

    uint8_t U8() { return uint8_t(Get(1)); }
    uint16_t U16() { return uint16_t(Get(2)); }
    int16_t I16() { return int16_t(Get(2)); }
    uint32_t U32() { return Get(4); }
    int32_t I32() { return int32_t(Get(4)); }
    float F32() {
        uint32_t bits = Get(4);
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // `n` raw bytes; empty (and failed) when fewer remain.
    std::span<const uint8_t> Bytes(size_t n) {
        if (!Has(n)) {
            ok_ = false;
            pos_ = bytes_.size();
            return {};
        }
        auto out = bytes_.subspan(pos_, n);
        pos_ += n;
        return out;
    }
    // A fixed-size text field: the bytes up to the first NUL inside the field.
    std::string FixedString(size_t size) {
        auto field = Bytes(size);
        size_t n = 0;
        while (n < field.size() && field[n] != 0) ++n;
        return std::string(reinterpret_cast<const char*>(field.data()), n);
    }

  private:
    uint32_t Get(size_t n) {
        if (!Has(n)) {
            ok_ = false;
            pos_ = bytes_.size();
            return 0;
        }
        uint32_t v = 0;
        std::memcpy(&v, bytes_.data() + pos_, n);
        pos_ += n;
        return v;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace nv
