#pragma once

#include <algorithm>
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
//    30 December 1899; flag: an Integer holding -1 (true) or 0 (false), kept as stored (IntegerFlag);
//  - fixed text of width n: n Windows-1252 bytes, cut to n, padded on the right with blanks. In memory
//    texts are UTF-8; read texts lose their blanks at both ends (a text the engineer types as free text,
//    such as the header's or a unit's tag and identification, keeps those it begins with:
//    TextBlanks::KeepLeading), but zero bytes are not
//    blanks: a text never written (zero bytes) reads as that many zero characters, a tag followed by zero
//    bytes keeps them, and blanks followed by zero bytes stay blanks first (the text does not begin with a
//    zero byte), so all three are written back as they were stored;
//  - reserved bytes are kept as read (zeros in a record the system builds).
// A record read and written back therefore keeps its bytes, but for blanks its texts begin with where the
// reading drops them.

// Which blanks a fixed text loses when it is read: those at both ends, or only the padding behind it.
enum class TextBlanks { TrimBoth, KeepLeading };

template <typename R, typename Record>
concept RecordRef = std::same_as<std::remove_const_t<R>, Record>;

// A flag member: an Integer that the system writes as -1 (True) or 0 (False). A file written elsewhere may
// hold another value (1); it is kept as stored. `if (flag)` tests as the original's If does (any value but
// 0 holds); IsTrue() is the test of the places that compare a flag with True (-1).
class IntegerFlag {
public:
    constexpr IntegerFlag() = default;
    constexpr IntegerFlag(bool value) : stored_(value ? std::int16_t{-1} : std::int16_t{0}) {}
    // No numbers: a flag is set from a truth value or taken as stored.
    template <typename T> IntegerFlag(T) = delete;
    static constexpr IntegerFlag FromStored(std::int16_t stored) {
        IntegerFlag flag;
        flag.stored_ = stored;
        return flag;
    }

    constexpr std::int16_t Stored() const { return stored_; }
    constexpr explicit operator bool() const { return stored_ != 0; }
    constexpr bool IsTrue() const { return stored_ == -1; }

    friend constexpr bool operator==(IntegerFlag, IntegerFlag) = default;

private:
    std::int16_t stored_ = 0;
};

// Reserved bytes of a record: not used by the system, kept as read.
template <std::size_t N> using ReservedBytes = std::array<char, N>;

// The text as a text box shows it: up to its first zero byte.
std::string_view TextUpToZeroByte(std::string_view text);

// A record text as a box or list shows it and as it is compared: up to its first zero byte, blanks at both
// ends removed (a text never written is empty).
std::string TextAsShown(std::string_view text);

// A typed record text as its box shows it: up to its first zero byte, without the blanks that pad it on the
// right; blanks it begins with stay.
std::string TextAsTyped(std::string_view text);

// A fixed text as a record reads it: its Windows-1252 bytes in UTF-8, blanks removed at both ends but for
// blanks before a zero byte.
std::string DecodeFixedText(std::string_view bytes);
// The stored bytes of that text, blanks removed as DecodeFixedText removes them (or only those behind it).
std::string_view FixedTextBytes(std::string_view bytes, TextBlanks blanks = TextBlanks::TrimBoth);

// True when the text's first byte is a zero byte (a text never written).
inline bool StartsWithZeroByte(std::string_view text) {
    return !text.empty() && text.front() == '\0';
}

// Measures a record's encoded length; usable at compile time.
class RecordSizeCounter {
public:
    constexpr void Integer(const std::int16_t&) { size_ += 2; }
    constexpr void Flag(const IntegerFlag&) { size_ += 2; }
    constexpr void Single(const float&) { size_ += 4; }
    constexpr void Double(const double&) { size_ += 8; }
    constexpr void Date(const double&) { size_ += 8; }
    constexpr void Text(const std::string&, std::size_t width, TextBlanks = TextBlanks::TrimBoth) {
        size_ += width;
    }
    template <std::size_t N> constexpr void Reserved(const ReservedBytes<N>&) { size_ += N; }
    constexpr std::size_t Size() const { return size_; }

private:
    std::size_t size_ = 0;
};

class RecordWriter {
public:
    void Integer(const std::int16_t& value);
    void Flag(const IntegerFlag& value) { Integer(value.Stored()); }
    void Single(const float& value);
    void Double(const double& value);
    void Date(const double& value) { Double(value); }
    // Every text is written whole, whatever blanks its reading drops.
    void Text(const std::string& value, std::size_t width, TextBlanks = TextBlanks::TrimBoth);
    template <std::size_t N> void Reserved(const ReservedBytes<N>& value) { bytes_.append(value.data(), N); }
    const RecordBytes& Bytes() const { return bytes_; }

private:
    RecordBytes bytes_;
};

// Reads members from the bytes of one record; bytes missing at the end read as zeros.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
    void Integer(std::int16_t& value);
    void Flag(IntegerFlag& value);
    void Single(float& value);
    void Double(double& value);
    void Date(double& value) { Double(value); }
    void Text(std::string& value, std::size_t width, TextBlanks blanks = TextBlanks::TrimBoth);
    template <std::size_t N> void Reserved(ReservedBytes<N>& value) {
        const std::string_view taken = Take(N);
        std::copy(taken.begin(), taken.end(), value.begin());
    }

private:
    // The next `width` bytes, seen in place; valid until the next Take.
    std::string_view Take(std::size_t width) {
        const std::size_t start = pos_;
        pos_ += width;
        return start <= bytes_.size() && bytes_.size() - start >= width ? bytes_.substr(start, width)
                                                                        : Padded(start, width);
    }
    // The bytes from `start` that the record holds, then zeros up to `width`.
    std::string_view Padded(std::size_t start, std::size_t width);
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::string padded_; // the bytes of a Take that runs past the end, with its zeros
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

// Each record's layout is checked against its stored length where the record is declared. Clang with
// libstdc++ before 13 cannot make a std::string in a constant expression, so under that pair (the fuzzing
// builds) the check is left to the other builds.
#if defined(__clang__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13
#define SELVANE_RECORD_LAYOUT(Record, length) static_assert(sizeof(Record) > 0)
#else
#define SELVANE_RECORD_LAYOUT(Record, length) static_assert(EncodedSize<Record>() == (length))
#endif

template <typename Record> RecordBytes EncodeRecord(const Record& record) {
    RecordWriter writer;
    Fields(writer, record);
    return writer.Bytes();
}

// Decodes into a record that may hold another: every member is read, and its texts keep their storage,
// so that records read one after another into the same object cost no allocation.
template <typename Record> void DecodeRecordInto(std::string_view bytes, Record& record) {
    RecordReader reader(bytes);
    Fields(reader, record);
}

template <typename Record> Record DecodeRecord(std::string_view bytes) {
    Record record{};
    DecodeRecordInto(bytes, record);
    return record;
}

} // namespace selvane::engine
