/*
 * Cuts a BIFF8 byte stream into records and decodes the numbers and strings in them. RecordStream
 * hands out spans that point into the caller's bytes, so those bytes must outlive the records. The
 * free functions read a field at an offset of such a span, while ContinuedReader keeps a position
 * that moves on through a list of spans. Reads test the bytes left before touching them and end in
 * DamagedStream when they fall short.
 */
#include "platform/workbook/Biff8.h"

#include <bit>
#include <cstring>

namespace selvane::workbook::biff8 {

namespace {

[[noreturn]] void Damaged() {
    throw DamagedStream();
}

// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The first byte marks the length and each further one carries six bits: 0xE9 becomes 0xC3
        // 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr std::uint8_t kHighByte = 0x01, kExtended = 0x04, kRich = 0x08;
constexpr std::uint32_t kReplacement = 0xFFFD; // for half a surrogate pair

} // namespace

RecordStream::RecordStream(std::span<const std::uint8_t> stream, std::size_t offset, ReadBudget& budget)
    : stream_(stream), offset_(offset), budget_(budget) {
    // An offset equal to the size is allowed and gives no records. The subtractions from the size
    // further down rely on the offset never passing it.
    if (offset > stream.size()) {
        Damaged();
    }
}

bool RecordStream::Next(Record& record) {
    // One to three bytes left over cannot hold a type and a length, so they count as the end, not
    // as damage.
    if (stream_.size() - offset_ < 4) {
        return false;
    }
    const std::uint16_t type = U16(stream_, offset_);
    const std::uint16_t length = U16(stream_, offset_ + 2);
    if (stream_.size() - offset_ - 4 < length) {
        Damaged();
    }
    // Taken once the record is known to fit and before the offset moves, so a throw leaves the
    // position as it was.
    budget_.TakeRecords(1);
    record = {type, stream_.subspan(offset_ + 4, length)};
    offset_ += 4 + std::size_t{length};
    return true;
}

bool RecordStream::NextIf(std::uint16_t type, Record& record) {
    // Only peeks at the type, so a record of another type stays for the following call.
    if (stream_.size() - offset_ < 4 || U16(stream_, offset_) != type) {
        return false;
    }
    return Next(record);
}

std::uint8_t U8(std::span<const std::uint8_t> data, std::size_t at) {
    if (at >= data.size()) {
        Damaged();
    }
    return data[at];
}

std::uint16_t U16(std::span<const std::uint8_t> data, std::size_t at) {
    // Compared by subtraction because at + 2 could wrap for a huge offset; the size test before it
    // keeps the subtraction itself from wrapping.
    if (data.size() < 2 || at > data.size() - 2) {
        Damaged();
    }
    return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}

std::uint32_t U32(std::span<const std::uint8_t> data, std::size_t at) {
    return U16(data, at) | (std::uint32_t{U16(data, at + 2)} << 16);
}

double F64(std::span<const std::uint8_t> data, std::size_t at) {
    const std::uint64_t bits = U32(data, at) | (std::uint64_t{U32(data, at + 4)} << 32);
    return std::bit_cast<double>(bits);
}

double RkNumber(std::uint32_t rk) {
    double number = 0;
    if ((rk & 0x02) != 0) {
        // The signed shift keeps the sign: 0xFFFFFFFE is -2 and gives -1.
        number = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        // The two flag bits are cleared and the rest become the top of the double: 0x3FF00000
        // gives 1, and 0x3FF00001 gives 0.01 after the division below.
        number = std::bit_cast<double>(std::uint64_t{rk & 0xFFFFFFFCu} << 32);
    }
    return (rk & 0x01) != 0 ? number / 100 : number;
}

ContinuedReader::ContinuedReader(std::vector<std::span<const std::uint8_t>> pieces)
    : pieces_(std::move(pieces)) {}

bool ContinuedReader::AtEnd() const {
    for (std::size_t p = piece_; p < pieces_.size(); ++p) {
        if ((p == piece_ ? pieces_[p].size() - at_ : pieces_[p].size()) > 0) {
            return false;
        }
    }
    return true;
}

void ContinuedReader::NextPiece() {
    if (piece_ + 1 >= pieces_.size()) {
        Damaged();
    }
    ++piece_;
    at_ = 0;
}

std::uint8_t ContinuedReader::U8() {
    // A loop, since the next piece may be empty.
    while (at_ >= pieces_[piece_].size()) {
        NextPiece();
    }
    return pieces_[piece_][at_++];
}

std::uint16_t ContinuedReader::U16() {
    // Going byte by byte lets a field straddle two pieces.
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
}

std::uint32_t ContinuedReader::U32() {
    const std::uint32_t low = U16();
    return low | (std::uint32_t{U16()} << 16);
}

void ContinuedReader::Skip(std::size_t bytes) {
    while (bytes > 0) {
        while (at_ >= pieces_[piece_].size()) {
            NextPiece();
        }
        const std::size_t step = std::min(bytes, pieces_[piece_].size() - at_);
        at_ += step;
        bytes -= step;
    }
}

std::string ContinuedReader::Characters(std::size_t count, bool twoByte) {
    std::string text;
    std::uint32_t pendingHigh = 0; // a high surrogate waiting for its low half
    while (count > 0) {
        // The option byte of the new piece sets the width of the characters still to come, so one
        // string can mix both widths. It is no character, hence count stays as it is.
        if (at_ >= pieces_[piece_].size()) {
            NextPiece();
            twoByte = (U8() & kHighByte) != 0;
            continue;
        }
        std::uint32_t unit = 0;
        if (twoByte) {
            // A two-byte character must lie whole within its piece, as the next piece would start
            // with an option byte.
            if (pieces_[piece_].size() - at_ < 2) {
                Damaged();
            }
            unit = pieces_[piece_][at_] | (pieces_[piece_][at_ + 1] << 8);
            at_ += 2;
        } else {
            unit = pieces_[piece_][at_++];
        }
        --count;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        if (pendingHigh != 0 && low) {
            // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(text, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
            pendingHigh = 0;
            continue;
        }
        // The waiting half found no partner: it is replaced first, then the present unit is
        // handled by itself.
        if (pendingHigh != 0) {
            AppendUtf8(text, kReplacement);
            pendingHigh = 0;
        }
        if (unit >= 0xD800 && unit < 0xDC00) {
            pendingHigh = unit;
        } else {
            AppendUtf8(text, low ? kReplacement : unit);
        }
    }
    if (pendingHigh != 0) {
        AppendUtf8(text, kReplacement);
    }
    return text;
}

std::string ContinuedReader::RichString() {
    const std::uint16_t count = U16();
    const std::uint8_t options = U8();
    // Both sizes stand before the characters but their data after them, so they are kept here and
    // skipped once the text is read. That leaves the reader at the start of the next string.
    const std::uint16_t runs = (options & kRich) != 0 ? U16() : 0;
    const std::uint32_t extension = (options & kExtended) != 0 ? U32() : 0;
    std::string text = Characters(count, (options & kHighByte) != 0);
    Skip(std::size_t{runs} * 4);
    Skip(extension);
    return text;
}

std::string ContinuedReader::UnicodeString() {
    const std::uint16_t count = U16();
    const std::uint8_t options = U8();
    return Characters(count, (options & kHighByte) != 0);
}

std::string ErrorText(std::uint8_t code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    // Every code not listed above gets this text, so a caller has something to show for any byte.
    default:
        return "#N/A";
    }
}

} // namespace selvane::workbook::biff8
