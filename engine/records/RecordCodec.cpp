#include "engine/records/RecordCodec.h"

#include "platform/runtime/Codepage.h"
#include "platform/runtime/Text.h"

#include <bit>

namespace selvane::engine {

namespace {

template <typename Unsigned> void AppendLittleEndian(RecordBytes& bytes, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

template <typename Unsigned> Unsigned FromLittleEndian(const std::string& bytes) {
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

void RecordWriter::Text(const std::string& value, std::size_t width) {
    std::string encoded = rt::Utf8ToWindows1252(value);
    encoded.resize(width, ' ');
    bytes_ += encoded;
}

std::string RecordReader::Take(std::size_t width) {
    std::string taken(bytes_.substr(std::min(pos_, bytes_.size()), width));
    taken.resize(width, '\0');
    pos_ += width;
    return taken;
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

// Blanks at both ends go, but blanks before a zero byte stay: such a text does not begin with a zero byte
// (a text never written does), and it is written back as it was stored.
void RecordReader::Text(std::string& value, std::size_t width) {
    value = DecodeFixedText(Take(width));
}

std::string DecodeFixedText(std::string_view bytes) {
    std::string text = rt::RTrim(rt::Windows1252ToUtf8(bytes));
    std::string trimmed = rt::LTrim(text);
    return StartsWithZeroByte(trimmed) ? text : trimmed;
}

std::string_view TextUpToZeroByte(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace selvane::engine
