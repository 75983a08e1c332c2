// .xls workbooks built record by record: the reader's handling of the active sheet, shared texts split
// over CONTINUE records, RK numbers, formulas with their stored results, hidden rows, number formats, the
// date system, and damaged streams.
#include "../hostile/XlsStream.h"
#include "WorkbookFiles.h"

#include "platform/workbook/DateFormat.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace selvane::workbook {
namespace {

using testing::Bof;
using testing::BoundSheet;
using testing::Bytes;
using testing::CellHeader;
using testing::Patch32;
using testing::Put16;
using testing::Put32;
using testing::PutDouble;
using testing::PutText;
using testing::Record;
using testing::WriteXls;

Bytes Formula(std::uint16_t row, std::uint16_t column, const Bytes& result) {
    Bytes b = CellHeader(row, column);
    b.insert(b.end(), result.begin(), result.end());
    Put16(b, 0); // options
    Put32(b, 0); // chain
    Put16(b, 3); // formula size: =1+1 is "1E 01 00 1E 01 00 03", not needed by the reader
    Bytes tokens{0x1E, 0x01, 0x00};
    b.insert(b.end(), tokens.begin(), tokens.end());
    return b;
}

Bytes TaggedResult(std::uint8_t kind, std::uint8_t value) {
    return {kind, 0, value, 0, 0, 0, 0xFF, 0xFF};
}

// A workbook stream with two sheets, "Notes" and "Units", the second one active.
Bytes TwoSheetStream() {
    Bytes globals;
    Record(globals, 0x0809, Bof(0x0005));
    Bytes window(18, 0);
    window[10] = 1; // the active tab: the second sheet
    Record(globals, 0x003D, window);
    const std::size_t firstSheetOffsetAt = globals.size() + 4;
    Record(globals, 0x0085, BoundSheet("Notes"));
    const std::size_t secondSheetOffsetAt = globals.size() + 4;
    Record(globals, 0x0085, BoundSheet("Units"));
    // Shared texts: "FCU-01", then "Zone Ω-2" split over a CONTINUE record that switches to two-byte
    // characters midway, then "CB" with a rich-text run.
    Bytes sst;
    Put32(sst, 3);
    Put32(sst, 3);
    Put16(sst, 6);
    sst.push_back(0);
    PutText(sst, "FCU-01");
    Put16(sst, 8);
    sst.push_back(0);
    PutText(sst, "Zone ");
    Record(globals, 0x00FC, sst);
    Bytes more;
    more.push_back(1); // the rest of the string in two-byte characters
    Put16(more, 0x03A9);
    Put16(more, '-');
    Put16(more, '2');
    Put16(more, 2);
    more.push_back(0x08);
    Put16(more, 1); // one formatting run
    PutText(more, "CB");
    Put32(more, 0);
    Record(globals, 0x003C, more);
    Record(globals, 0x000A, {});

    Bytes stream = globals;
    Patch32(stream, firstSheetOffsetAt, stream.size());
    Record(stream, 0x0809, Bof(0x0010));
    Bytes number = CellHeader(0, 0);
    PutDouble(number, 12.5);
    Record(stream, 0x0203, number);
    Record(stream, 0x000A, {});

    Patch32(stream, secondSheetOffsetAt, stream.size());
    Record(stream, 0x0809, Bof(0x0010));
    // ROW: row 7 as it is, row 8 hidden (by hand or by a filter).
    for (const auto& [row, options] : {std::pair{6, 0x0100}, std::pair{7, 0x0120}}) {
        Bytes rowRecord;
        Put16(rowRecord, static_cast<std::uint32_t>(row));
        Put16(rowRecord, 0);
        Put16(rowRecord, 15);
        Put16(rowRecord, 0x00FF);
        Put32(rowRecord, 0);
        Put16(rowRecord, static_cast<std::uint32_t>(options));
        Put16(rowRecord, 0x0F);
        Record(stream, 0x0208, rowRecord);
    }
    Bytes label = CellHeader(6, 0);
    Put32(label, 0);
    Record(stream, 0x00FD, label);
    label = CellHeader(7, 0);
    Put32(label, 1);
    Record(stream, 0x00FD, label);
    label = CellHeader(6, 2);
    Put32(label, 2);
    Record(stream, 0x00FD, label);
    Bytes rk = CellHeader(6, 3);
    Put32(rk, (400u << 2) | 0x02); // the integer 400
    Record(stream, 0x027E, rk);
    // A chart embedded in the sheet: its records are not cells of the sheet.
    Record(stream, 0x0809, Bof(0x0020));
    Record(stream, 0x0203, [] {
        Bytes b = CellHeader(0, 9);
        PutDouble(b, 99);
        return b;
    }());
    Record(stream, 0x000A, {});
    // MULRK: E7 = 80.5 (a double's high bits), F7 = 66.55 (an integer in hundredths), G7 = -3.
    Bytes mulrk;
    Put16(mulrk, 6);
    Put16(mulrk, 4);
    Put16(mulrk, 0x0F);
    Put32(mulrk, static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(80.5) >> 32));
    Put16(mulrk, 0x0F);
    Put32(mulrk, (6655u << 2) | 0x03);
    Put16(mulrk, 0x0F);
    Put32(mulrk, (static_cast<std::uint32_t>(-3) << 2) | 0x02);
    Put16(mulrk, 6);
    Record(stream, 0x00BD, mulrk);
    // Formulas: O7 = 1+1 (2), H7 a text result in the STRING record after it, I7 TRUE, J7 #DIV/0!.
    Bytes two;
    PutDouble(two, 2);
    Record(stream, 0x0006, Formula(6, 14, two));
    Record(stream, 0x0006, Formula(6, 7, TaggedResult(0, 0)));
    Bytes text;
    Put16(text, 5);
    text.push_back(0);
    PutText(text, "Saved");
    Record(stream, 0x0207, text);
    Record(stream, 0x0006, Formula(6, 8, TaggedResult(1, 1)));
    Record(stream, 0x0006, Formula(6, 9, TaggedResult(2, 0x07)));
    Bytes boolerr = CellHeader(6, 10);
    boolerr.push_back(0);
    boolerr.push_back(0);
    Record(stream, 0x0205, boolerr);
    Record(stream, 0x000A, {});
    return stream;
}

