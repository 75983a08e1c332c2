/*
 * Makes one unusable workbook file per case and checks that ReadWorkbook refuses it with a
 * WorkbookError whose message names the file and the reason. The cases go from missing, empty and
 * cut files, through contents that do not match the extension, to ZIP packages with absent parts,
 * bad cells or an oversized sheet. A case writes its file through its own function, and the shared
 * test then reads it. The XML constants supply valid surroundings, so that a package fails only
 * for the defect its case is about.
 */
#include "../hostile/HostileWorkbooks.h"
#include "WorkbookFiles.h"

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"

#include <fstream>
#include <functional>
#include <map>
#include <ostream>

namespace selvane::workbook {
namespace {

namespace fs = std::filesystem;
using testing::FixtureFolder;
using testing::WriteZip;

// Binary mode keeps the bytes exactly as given, without line-end translation. The temporary stream
// closes at the end of the statement, so the file is complete before it is read.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Binary for the same reason: the fixtures are cut by byte count, and zero bytes must survive.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Ties rId1 to the sheet part. The target is relative to the folder of the workbook part, so it
// means xl/worksheets/sheet1.xml, the path under which the cases pack the sheet.
const std::string kRels =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
// The r:id here must match the Id in kRels, or a case would fail on the broken link instead of its
// own defect.
const std::string kWorkbook =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="Units" sheetId="1" r:id="rId1"/></sheets></workbook>)";

// Inserts the text unescaped, so callers pass complete row elements, or only blanks.
std::string SheetXml(const std::string& cells) {
    return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           cells + "</sheetData></worksheet>";
}

// A workbook file that must be refused: how it is made, and a part of the message that says why.
struct BadInputCase {
    const char* name;
    // The extension is part of the case: the same content is refused with different words under
    // .xlsx and .xls.
    const char* fileName;
    // Receives the full path to write. It may write nothing, as in the case of the missing file.
    std::function<void(const fs::path&)> make;
    // A fragment is enough, so the wording around it can change without breaking the test.
    const char* reason;
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already has a base class that supplies the folder, so the parameter comes in through
// WithParamInterface instead of TestWithParam. The leading :: is needed because plain testing
// means the project's own namespace here.
class BadInputTest : public testing::TemporaryFolderTest,
                     public ::testing::WithParamInterface<BadInputCase> {};

// Only WorkbookError is caught. An exception of another type leaves the test and fails it, so a
// parser's own error must not reach the caller.
TEST_P(BadInputTest, RefusesWithAMessageNamingTheFile) {
    const BadInputCase& c = GetParam();
    const fs::path file = Folder() / c.fileName;
    c.make(file);
    try {
        ReadWorkbook(file);
        FAIL() << "the file was read";
    } catch (const WorkbookError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(
        BadInputCase{"Missing", "none.xlsx", [](const fs::path&) {}, "does not exist"},
        BadInputCase{"Empty", "empty.xlsx", [](const fs::path& f) { WriteFile(f, ""); }, "is empty"},
        BadInputCase{"Truncated", "half.xlsx",
                     [](const fs::path& f) {
                         // A ZIP file keeps its directory at the end. Half the file still begins
                         // like a workbook but has lost that directory, so it counts as damaged
                         // and not as some other kind of file.
                         const std::string whole = ReadFile(FixtureFolder() / "InputSheet.xlsx");
                         WriteFile(f, whole.substr(0, whole.size() / 2));
                     },
                     "is damaged"},
        BadInputCase{"TextUnderXlsxName", "units.xlsx",
                     [](const fs::path& f) { WriteFile(f, "Unit Tag,Air Flow\nFCU-01,400\n"); },
                     "is no .xlsx workbook"},
        BadInputCase{"XlsUnderXlsxName", "old.xlsx",
                     [](const fs::path& f) { fs::copy_file(FixtureFolder() / "InputSheet.xls", f); },
                     "an .xls workbook saved under an .xlsx name"},
        BadInputCase{"XlsxUnderXlsName", "new.xls",
                     [](const fs::path& f) { fs::copy_file(FixtureFolder() / "InputSheet.xlsx", f); },
                     "an .xlsx workbook saved under an .xls name"},
        BadInputCase{"TextUnderXlsName", "units.xls",
                     [](const fs::path& f) { WriteFile(f, "<html></html>"); }, "is no .xls workbook"},
        BadInputCase{"DamagedXls", "damaged.xls",
                     [](const fs::path& f) {
                         const std::string whole = ReadFile(FixtureFolder() / "InputSheet.xls");
                         // The beginning stays intact, so the expected reason is damage, unlike
                         // the HTML text above, which is no .xls workbook at all.
                         WriteFile(f, whole.substr(0, 1024));
                     },
                     "is damaged"},
        BadInputCase{"Encrypted", "secret.xlsx",
                     [](const fs::path& f) {
                         // An encrypted workbook: a compound document with an "EncryptionInfo" stream.
                         std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
                         bytes += std::string(1000, '\0');
                         // Names in a compound document are stored as UTF-16 with the low byte
                         // first, so each of these letters is followed by a zero byte.
                         for (const char c : std::string("EncryptionInfo")) {
                             bytes += c;
                             bytes += '\0';
                         }
                         WriteFile(f, bytes + std::string(3000, '\0'));
                     },
                     "protected with a password"},
        BadInputCase{"ZipWithoutWorkbook", "other.xlsx",
                     [](const fs::path& f) {
                         // The package itself is intact; it merely lacks a workbook part.
                         WriteZip(f, {{"readme.txt", "not a workbook"}});
                     },
                     "holds no workbook part"},
        BadInputCase{"BrokenXml", "broken.xlsx",
                     [](const fs::path& f) {
                         // The XML breaks off inside a tag, so the part is found but cannot be
                         // parsed.
                         WriteZip(f, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\""}});
                     },
                     "no readable XML"},
        BadInputCase{"SheetPartMissing", "nosheet.xlsx",
                     [](const fs::path& f) {
                         // The relationship points to a sheet that is not packed. The message must
                         // give the resolved path, with the xl/ prefix that kRels leaves out.
                         WriteZip(f, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRels}});
                     },
                     "\"xl/worksheets/sheet1.xml\" is missing"},
        BadInputCase{"TextIndexPastTheTexts", "strings.xlsx",
                     [](const fs::path& f) {
                         // With t="s" the value is an index into the shared texts. The package
                         // holds no such part, so index 5 refers to nothing.
                         WriteZip(f, {{"xl/workbook.xml", kWorkbook},
                                      {"xl/_rels/workbook.xml.rels", kRels},
                                      {"xl/worksheets/sheet1.xml",
                                       SheetXml(R"(<row r="7"><c r="D7" t="s"><v>5</v></c></row>)")}});
                     },
                     "refers to a text it does not hold"},
        BadInputCase{"CellOutsideTheSheet", "rows.xlsx",
                     [](const fs::path& f) {
                         // An .xlsx sheet ends at row 1048576. The cell has no reference of its
                         // own, so its row number comes from the row element alone.
                         WriteZip(f, {{"xl/workbook.xml", kWorkbook},
                                      {"xl/_rels/workbook.xml.rels", kRels},
                                      {"xl/worksheets/sheet1.xml",
                                       SheetXml(R"(<row r="2000000"><c><v>1</v></c></row>)")}});
                     },
                     "has a row 2000000"},
        BadInputCase{"FarLargerThanAnyInputSheet", "huge.xlsx",
                     [](const fs::path& f) {
                         // Packs into a few tens of kilobytes, unpacks to 33 MB.
                         const std::string rows((33u << 20), ' ');
                         WriteZip(f, {{"xl/workbook.xml", kWorkbook},
                                      {"xl/_rels/workbook.xml.rels", kRels},
                                      {"xl/worksheets/sheet1.xml", SheetXml(rows)}});
                     },
                     "too large to read"},
        BadInputCase{"OtherExtension", "units.csv", [](const fs::path& f) { WriteFile(f, "a,b"); },
                     "only .xlsx and .xls"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::workbook
