/*
 * Builds small or very repetitive files that ask a workbook reader for far more work or memory
 * than their size suggests, as .xlsx packages and .xls record streams. A caller takes a name from
 * the table of cases, asks for the file name that goes with it, and has the file written; nothing
 * is built before that last step. The .xlsx cases are strings of sheet XML which are wrapped into
 * a full set of package parts and then zipped. The .xls cases are byte records joined to a
 * one-sheet stream. The table is the one shared state, made at first use and not changed
 * afterwards.
 */
#include "HostileWorkbooks.h"

#include "XlsStream.h"

#include <zip.h>

#include <stdexcept>

namespace selvane::workbook::testing {

namespace {

constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves twice: as the namespace behind the r:id attributes in the workbook part, and as the stem
// to which "/worksheet", "/styles" or "/sharedStrings" is added for a relationship's type.
constexpr const char* kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Reserves the full length first, so texts of many megabytes grow without being copied again. The
// count must not be negative, since it is turned into an unsigned size.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The formula goes into the XML as it is, so a caller must escape "<" and "&" itself. The cell has
// no stored value, which leaves a reader nothing but the formula.
std::string OneCell(const std::string& formula) {
    return "<sheetData><row r=\"1\"><c r=\"B1\"><f>" + formula + "</f></c></row></sheetData>";
}

// A1 to A10000, each row's cell adding 1 to the next one: one shared formula.
std::string Chain(const std::string& last) {
    // The first cell holds the formula's text and range, and the 9,998 after it refer to it by
    // si="0", filling A2 to A9999. Their rows and cells carry no addresses and are placed by order
    // alone. `last` decides how the chain ends: with the value 1, A9999 comes to 2 and A1 to
    // 10000, unlike the stored 7; with A1+1 the chain closes into a circle.
    std::string rows =
        R"(<sheetData><row r="1"><c r="A1"><f t="shared" ref="A1:A9999" si="0">A2+1</f><v>7</v></c></row>)";
    rows += Repeated(R"(<row><c><f t="shared" si="0"/><v>7</v></c></row>)", 9998);
    return rows + R"(<row r="10000"><c r="A10000">)" + last + "</c></row></sheetData>";
}

// A sheet of `rows` rows of `perRow` cells each, every one `cell`, without addresses.
std::string CellRows(const std::string& cell, int rows, int perRow) {
    // The cells get their places by order alone, so a row or cell dropped here would move those
    // after it. 45,000 rows of 16 cells make 720,000 cells from one short text.
    return "<sheetData>" + Repeated("<row>" + Repeated(cell, perRow) + "</row>", rows) + "</sheetData>";
}

// The count is written as given and not compared with the elements, so the caller has to keep the
// two in step.
std::string Merges(int count, const std::string& elements) {
    return "<mergeCells count=\"" + std::to_string(count) + "\">" + elements + "</mergeCells>";
}

} // namespace

// Replaces an existing file. The parts are added in the order of the map, by name, which puts
// "[Content_Types].xml" before "_rels/.rels" and the "xl/" parts. Throws std::runtime_error when
// the archive cannot be created, filled or written.
void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& parts, int level) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot create " + file.string());
    }
    for (const auto& [name, data] : parts) {
        // The final 0 leaves the bytes with the caller: libzip keeps a pointer and reads them in
        // zip_close, so `parts` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive takes over a source only when adding it succeeds; after a failure it
            // still belongs to this function and is freed here. Discarding the archive then drops
            // what was added without writing it.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to " + file.string());
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(level));
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it has to be released separately.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Returns the package as part name to content, so that a caller can replace a part before zipping.
// Each entry of `sheets` is the inside of a worksheet element and is not escaped. With empty
// shared strings their part, relationship and content type are all left out together; one without
// the others would make the package inconsistent.
std::map<std::string, std::string> WorkbookParts(const std::vector<std::string>& sheets,
                                                 const std::string& sharedStrings) {
    std::map<std::string, std::string> parts;
    std::string list;
    std::string rels = std::string("<?xml version=\"1.0\"?><Relationships xmlns=\"") +
                       "http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The same number ties a sheet's entry, relationship and part together: index 1 gives
        // "Units2", rId2 and worksheets/sheet2.xml. The first sheet is plain "Units". Relationship
        // targets are relative to xl/, whereas the part names include it.
        list += "<sheet name=\"Units" + (i == 0 ? std::string() : n) + "\" sheetId=\"" + n + "\" r:id=\"rId" +
                n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + kRelationships +
                "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        parts["xl/worksheets/sheet" + n + ".xml"] =
            std::string("<?xml version=\"1.0\"?><worksheet xmlns=\"") + kMain + "\">" + sheets[i] +
            "</worksheet>";
    }
    rels += "<Relationship Id=\"rIdStyles\" Type=\"" + std::string(kRelationships) +
            "/styles\" Target=\"styles.xml\"/>";
    if (!sharedStrings.empty()) {
        rels += "<Relationship Id=\"rIdStrings\" Type=\"" + std::string(kRelationships) +
                "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts["xl/sharedStrings.xml"] =
            std::string("<?xml version=\"1.0\"?><sst xmlns=\"") + kMain + "\">" + sharedStrings + "</sst>";
    }
    // There is a single cell format, number 0, so a style index used in the sheets' XML has to be
    // 0.
    parts["xl/styles.xml"] =
        std::string("<?xml version=\"1.0\"?><styleSheet xmlns=\"") + kMain + "\">" +
        R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
        R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
        R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
        R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
        R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
        "</styleSheet>";
    std::string types =
        R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)";
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The default for the xml extension says only application/xml, so each worksheet needs an
        // override of its own to be known as one.
        types +=
            "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i + 1) +
            ".xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    }
    if (!sharedStrings.empty()) {
        types +=
            R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)";
    }
    parts["[Content_Types].xml"] = types + "</Types>";
    parts["_rels/.rels"] =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
        "</Relationships>";
    parts["xl/workbook.xml"] = std::string("<?xml version=\"1.0\"?><workbook xmlns=\"") + kMain +
                               "\" xmlns:r=\"" + kRelationships + "\"><sheets>" + list +
                               "</sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] = rels + "</Relationships>";
    return parts;
}