class XlsRecordsTest : public testing::TemporaryFolderTest {};

TEST_F(XlsRecordsTest, ReadsTheActiveSheetWithTextsNumbersFormulaResultsAndHiddenRows) {
    const auto file = Folder() / "units.xls";
    WriteXls(file, TwoSheetStream());
    const Workbook book = ReadWorkbook(file);
    ASSERT_EQ(book.SheetCount(), 2u);
    EXPECT_EQ(book.SheetAt(0).Name(), "Notes");
    EXPECT_EQ(book.SheetAt(0).RequireNumber(ParseAddress("A1")), 12.5);
    const Sheet& units = book.ActiveSheet();
    EXPECT_EQ(units.Name(), "Units");
    EXPECT_EQ(units.ValueAt("A7").Text(), "FCU-01");
    EXPECT_EQ(units.ValueAt("A8").Text(), "Zone \xCE\xA9-2");
    EXPECT_EQ(units.ValueAt("C7").Text(), "CB");
    EXPECT_EQ(units.RequireNumber(ParseAddress("D7")), 400);
    EXPECT_EQ(units.RequireNumber(ParseAddress("E7")), 80.5);
    EXPECT_DOUBLE_EQ(units.RequireNumber(ParseAddress("F7")), 66.55);
    EXPECT_EQ(units.RequireNumber(ParseAddress("G7")), -3);
    EXPECT_EQ(units.RequireNumber(ParseAddress("O7")), 2); // a quantity typed as =1+1
    EXPECT_EQ(units.ValueAt("H7").Text(), "Saved");
    EXPECT_TRUE(units.ValueAt("I7").Boolean());
    EXPECT_EQ(units.ValueAt("J7").Kind(), ValueKind::Error);
    EXPECT_EQ(units.ValueAt("K7").Kind(), ValueKind::Boolean);
    EXPECT_TRUE(units.ValueAt("J1").IsEmpty()); // the embedded chart's record
    EXPECT_EQ(units.RowHeight(7), kDefaultRowHeight);
    EXPECT_EQ(units.RowHeight(8), 0);
}

