#pragma once
// .xls workbooks built record by record for the tests: the records of a BIFF8 workbook stream and the
// compound file that holds it.

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace selvane::workbook::testing {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutDouble(Bytes& b, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    Put32(b, static_cast<std::uint32_t>(bits));
    Put32(b, static_cast<std::uint32_t>(bits >> 32));
}
inline void PutText(Bytes& b, const std::string& latin1) {
    b.insert(b.end(), latin1.begin(), latin1.end());
}

// Appends a record: its type, its length and its data.
inline void Record(Bytes& stream, std::uint16_t type, const Bytes& data) {
    Put16(stream, type);
    Put16(stream, static_cast<std::uint32_t>(data.size()));
    stream.insert(stream.end(), data.begin(), data.end());
}

// The data of a BOF record opening the globals (0x0005) or a worksheet (0x0010).
inline Bytes Bof(std::uint16_t kind, std::uint16_t version = 0x0600) {
    Bytes b;
    Put16(b, version);
    Put16(b, kind);
    Put16(b, 0);
    Put16(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    return b;
}

// The data of a BOUNDSHEET record: the sheet's offset in the stream (patched once known) and its name.
inline Bytes BoundSheet(const std::string& name, std::uint32_t offset = 0) {
    Bytes b;
    Put32(b, offset);
    b.push_back(0); // visible
    b.push_back(0); // a worksheet
    b.push_back(static_cast<std::uint8_t>(name.size()));
    b.push_back(0); // one byte a character
    PutText(b, name);
    return b;
}

// Writes `value` as the 4-byte offset at `at` of the stream (a BOUNDSHEET's, once its sheet is placed).
inline void Patch32(Bytes& stream, std::size_t at, std::size_t value) {
    for (int i = 0; i < 4; ++i) {
        stream[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The row, column and format index that open a cell record's data.
inline Bytes CellHeader(std::uint16_t row, std::uint16_t column) {
    Bytes b;
    Put16(b, row);
    Put16(b, column);
    Put16(b, 0x0F); // XF index
    return b;
}

// The data of a FORMAT record: a number format the file adds, by its number (164 on) and its code.
inline Bytes FormatRecordData(std::uint16_t number, const std::string& latin1Code) {
    Bytes b;
    Put16(b, number);
    Put16(b, static_cast<std::uint32_t>(latin1Code.size()));
    b.push_back(0); // one byte a character
    PutText(b, latin1Code);
    return b;
}

// The data of an XF record, a cell format, with the number format of that number (built in or added).
inline Bytes XfRecordData(std::uint16_t numberFormat) {
    Bytes b;
    Put16(b, 0); // font
    Put16(b, numberFormat);
    b.resize(20, 0);
    return b;
}

// BIFF8 record types and substream kinds.
inline constexpr std::uint16_t kBofRecord = 0x0809, kEofRecord = 0x000A, kBoundSheetRecord = 0x0085,
                               kSstRecord = 0x00FC, kContinueRecord = 0x003C, kNumberRecord = 0x0203,
                               kLabelSstRecord = 0x00FD, kLabelRecord = 0x0204, kFormatRecord = 0x041E,
                               kXfRecord = 0x00E0, kDateModeRecord = 0x0022;
inline constexpr std::uint16_t kGlobalsKind = 0x0005, kWorksheetKind = 0x0010;
// A record of a type no reader of ours knows, without data: four bytes.
inline constexpr std::uint16_t kUnknownRecord = 0x0001;

// The globals with `entries` sheet entries ("Units", "Units2", ...) and the shared texts `sst` (the data
// of an SST record and its CONTINUE records, none when empty), then one sheet that every entry names:
// `cell` and `filler` empty records.
inline Bytes OneSheetStream(int entries, const std::vector<Bytes>& sst, const Bytes& cell,
                            std::uint16_t cellType, int filler) {
    Bytes stream;
    Record(stream, kBofRecord, Bof(kGlobalsKind));
    std::vector<std::size_t> offsetsAt;
    for (int i = 0; i < entries; ++i) {
        offsetsAt.push_back(stream.size() + 4);
        Record(stream, kBoundSheetRecord, BoundSheet(i == 0 ? "Units" : "Units" + std::to_string(i + 1)));
    }
    for (std::size_t i = 0; i < sst.size(); ++i) {
        Record(stream, i == 0 ? kSstRecord : kContinueRecord, sst[i]);
    }
    Record(stream, kEofRecord, {});
    for (const std::size_t at : offsetsAt) {
        Patch32(stream, at, stream.size());
    }
    Record(stream, kBofRecord, Bof(kWorksheetKind));
    Record(stream, cellType, cell);
    stream.reserve(stream.size() + 4 * static_cast<std::size_t>(filler) + 4);
    for (int i = 0; i < filler; ++i) {
        Record(stream, kUnknownRecord, {});
    }
    Record(stream, kEofRecord, {});
    return stream;
}

// An .xls compound file holding `stream` as its workbook stream. Throws std::runtime_error on failure.
inline void WriteXls(const std::filesystem::path& file, const Bytes& stream,
                     const char* streamName = "Workbook") {
    gsf_init();
    GError* error = nullptr;
    GsfOutput* output = gsf_output_stdio_new(file.c_str(), &error);
    if (output == nullptr) {
        g_clear_error(&error);
        throw std::runtime_error("cannot create " + file.string());
    }
    GsfOutfile* compound = gsf_outfile_msole_new(output);
    GsfOutput* child = gsf_outfile_new_child(compound, streamName, FALSE);
    const bool written = gsf_output_write(child, stream.size(), stream.data());
    const bool childClosed = gsf_output_close(child);
    g_object_unref(child);
    // Closing the compound file closes the file it is written to.
    const bool closed = childClosed && gsf_output_close(GSF_OUTPUT(compound));
    g_object_unref(compound);
    g_object_unref(output);
    if (!written || !closed) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace selvane::workbook::testing
