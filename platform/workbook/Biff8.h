#pragma once
// The records of a BIFF8 workbook stream (the "Workbook" stream of an .xls compound file), read within
// bounds: every length is checked against the stream, so a damaged stream ends in DamagedStream.

#include "platform/workbook/ReadBudget.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

namespace selvane::workbook::biff8 {

// Record types read by the .xls reader.
enum RecordType : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kWindow1 = 0x003D,
    kBoundSheet = 0x0085,
    kXf = 0x00E0,
    kMulRk = 0x00BD,
    kRString = 0x00D6,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kRow = 0x0208,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kArray = 0x0221,
    kTable = 0x0236,
    kRk = 0x027E,
    kShrFmla = 0x04BC,
    kFormat = 0x041E,
    kBof = 0x0809,
};

// A record or field runs past the end of the stream or of its record.
struct DamagedStream : std::exception {
    const char* what() const noexcept override { return "damaged BIFF8 stream"; }
};

struct Record {
    std::uint16_t type = 0;
    std::span<const std::uint8_t> data;
};

// Walks the records from an offset of the stream, each taken from the workbook's budget of records. Throws
// DamagedStream when a record runs past the stream's end, and WorkbookError past the budget.
class RecordStream {
public:
    RecordStream(std::span<const std::uint8_t> stream, std::size_t offset, ReadBudget& budget);
    // The next record, or false at the stream's end.
    bool Next(Record& record);
    // The next record when it is of that type (it is then consumed), else false.
    bool NextIf(std::uint16_t type, Record& record);

private:
    std::span<const std::uint8_t> stream_;
    std::size_t offset_;
    ReadBudget& budget_;
};

// Little-endian fields of a record; throw DamagedStream when the record is too short.
std::uint8_t U8(std::span<const std::uint8_t> data, std::size_t at);
std::uint16_t U16(std::span<const std::uint8_t> data, std::size_t at);
std::uint32_t U32(std::span<const std::uint8_t> data, std::size_t at);
double F64(std::span<const std::uint8_t> data, std::size_t at);

// The number an RK value stands for (a 30-bit integer or the high bits of a double, either divided by
// 100 when its lowest bit is set).
double RkNumber(std::uint32_t rk);

// Reads across a record and the CONTINUE records that carry its overflow. A string whose characters run
// into the next piece starts that piece with a new option byte (compressed or two-byte characters).
class ContinuedReader {
public:
    explicit ContinuedReader(std::vector<std::span<const std::uint8_t>> pieces);
    bool AtEnd() const;
    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    void Skip(std::size_t bytes);
    // `count` characters, compressed (one byte each) or UTF-16, as UTF-8.
    std::string Characters(std::size_t count, bool twoByte);
    // An XLUnicodeRichExtendedString (the SST's entries): count, options, runs and extension skipped.
    std::string RichString();
    // An XLUnicodeString (LABEL, STRING): 16-bit count, options, characters.
    std::string UnicodeString();

private:
    void NextPiece();
    std::vector<std::span<const std::uint8_t>> pieces_;
    std::size_t piece_ = 0;
    std::size_t at_ = 0;
};

// The text of an error code of BOOLERR and FORMULA ("#DIV/0!", ...).
std::string ErrorText(std::uint8_t code);

} // namespace selvane::workbook::biff8