// The cells' number formats come from their XF records: a built-in format by its number, one the file adds
// in a FORMAT record by its code; numbers of NUMBER, RK, MULRK and FORMULA records keep them (a date shows as
// one), an XF index the file lacks is the general format.
TEST_F(XlsRecordsTest, NumbersKeepTheNumberFormatsOfTheirCells) {
    Bytes stream;
    Record(stream, 0x0809, Bof(0x0005));
    Record(stream, testing::kFormatRecord, testing::FormatRecordData(164, "dd/mm/yyyy"));
    for (const std::uint16_t id : {0, 14, 164}) { // XF 0, 1, 2
        Record(stream, testing::kXfRecord, testing::XfRecordData(id));
    }
    const std::size_t offsetAt = stream.size() + 4;
    Record(stream, 0x0085, BoundSheet("Units"));
    Record(stream, 0x000A, {});
    Patch32(stream, offsetAt, stream.size());
    Record(stream, 0x0809, Bof(0x0010));
    const auto header = [](std::uint16_t column, std::uint16_t xf) {
        Bytes b;
        Put16(b, 0);
        Put16(b, column);
        Put16(b, xf);
        return b;
    };
    Bytes number = header(0, 1); // A1
    PutDouble(number, 46054);
    Record(stream, 0x0203, number);
    Bytes rk = header(1, 2); // B1
    Put32(rk, (46371u << 2) | 0x02);
    Record(stream, 0x027E, rk);
    Bytes mulrk = header(2, 2); // C1 under XF 2, D1 under XF 0
    mulrk.resize(4);
    Put16(mulrk, 2);
    Put32(mulrk, (46054u << 2) | 0x02);
    Put16(mulrk, 0);
    Put32(mulrk, (46054u << 2) | 0x02);
    Put16(mulrk, 3);
    Record(stream, 0x00BD, mulrk);
    Bytes result;
    PutDouble(result, 46054);
    Bytes formula = header(4, 1); // E1
    formula.insert(formula.end(), result.begin(), result.end());
    formula.resize(formula.size() + 8 + 3, 0);
    Record(stream, 0x0006, formula);
    Bytes unknownXf = header(5, 0x0F); // F1
    PutDouble(unknownXf, 46054);
    Record(stream, 0x0203, unknownXf);
    Record(stream, 0x000A, {});

    const auto file = Folder() / "dates.xls";
    WriteXls(file, stream);
    const Workbook read = ReadWorkbook(file);
    const Sheet& sheet = read.ActiveSheet();
    const auto formatOf = [&sheet](const char* cell) {
        return sheet.Find(ParseAddress(cell))->format.numberFormat;
    };
    EXPECT_EQ(formatOf("A1"), "m/d/yyyy");
    EXPECT_EQ(formatOf("B1"), "dd/mm/yyyy");
    EXPECT_EQ(formatOf("C1"), "dd/mm/yyyy");
    EXPECT_EQ(formatOf("D1"), "General");
    EXPECT_EQ(formatOf("E1"), "m/d/yyyy");
    EXPECT_EQ(formatOf("F1"), "General");
    EXPECT_EQ(sheet.RequireNumber(ParseAddress("B1")), 46371);
    EXPECT_EQ(sheet.RequireNumber(ParseAddress("D1")), 46054);
}

// The DATEMODE record of the globals says the date system: 1 for days counted from 1 January 1904; 0, or
// no record, for the 1900 system. The sheets read, and one added later, count their days in it.
struct DateModeCase {
    const char* name;
    std::optional<std::uint16_t> dateMode; // nothing: no DATEMODE record
    DateSystem dates;
    const char* shown; // A1, 44592 under "m/d/yyyy"
};

void PrintTo(const DateModeCase& c, std::ostream* os) {
    *os << c.name;
}

class XlsDateModeTest : public XlsRecordsTest, public ::testing::WithParamInterface<DateModeCase> {};

