#include "engine/records/RecordCodec.h"

#include "platform/runtime/Codepage.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <bit>

namespace selvane::engine {

namespace {

template <typename Unsigned> void AppendLittleEndian(RecordBytes& bytes, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

template <typename Unsigned> Unsigned FromLittleEndian(std::string_view bytes) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= static_cast<Unsigned>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return value;
}

} // namespace

void RecordWriter::Integer(const std::int16_t& value) {
    AppendLittleEndian(bytes_, static_cast<std::uint16_t>(value));
}

void RecordWriter::Single(const float& value) {
    AppendLittleEndian(bytes_, std::bit_cast<std::uint32_t>(value));
}

void RecordWriter::Double(const double& value) {
    AppendLittleEndian(bytes_, std::bit_cast<std::uint64_t>(value));
}

void RecordWriter::Text(const std::string& value, std::size_t width, TextBlanks) {
    std::string encoded = rt::Utf8ToWindows1252(value);
    encoded.resize(width, ' ');
    bytes_ += encoded;
}

std::string_view RecordReader::Padded(std::size_t start, std::size_t width) {
    padded_.assign(bytes_.substr(std::min(start, bytes_.size())));
    padded_.resize(width, '\0');
    return padded_;
}

void RecordReader::Integer(std::int16_t& value) {
    value = static_cast<std::int16_t>(FromLittleEndian<std::uint16_t>(Take(2)));
}

void RecordReader::Flag(IntegerFlag& value) {
    std::int16_t stored = 0;
    Integer(stored);
    value = IntegerFlag::FromStored(stored);
}

void RecordReader::Single(float& value) {
    value = std::bit_cast<float>(FromLittleEndian<std::uint32_t>(Take(4)));
}

void RecordReader::Double(double& value) {
    value = std::bit_cast<double>(FromLittleEndian<std::uint64_t>(Take(8)));
}

// Blanks at both ends go (the padding only, for a text that keeps its leading blanks), but blanks before a
// zero byte stay: such a text does not begin with a zero byte (a text never written does), and it is
// written back as it was stored.
void RecordReader::Text(std::string& value, std::size_t width, TextBlanks blanks) {
    const std::string_view text = FixedTextBytes(Take(width), blanks);
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        value.assign(text); // the same in UTF-8, into the storage the member has
    } else {
        value = rt::Windows1252ToUtf8(text);
    }
}

// A blank is a blank in both code pages, and no other character becomes one: the blanks are found in the
// stored bytes.
std::string_view FixedTextBytes(std::string_view bytes, TextBlanks blanks) {
    const std::size_t last = bytes.find_last_not_of(' ');
    if (last == std::string_view::npos) {
        return {};
    }
    bytes = bytes.substr(0, last + 1);
    if (blanks == TextBlanks::KeepLeading) {
        return bytes;
    }
    const std::string_view trimmed = bytes.substr(bytes.find_first_not_of(' '));
    return StartsWithZeroByte(trimmed) ? bytes : trimmed;
}

std::string DecodeFixedText(std::string_view bytes) {
    return rt::Windows1252ToUtf8(FixedTextBytes(bytes));
}

std::string_view TextUpToZeroByte(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string TextAsShown(std::string_view text) {
    return rt::Trim(TextUpToZeroByte(text));
}

std::string TextAsTyped(std::string_view text) {
    return rt::RTrim(TextUpToZeroByte(text));
}

} // namespace selvane::engine
