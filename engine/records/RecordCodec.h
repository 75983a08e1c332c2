#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace selvane::engine {

// Bytes of one fixed-length record as it lies in a project file.
using RecordBytes = std::string;

// Each record type lists its members once, in file order, in a `Fields(io, record)` function template;
// the same list encodes (RecordWriter), decodes (RecordReader) and measures (RecordSizeCounter) the
// record, so offsets cannot drift between reading and writing. Encoding (all project files):
//  - members packed in declaration order without alignment bytes, little-endian;
//  - Integer: 2 bytes signed; Single / Double: IEEE 754, 4 / 8 bytes; Date: a Double of days from
//    30 December 1899; flag: an Integer holding -1 (true) or 0 (false);
//  - fixed text of width n: n Windows-1252 bytes, cut to n, padded on the right with blanks. In memory
//    texts are UTF-8; read texts lose their trailing zero bytes and their blanks at both ends, so a text
//    of zero bytes (a record never written) reads as "";
//  - reserved bytes are written as zeros and skipped when read.

template <typename R, typename Record>
concept RecordRef = std::same_as<std::remove_const_t<R>, Record>;

// Measures a record's encoded length; usable at compile time.
class RecordSizeCounter {
public:
    constexpr void Integer(const std::int16_t&) { size_ += 2; }
    constexpr void Flag(const bool&) { size_ += 2; }
    constexpr void Single(const float&) { size_ += 4; }
    constexpr void Double(const double&) { size_ += 8; }
    constexpr void Date(const double&) { size_ += 8; }
    constexpr void Text(const std::string&, std::size_t width) { size_ += width; }
    constexpr void Reserved(std::size_t width) { size_ += width; }
    constexpr std::size_t Size() const { return size_; }

private:
    std::size_t size_ = 0;
};

class RecordWriter {
public:
    void Integer(const std::int16_t& value);
    void Flag(const bool& value);
    void Single(const float& value);
    void Double(const double& value);
    void Date(const double& value) { Double(value); }
    void Text(const std::string& value, std::size_t width);
    void Reserved(std::size_t width) { bytes_.append(width, '\0'); }
    const RecordBytes& Bytes() const { return bytes_; }

private:
    RecordBytes bytes_;
};

// Reads members from the bytes of one record; bytes missing at the end read as zeros.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
    void Integer(std::int16_t& value);
    void Flag(bool& value);
    void Single(float& value);
    void Double(double& value);
    void Date(double& value) { Double(value); }
    void Text(std::string& value, std::size_t width);
    void Reserved(std::size_t width) { Take(width); }

private:
    std::string Take(std::size_t width);
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// A run of flags (the option and special-request flags), one Integer each.
template <typename Io, typename FlagArray> constexpr void Flags(Io& io, FlagArray& flags) {
    for (auto& flag : flags) {
        io.Flag(flag);
    }
}

template <typename Record> constexpr std::size_t EncodedSize() {
    Record record{};
    RecordSizeCounter counter;
    Fields(counter, record);
    return counter.Size();
}

template <typename Record> RecordBytes EncodeRecord(const Record& record) {
    RecordWriter writer;
    Fields(writer, record);
    return writer.Bytes();
}

template <typename Record> Record DecodeRecord(std::string_view bytes) {
    Record record{};
    RecordReader reader(bytes);
    Fields(reader, record);
    return record;
}

} // namespace selvane::engine