TEST_P(XlsDateModeTest, SaysTheDateSystem) {
    const DateModeCase& c = GetParam();
    Bytes stream;
    Record(stream, testing::kBofRecord, Bof(testing::kGlobalsKind));
    if (c.dateMode) {
        Bytes mode;
        Put16(mode, *c.dateMode);
        Record(stream, testing::kDateModeRecord, mode);
    }
    Record(stream, testing::kXfRecord, testing::XfRecordData(14));
    const std::size_t offsetAt = stream.size() + 4;
    Record(stream, testing::kBoundSheetRecord, BoundSheet("Units"));
    Record(stream, testing::kEofRecord, {});
    Patch32(stream, offsetAt, stream.size());
    Record(stream, testing::kBofRecord, Bof(testing::kWorksheetKind));
    Bytes number;
    for (const std::uint16_t field : {0, 0, 0}) { // A1 under XF 0
        Put16(number, field);
    }
    PutDouble(number, 44592);
    Record(stream, testing::kNumberRecord, number);
    Record(stream, testing::kEofRecord, {});
    const auto file = Folder() / "dates.xls";
    WriteXls(file, stream);

    Workbook book = ReadWorkbook(file);
    EXPECT_EQ(book.Dates(), c.dates);
    const Cell* a1 = book.ActiveSheet().Find(ParseAddress("A1"));
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(DateShown(*a1->value.Number(), a1->format.numberFormat, book.ActiveSheet().Dates()), c.shown);
    EXPECT_EQ(book.AddSheet("Added").Dates(), c.dates);
}