namespace {

namespace fs = std::filesystem;

// Pairs A1:B1, A2:B2 and so on to A200000:B200000. No two of them overlap, so their number alone
// is the load; the sheet itself has no cells.
std::string ManyMerges() {
    std::string merges;
    for (int row = 1; row <= 200'000; ++row) {
        const std::string r = std::to_string(row);
        merges += "<mergeCell ref=\"A" + r + ":B" + r + "\"/>";
    }
    return "<sheetData/>" + Merges(200'000, merges);
}

void WriteSheets(const fs::path& file, const std::vector<std::string>& sheets,
                 const std::string& sharedStrings = {}) {
    WriteZip(file, WorkbookParts(sheets, sharedStrings));
}

// A sheet whose A1 shows the first shared string, with `count` empty ones.
void WriteEmptySharedStrings(const fs::path& file, int count) {
    // The cell needs index 0 to exist, so `count` must be at least 1. Each entry takes five bytes
    // of XML, so 6,500,000 of them make 32.5 million bytes before compression.
    WriteSheets(file, {R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData>)"},
                Repeated("<si/>", count));
}

// A sheet whose styles hold 300,000 cell formats, each a few bytes.
void WriteManyCellFormats(const fs::path& file) {
    auto parts = WorkbookParts({"<sheetData/>"});
    // Replaces the usual styles part under the same name, so the relationship and content type
    // made for it still fit.
    parts["xl/styles.xml"] = std::string("<?xml version=\"1.0\"?><styleSheet xmlns=\"") + kMain +
                             "\"><cellXfs count=\"300000\">" + Repeated("<xf/>", 300'000) +
                             "</cellXfs></styleSheet>";
    WriteZip(file, parts);
}

void WriteRepeatedSheetEntries(const fs::path& file) {
    Bytes number = CellHeader(0, 0);
    PutDouble(number, 1);
    // The 8,000,000 NUMBER records all describe A1, and 999 entries name their sheet. Reading the
    // sheet again for each entry would mean 7,992,000,000 records.
    WriteXls(file, OneSheetStream(999, {}, number, kNumberRecord, 8'000'000));
}

// An SST of `count` empty texts (three bytes each: no characters, one byte a character), in records of
// whole entries.
std::vector<Bytes> EmptySharedTexts(int count) {
    constexpr std::size_t kMaxRecordData = 8224;
    constexpr std::size_t kEntry = 3;
    std::vector<Bytes> records(1);
    Put32(records[0], static_cast<std::uint32_t>(count));
    Put32(records[0], static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        // An entry is never split, so a following record starts straight with a new entry and
        // needs no option byte. The first record holds 8 bytes of counts and 2,738 entries, 8,222
        // bytes in all; a full later one holds 2,741 entries.
        if (records.back().size() + kEntry > kMaxRecordData) {
            records.emplace_back();
        }
        Put16(records.back(), 0);
        records.back().push_back(0);
    }
    return records;
}

void WriteEmptySharedTexts(const fs::path& file) {
    Bytes label = CellHeader(0, 0);
    Put32(label, 0);
    WriteXls(file, OneSheetStream(1, EmptySharedTexts(11'000'000), label, kLabelSstRecord, 0));
}

// A sheet whose column A, from row 1, shows shared string 0 in `cells` cells; the string is `text`.
void WriteSharedTextCells(const fs::path& file, const std::string& text, int cells,
                          const std::string& firstRow = {}) {
    // The text is stored once however many cells show it: 10,000 cells of a 32,000-character text
    // stand for 320 million characters. Rows are placed by order, so a given `firstRow` moves the
    // shared cells down to start at row 2.
    WriteSheets(
        file,
        {"<sheetData>" + firstRow + Repeated(R"(<row><c t="s"><v>0</v></c></row>)", cells) + "</sheetData>"},
        "<si><t>" + text + "</t></si>");
}

// An SST of one text of `length` one-byte characters, its characters running on through CONTINUE records
// that each start with the option byte of the characters they carry.
std::vector<Bytes> OneLongSharedText(int length) {
    constexpr std::size_t kMaxRecordData = 8224;
    std::vector<Bytes> records(1);
    Put32(records[0], 1);
    Put32(records[0], 1);
    // The length field has 16 bits, so `length` may be at most 65,535.
    Put16(records[0], static_cast<std::uint32_t>(length));
    records[0].push_back(0); // one byte a character
    for (int written = 0; written < length; ++written) {
        // A new record is begun only when another character is still to come, so none ends up with
        // just its option byte. For 32,000 characters the first record takes 8,213 after its 11
        // bytes of header, two more take 8,223 each and the fourth the last 7,341.
        if (records.back().size() == kMaxRecordData) {
            records.emplace_back(1, std::uint8_t{0});
        }
        records.back().push_back('x');
    }
    return records;
}

// An .xls of `entries` sheet entries that name one sheet whose `cells` LABELSST cells down column A show one
// shared text of 32,000 characters.
void WriteXlsSharedTextCells(const fs::path& file, int entries, std::uint16_t cells) {
    Bytes stream = OneSheetStream(entries, OneLongSharedText(32'000), {}, kUnknownRecord, 0);
    Bytes labels;
    for (std::uint16_t row = 0; row < cells; ++row) {
        Bytes label = CellHeader(row, 0);
        Put32(label, 0);
        Record(labels, kLabelSstRecord, label);
    }
    // The cells go before the sheet's EOF.
    stream.insert(stream.end() - 4, labels.begin(), labels.end());
    WriteXls(file, stream);
}

// `write` is a plain function pointer, so a lambda in the table cannot capture anything.
// `extension` has to match the format that `write` produces, as the file name is made from it.
struct HostileCase {
    const char* name;
    const char* extension;
    void (*write)(const fs::path& file);
};

// The order here is the order in which the names are listed. Names must differ, because a search
// stops at the first match.
const std::vector<HostileCase>& Cases() {
    static const std::vector<HostileCase> cases{
        {"FormulaChain", ".xlsx", [](const fs::path& file) { WriteSheets(file, {Chain("<v>1</v>")}); }},
        {"CircularChain", ".xlsx",
         [](const fs::path& file) { WriteSheets(file, {Chain("<f>A1+1</f><v>7</v>")}); }},
        {"NestedBrackets", ".xlsx",
         [](const fs::path& file) {
             // One formula of 60,001 characters, nested 30,000 deep, whose value is simply 1.
             WriteSheets(file, {OneCell(Repeated("(", 30'000) + "1" + Repeated(")", 30'000))});
         }},
        {"UnaryMinus", ".xlsx",
         [](const fs::path& file) { WriteSheets(file, {OneCell(Repeated("-", 50'000) + "2")}); }},
        {"WholeSheetSum", ".xlsx",
         [](const fs::path& file) {
             // Three written cells stand against a range of 16,384 by 1,048,576, over 17 billion
             // cells. The range also takes in A1, so the sum refers to itself.
             WriteSheets(file, {R"(<sheetData><row r="1"><c r="A1"><f>SUM(A1:XFD1048576)</f></c></row>)"
                                R"(<row r="2"><c r="B2"><v>2</v></c></row>)"
                                R"(<row r="1048576"><c r="XFD1048576"><v>3</v></c></row></sheetData>)"});
         }},
        {"ColumnEntries", ".xlsx",
         [](const fs::path& file) {
             // 20,000 entries each span all 16,384 columns; applied column by column they come to
             // 327,680,000 settings. The first width differs from the rest, so the entries do not
             // all say the same.
             WriteSheets(file, {R"(<cols><col min="1" max="16384" width="20.7109375" customWidth="1"/>)" +
                                Repeated(R"(<col min="1" max="16384" width="3" customWidth="1" style="0"/>)",
                                         19'999) +
                                R"(</cols><sheetData/>)"});
         }},
        {"ManyMerges", ".xlsx", [](const fs::path& file) { WriteSheets(file, {ManyMerges()}); }},
        {"MergedSheet", ".xlsx",
         [](const fs::path& file) {
             WriteSheets(file, {"<sheetData/>" + Merges(1, R"(<mergeCell ref="A1:XFD1048576"/>)")});
         }},
        {"SharedFormula", ".xlsx",
         [](const fs::path& file) {
             // The text is 7,999 characters long and stored once, but 100,000 cells share it; a
             // copy for each would come to about 800 million characters.
             WriteSheets(file,
                         {R"(<sheetData><row r="1"><c r="A1"><f t="shared" ref="A1:A100000" si="0">)" +
                          Repeated("B1+", 2'666) + "1</f></c></row>" +
                          Repeated(R"(<row><c><f t="shared" si="0"/></c></row>)", 99'999) + "</sheetData>"});
         }},
        {"ManySheets", ".xlsx",
         [](const fs::path& file) { WriteSheets(file, std::vector<std::string>(1'001, "<sheetData/>")); }},
        {"MergesPerSheet", ".xlsx",
         [](const fs::path& file) {
             // Each merge covers 10 columns by 10,000 rows, so the 40 sheets together merge
             // 4,000,000 cells though each has one small element.
             WriteSheets(file, std::vector<std::string>(
                                   40, "<sheetData/>" + Merges(1, R"(<mergeCell ref="A1:J10000"/>)")));
         }},
        {"CellFormats", ".xlsx", WriteManyCellFormats},
        {"InlineTexts", ".xlsx",
         [](const fs::path& file) {
             WriteSheets(file, {CellRows(R"(<c t="inlineStr"><is><t>Unit 08</t></is></c>)", 45'000, 16)});
         }},
        {"EmptyValues", ".xlsx",
         [](const fs::path& file) { WriteSheets(file, {CellRows("<c><v/></c>", 1'900, 1'000)}); }},
        {"ShortTexts", ".xlsx",
         [](const fs::path& file) {
             WriteSheets(file, {CellRows(R"(<c t="inlineStr"><is><t/></is></c>)", 55'000, 16)});
         }},
        {"SheetsOfCells", ".xlsx",
         [](const fs::path& file) {
             // Each sheet has 480,000 cells and the three together 1,440,000, so a count kept per
             // sheet sees a third of the load.
             WriteSheets(file, std::vector<std::string>(
                                   3, CellRows(R"(<c t="inlineStr"><is><t>FCU</t></is></c>)", 30'000, 16)));
         }},
        {"SharedStrings", ".xlsx", [](const fs::path& file) { WriteEmptySharedStrings(file, 6'500'000); }},
        {"SharedTexts", ".xlsx", [](const fs::path& file) { WriteEmptySharedStrings(file, 500'001); }},
        {"XlsSheetEntries", ".xls", WriteRepeatedSheetEntries},
        {"XlsSharedTexts", ".xls", WriteEmptySharedTexts},
        {"LongSharedText", ".xlsx",
         [](const fs::path& file) { WriteSharedTextCells(file, std::string(8 << 20, 'x'), 200); }},
        {"SharedTextCells", ".xlsx",
         [](const fs::path& file) { WriteSharedTextCells(file, std::string(32'000, 'x'), 10'000); }},
        {"LongTexts", ".xlsx",
         [](const fs::path& file) {
             // Two different texts of 32,505,856 characters: the inline one in A1, and a shared
             // one shown by A2 to A4.
             WriteSharedTextCells(file, std::string(31 << 20, 'x'), 3,
                                  R"(<row><c t="inlineStr"><is><t>)" + std::string(31 << 20, 'y') +
                                      "</t></is></c></row>");
         }},
        {"XlsSharedTextCells", ".xls", [](const fs::path& file) { WriteXlsSharedTextCells(file, 1, 6'000); }},
        {"XlsSheetEntryTexts", ".xls", [](const fs::path& file) { WriteXlsSharedTextCells(file, 999, 100); }},
    };
    return cases;
}

// The reference points into the static table and stays valid. An unknown name throws
// std::invalid_argument, so the callers need no check of their own.
const HostileCase& Find(const std::string& name) {
    for (const HostileCase& known : Cases()) {
        if (known.name == name) {
            return known;
        }
    }
    throw std::invalid_argument("no hostile workbook named " + name);
}

} // namespace

std::vector<std::string> HostileWorkbookNames() {
    std::vector<std::string> names;
    for (const HostileCase& known : Cases()) {
        names.push_back(known.name);
    }
    return names;
}

std::string HostileFileName(const std::string& name) {
    return name + Find(name).extension;
}

// Writes to exactly the path given and adds no extension, so the caller takes the file name from
// HostileFileName. Errors from writing pass through to the caller.
void WriteHostileWorkbook(const std::string& name, const std::filesystem::path& file) {
    Find(name).write(file);
}

} // namespace selvane::workbook::testing