INSTANTIATE_TEST_SUITE_P(Records, XlsDateModeTest,
                         ::testing::Values(DateModeCase{"NoRecord", std::nullopt, DateSystem::From1900,
                                                        "1/31/2022"},
                                           DateModeCase{"From1900", 0, DateSystem::From1900, "1/31/2022"},
                                           DateModeCase{"From1904", 1, DateSystem::From1904, "2/1/2026"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Damage anywhere in the stream is told, naming the file, and reads nothing past the stream.
struct DamageCase {
    const char* name;
    Bytes (*damage)(Bytes stream);
    const char* message;
};

class XlsDamageTest : public XlsRecordsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(XlsDamageTest, IsToldAndNamesTheFile) {
    const auto file = Folder() / "damaged.xls";
    WriteXls(file, GetParam().damage(TwoSheetStream()));
    try {
        ReadWorkbook(file);
        FAIL() << "read";
    } catch (const WorkbookError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("damaged.xls"), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().message), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, XlsDamageTest,
                         ::testing::Values(DamageCase{"CutInARecord",
                                                      [](Bytes s) {
                                                          s.resize(s.size() - 7);
                                                          return s;
                                                      },
                                                      "is damaged"},
                                           DamageCase{"SheetOffsetPastTheEnd",
                                                      [](Bytes s) {
                                                          // The first BOUNDSHEET's stream offset (after BOF
                                                          // and WINDOW1).
                                                          const std::size_t at = (4 + 16) + (4 + 18) + 4;
                                                          s[at + 3] = 0x7F;
                                                          return s;
                                                      },
                                                      "is damaged"},
                                           DamageCase{"SharedTextIndexPastTheTable",
                                                      [](Bytes s) {
                                                          // The first LABELSST of "Units" points at entry
                                                          // 0x10000.
                                                          for (std::size_t i = 0; i + 14 <= s.size(); ++i) {
                                                              if (s[i] == 0xFD && s[i + 1] == 0x00 &&
                                                                  s[i + 2] == 10) {
                                                                  s[i + 12] = 1;
                                                                  break;
                                                              }
                                                          }
                                                          return s;
                                                      },
                                                      "is damaged"},
                                           DamageCase{"HugeSharedTextCount",
                                                      [](Bytes s) {
                                                          // SST claims four billion entries; only what its
                                                          // records hold is read.
                                                          for (std::size_t i = 0; i + 12 <= s.size(); ++i) {
                                                              if (s[i] == 0xFC && s[i + 1] == 0x00) {
                                                                  for (int k = 0; k < 4; ++k) {
                                                                      s[i + 8 + k] = 0xFF;
                                                                  }
                                                                  break;
                                                              }
                                                          }
                                                          s.resize(s.size() - 5);
                                                          return s;
                                                      },
                                                      "is damaged"},
                                           DamageCase{"OlderVersion",
                                                      [](Bytes s) {
                                                          s[4] = 0x00;
                                                          s[5] = 0x05;
                                                          return s;
                                                      },
                                                      "version before 97"},
                                           DamageCase{"Password",
                                                      [](Bytes s) {
                                                          Bytes pass;
                                                          Record(pass, 0x002F, {0, 0, 0, 0, 0, 0});
                                                          s.insert(s.begin() + 20, pass.begin(), pass.end());
                                                          return s;
                                                      },
                                                      "protected with a password"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 999 sheet entries that name one sheet of 10,000 records: read once (read for each entry, its records
// would be past the bound of reading), each entry a sheet of its values.
TEST_F(XlsRecordsTest, ASheetNamedByManyEntriesIsReadOnce) {
    const auto file = Folder() / "entries.xls";
    Bytes number = CellHeader(0, 0);
    PutDouble(number, 7.5);
    WriteXls(file, testing::OneSheetStream(999, {}, number, testing::kNumberRecord, 10'000));
    const Workbook book = ReadWorkbook(file);
    ASSERT_EQ(book.SheetCount(), 999u);
    EXPECT_EQ(book.SheetAt(998).Name(), "Units999");
    for (const std::size_t sheet : {0u, 1u, 998u}) {
        EXPECT_EQ(book.SheetAt(sheet).RequireNumber(ParseAddress("A1")), 7.5) << sheet;
        EXPECT_EQ(book.SheetAt(sheet).Cells().size(), 1u) << sheet;
    }
}

// A text formula's result stands in the STRING record after its FORMULA, or after the formula that a range
// of cells shares (SHRFMLA, ARRAY or TABLE, written after the range's first cell, a long one continued); the
// cells after it read as well. A result without its STRING record reads as an empty text.
struct FormulaTextCase {
    const char* name;
    std::vector<std::uint16_t> between; // record types between the FORMULA and the STRING
    bool withString;
    const char* text;
};

void PrintTo(const FormulaTextCase& c, std::ostream* os) {
    *os << c.name;
}

class XlsFormulaTextTest : public XlsRecordsTest, public ::testing::WithParamInterface<FormulaTextCase> {};

TEST_P(XlsFormulaTextTest, ReadsTheResultWhereItStands) {
    const FormulaTextCase& c = GetParam();
    Bytes stream;
    Record(stream, testing::kBofRecord, Bof(testing::kGlobalsKind));
    const std::size_t offsetAt = stream.size() + 4;
    Record(stream, testing::kBoundSheetRecord, BoundSheet("Units"));
    Record(stream, testing::kEofRecord, {});
    Patch32(stream, offsetAt, stream.size());
    Record(stream, testing::kBofRecord, Bof(testing::kWorksheetKind));
    Record(stream, 0x0006, Formula(6, 0, TaggedResult(0, 0)));
    for (const std::uint16_t type : c.between) {
        Record(stream, type, Bytes(14, 0));
    }
    if (c.withString) {
        Bytes text;
        Put16(text, 5);
        text.push_back(0);
        PutText(text, "FCU-7");
        Record(stream, 0x0207, text);
    }
    Bytes number = CellHeader(6, 1);
    PutDouble(number, 400);
    Record(stream, testing::kNumberRecord, number);
    Record(stream, testing::kEofRecord, {});
    const auto file = Folder() / "formulas.xls";
    WriteXls(file, stream);

    const Workbook book = ReadWorkbook(file);
    EXPECT_EQ(book.ActiveSheet().ValueAt("A7"), Value::Text(c.text));
    EXPECT_EQ(book.ActiveSheet().ValueAt("B7"), Value::Number(400));
}

constexpr std::uint16_t kShrFmla = 0x04BC, kArray = 0x0221, kTable = 0x0236;

INSTANTIATE_TEST_SUITE_P(Records, XlsFormulaTextTest,
                         ::testing::Values(FormulaTextCase{"Directly", {}, true, "FCU-7"},
                                           FormulaTextCase{"AfterASharedFormula", {kShrFmla}, true, "FCU-7"},
                                           FormulaTextCase{"AfterAnArrayFormula", {kArray}, true, "FCU-7"},
                                           FormulaTextCase{"AfterATable", {kTable}, true, "FCU-7"},
                                           FormulaTextCase{"AfterAContinuedSharedFormula",
                                                           {kShrFmla, testing::kContinueRecord},
                                                           true,
                                                           "FCU-7"},
                                           FormulaTextCase{"WithoutItsString", {kShrFmla}, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XlsRecordsTest, AWorkbookWithoutItsStreamIsNoXls) {
    const auto file = Folder() / "other.xls";
    WriteXls(file, TwoSheetStream(), "Contents");
    EXPECT_THROW(
        {
            try {
                ReadWorkbook(file);
            } catch (const WorkbookError& error) {
                EXPECT_NE(std::string(error.what()).find("is no .xls workbook"), std::string::npos);
                throw;
            }
        },
        WorkbookError);
}

} // namespace
} // namespace selvane::workbook
