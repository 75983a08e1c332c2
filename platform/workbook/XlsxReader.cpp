/*
 * Turns an .xlsx package into a workbook in memory. Relationships lead to the workbook part, whose
 * sheets are unpacked and counted against a budget before one of them is parsed. Shared texts and
 * styles come next because cells refer to both by index, and then each sheet gets its columns,
 * cells, merged areas, page setup and pictures. Formulas saved without a result are computed once
 * all sheets are there, since they may refer to cells of other sheets. A damaged cell or sheet
 * raises a WorkbookError, while a picture that cannot be followed to its image is left out.
 */
#include "platform/workbook/WorkbookReader.h"

#include "platform/runtime/Dates.h"
#include "platform/workbook/Formula.h"
#include "platform/workbook/Geometry.h"
#include "platform/workbook/ImageInfo.h"
#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/XlsxStyles.h"
#include "platform/workbook/XmlParts.h"
#include "platform/workbook/zip/ZipPackage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace selvane::workbook {

namespace fs = std::filesystem;
using xml::Attribute;
using xml::Child;
using xml::LocalName;

namespace {

// Drawings measure in EMU, 914400 to the inch; with 72 points to the inch that is 12700 per point.
constexpr double kEmuPerPoint = 12700;

// Good for one Read: the workbook is a member that the other methods fill and that Read moves out
// at its end.
class XlsxReader {
public:
    explicit XlsxReader(const fs::path& file)
        : file_(file.string()), package_(file, false), budget_(Describe()) {}

    Workbook Read() {
        workbook_.SetOrigin(file_);
        const std::string workbookPart = OfficeDocumentPart();
        std::string data = package_.Read(workbookPart);
        pugi::xml_document document;
        xml::Parse(document, data, file_, workbookPart, budget_);
        const pugi::xml_node root = Child(document, "workbook");
        workbook_.SetDateSystem(Child(root, "workbookPr").attribute("date1904").as_bool()
                                    ? DateSystem::From1904
                                    : DateSystem::From1900);

        const std::string folder = xml::FolderOf(workbookPart);
        const std::string relsPart = xml::RelationshipsPartOf(workbookPart);
        const auto rels = package_.Has(relsPart)
                              ? xml::Relationships(package_.Read(relsPart), folder, file_, relsPart, budget_)
                              : std::map<std::string, std::string>{};
        std::vector<SheetPart> sheets = CountedSheetParts(Child(root, "sheets"), rels);
        // Texts and styles both have to be in place before the loop over the sheets: CellValueOf
        // indexes the shared texts, and ReadCells asks the styles for the format of each cell.
        sharedStrings_ =
            ReadSharedStrings(PartOfType(relsPart, "sharedStrings", folder + "sharedStrings.xml"));
        styles_.emplace(package_, PartOfType(relsPart, "styles", folder + "styles.xml"),
                        PartOfType(relsPart, "theme", folder + "theme/theme1.xml"), file_, budget_);

        for (SheetPart& sheet : sheets) {
            ReadSheet(workbook_.AddSheet(sheet.name), sheet.part, sheet.data);
            // A fresh string is moved in, as clear() would usually keep the buffer; the sheets'
            // bytes are thus let go one by one and not held until the last sheet is read.
            sheet.data = std::string(); // what the sheet was read from
        }
        if (workbook_.SheetCount() == 0) {
            throw WorkbookError(Describe() + " holds no sheet.");
        }
        // The formulas a program saved without their results (one that computes none), as far as they are
        // computed here.
        std::uint64_t cellsWalked = 0;
        for (std::size_t i = 0; i < workbook_.SheetCount(); ++i) {
            workbook_.SheetAt(i).ComputeMissingResults(cellsWalked);
        }
        const std::size_t active =
            Child(Child(root, "bookViews"), "workbookView").attribute("activeTab").as_uint(0);
        // `activeTab` counts from 0; in a workbook of 3 sheets a value of 3 or more falls back to
        // the first sheet.
        workbook_.Activate(active < workbook_.SheetCount() ? active : 0);
        // Comes after the sheets exist, since a print area is stored on the sheet that its name
        // points to by position.
        ReadPrintAreas(Child(root, "definedNames"));
        return std::move(workbook_);
    }

private:
    // A sheet as the workbook part lists it, with the bytes of its part.
    struct SheetPart {
        std::string name;
        std::string part;
        std::string data;
    };

    std::string Describe() const { return "The workbook \"" + file_ + "\""; }

    // The sheets' parts, unpacked, their cells (<c> elements) and records taken from the budget before any of
    // them is parsed: a workbook of too many cells over all its sheets is refused at the cost of unpacking
    // and counting them, without building one of its sheets.
    std::vector<SheetPart> CountedSheetParts(pugi::xml_node sheets,
                                             const std::map<std::string, std::string>& rels) {
        std::vector<SheetPart> parts;
        for (pugi::xml_node sheet = sheets.first_child(); sheet; sheet = sheet.next_sibling()) {
            if (LocalName(sheet.name()) != "sheet") {
                continue;
            }
            const auto target = rels.find(Attribute(sheet, "id").value());
            if (target == rels.end()) {
                throw WorkbookError(Describe() + " is damaged: the sheet \"" +
                                    sheet.attribute("name").value() + "\" has no part.");
            }
            // The sheet is counted before its part is unpacked, its cells and nodes after, as they
            // are known only from the text. The reference `counted` is good until the next
            // emplace_back, so it is used within this turn of the loop alone.
            budget_.TakeSheet();
            SheetPart& counted = parts.emplace_back(
                SheetPart{sheet.attribute("name").value(), target->second, package_.Read(target->second)});
            const xml::NodeCounts counts = xml::CountNodes(counted.data, "c");
            budget_.TakeCells(counts.named);
            budget_.TakeRecords(counts.nodes);
        }
        return parts;
    }

    // The workbook part named by the package relationships (normally "xl/workbook.xml").
    std::string OfficeDocumentPart() {
        if (package_.Has("_rels/.rels")) {
            std::string data = package_.Read("_rels/.rels");
            pugi::xml_document document;
            xml::Parse(document, data, file_, "_rels/.rels", budget_);
            for (pugi::xml_node rel = Child(document, "Relationships").first_child(); rel;
                 rel = rel.next_sibling()) {
                const std::string_view type = rel.attribute("Type").value();
                if (type.ends_with("/officeDocument")) {
                    return xml::ResolvePart("", rel.attribute("Target").value());
                }
            }
        }
        if (!package_.Has("xl/workbook.xml")) {
            throw WorkbookError(Describe() +
                                " is damaged or is no .xlsx workbook: it holds no workbook part.");
        }
        return "xl/workbook.xml";
    }

    // The part of a relationship type of the workbook part, or the usual name when none is listed.
    std::string PartOfType(const std::string& relsPart, std::string_view type, std::string fallback) {
        if (!package_.Has(relsPart)) {
            return fallback;
        }
        std::string data = package_.Read(relsPart);
        pugi::xml_document document;
        xml::Parse(document, data, file_, relsPart, budget_);
        for (pugi::xml_node rel = Child(document, "Relationships").first_child(); rel;
             rel = rel.next_sibling()) {
            const std::string_view relType = rel.attribute("Type").value();
            // The slash makes the whole last segment count, so asking for "styles" matches a type
            // ending in "/styles" but not a longer word with the same ending.
            if (relType.ends_with("/" + std::string(type))) {
                // Targets are relative to the folder of the owning part:
                // "xl/_rels/workbook.xml.rels" is cut at "_rels/" to "xl/", so that the target
                // "styles.xml" means "xl/styles.xml".
                return xml::ResolvePart(xml::FolderOf(relsPart.substr(0, relsPart.find("_rels/"))),
                                        rel.attribute("Target").value());
            }
        }
        return fallback;
    }

    // The text of a string item: its <t>, or the <t> of each of its runs (phonetic runs left out).
    static std::string StringItemText(pugi::xml_node item) {
        if (const pugi::xml_node text = Child(item, "t")) {
            return text.text().get();
        }
        std::string joined;
        for (pugi::xml_node run = item.first_child(); run; run = run.next_sibling()) {
            // The name must be exactly "r", as phonetic runs are named "rPh". Runs of "12" and "
            // kN" join to "12 kN".
            if (LocalName(run.name()) == "r") {
                joined += Child(run, "t").text().get();
            }
        }
        return joined;
    }

    // An item's position is the index that cells use, so an item without text is added as well. A
    // package without the part gives an empty list, and a cell that refers to a shared text then
    // fails in CellValueOf.
    std::vector<std::string> ReadSharedStrings(const std::string& part) {
        std::vector<std::string> strings;
        if (!package_.Has(part)) {
            return strings;
        }
        std::string data = package_.Read(part);
        pugi::xml_document document;
        xml::Parse(document, data, file_, part, budget_);
        for (pugi::xml_node item = Child(document, "sst").first_child(); item; item = item.next_sibling()) {
            if (LocalName(item.name()) == "si") {
                budget_.TakeSharedText();
                // Unescaped once here and not again where a cell picks it up: "_x005F_x000A_"
                // stands for the literal "_x000A_", which a second turn would make a line feed.
                strings.push_back(UnescapeControls(StringItemText(item)));
            }
        }
        return strings;
    }

    // The file writes control characters as "_xHHHH_".
    static std::string UnescapeControls(std::string text) {
        std::size_t at = 0;
        while ((at = text.find("_x", at)) != std::string::npos) {
            if (at + 7 <= text.size() && text[at + 6] == '_') {
                unsigned code = 0;
                const auto [end, error] =
                    std::from_chars(text.data() + at + 2, text.data() + at + 6, code, 16);
                // All four digits must be hexadecimal, which shows in the parse ending right at
                // the underscore. Codes from 0x80 up stay escaped, because one char is put in and
                // UTF-8 needs at least two bytes for them.
                if (error == std::errc() && end == text.data() + at + 6 && code < 0x80) {
                    text.replace(at, 7, 1, static_cast<char>(code));
                    // Steps past the character put in, so that an underscore just decoded cannot
                    // begin another escape.
                    ++at;
                    continue;
                }
            }
            at += 2;
        }
        return text;
    }

    // A cell never holds an empty text: it is empty (a formula without a known value is saved with "").
    static Value TextValue(std::string text) { return text.empty() ? Value() : Value::Text(std::move(text)); }

    // A value of the form "2025-03-12T08:30:00" as its day number.
    static Value IsoDate(std::string_view text) {
        // Year, month and day, then hour, minute and second, each after its separator; the second may
        // have a fraction, written with the point.
        constexpr std::string_view kSeparators = "--T::";
        // Year, month, day, hour and minute; those not read stay 0, so a date without a time means
        // midnight.
        std::array<int, 5> whole{};
        double second = 0;
        const char* at = text.data();
        const char* const end = text.data() + text.size();
        std::size_t read = 0;
        // `read` counts the pieces taken. "2025-03-12" stops at the missing 'T' with 3, a full
        // date and time ends with 6, and what follows the seconds is not looked at.
        for (; read <= whole.size(); ++read) {
            if (read > 0) {
                if (at == end || *at != kSeparators[read - 1]) {
                    break;
                }
                ++at;
            }
            const std::from_chars_result taken = read < whole.size() ? std::from_chars(at, end, whole[read])
                                                                     : std::from_chars(at, end, second);
            if (taken.ec != std::errc()) {
                break;
            }
            at = taken.ptr;
        }
        // Fewer than three pieces, as in "2025-03", make no date, and the text is kept as it is.
        if (read < 3) {
            return Value::Text(std::string(text));
        }
        // For a time of 08:30:00 the fraction of the day is (8 * 3600 + 30 * 60) / 86400, which is
        // 30600 / 86400 or about 0.354.
        const auto [year, month, day, hour, minute] = whole;
        // In doubles: a file may give any hour that an int holds.
        return Value::Number(rt::DateSerial(year, month, day) +
                             (hour * 3600.0 + minute * 60.0 + second) / 86400.0);
    }

    // Reads a sheet from the bytes of its part, counted before (CountedSheetParts).
    void ReadSheet(Sheet& sheet, const std::string& part, std::string& data) {
        // Parsed without the budget, since CountedSheetParts already took these nodes from it;
        // taking them again would count the sheet twice.
        pugi::xml_document document;
        xml::ParseCounted(document, data, file_, part);
        const pugi::xml_node root = Child(document, "worksheet");

        sheet.SetShowGridlines(
            xml::Flag(Child(Child(root, "sheetViews"), "sheetView"), "showGridLines", true));
        ReadColumns(sheet, Child(root, "cols"));
        ReadCells(sheet, Child(root, "sheetData"), part);
        ReadMerges(sheet, Child(root, "mergeCells"));
        if (const pugi::xml_node filter = Child(root, "autoFilter")) {
            try {
                sheet.SetFilterRange(ParseRange(filter.attribute("ref").value()));
            } catch (const WorkbookError&) {
                // a filter without a range of cells filters nothing that is read here
            }
        }
        ReadPage(sheet, root);
        const pugi::xml_node protection = Child(root, "sheetProtection");
        // A protection element whose `sheet` flag is not set leaves the sheet unprotected, and its
        // password and other flags are ignored.
        if (protection && xml::Flag(protection, "sheet", false)) {
            SheetProtection read;
            read.enabled = true;
            read.passwordHash = static_cast<std::uint16_t>(
                std::strtoul(protection.attribute("password").value(), nullptr, 16));
            read.objects = xml::Flag(protection, "objects", false);
            read.scenarios = xml::Flag(protection, "scenarios", false);
            sheet.SetProtection(read);
        }
        if (const pugi::xml_node drawing = Child(root, "drawing")) {
            ReadDrawing(sheet, part, Attribute(drawing, "id").value());
        }
    }

    // The column entries in column order, each taken from the column after the one before it: entries
    // that overlap (which no spreadsheet program writes) cost no more than those that do not.
    void ReadColumns(Sheet& sheet, pugi::xml_node cols) {
        // The first column not yet covered. After an entry for 1 to 5, one for 3 to 8 sets only 6
        // to 8, and one for 2 to 4 gets a first of 6 behind its last of 4 and is skipped.
        std::uint32_t next = 1;
        for (pugi::xml_node col = cols.first_child(); col && next <= kMaxColumns; col = col.next_sibling()) {
            const std::uint32_t first = std::max(col.attribute("min").as_uint(1), next);
            // Without `max` the entry covers its first column alone; the upper bound keeps a large
            // `max` from reaching beyond the last column.
            const std::uint32_t last = std::min(col.attribute("max").as_uint(first), kMaxColumns);
            if (first > last) {
                continue;
            }
            next = last + 1;
            const bool hidden = xml::Flag(col, "hidden", false);
            const bool customWidth = xml::Flag(col, "customWidth", false);
            const std::size_t style = col.attribute("style").as_uint(0);
            if (hidden || customWidth) {
                sheet.SetColumnWidth(ColumnSpan{first, last},
                                     hidden ? 0 : ColumnWidthFromFile(xml::Number(col.attribute("width"))));
            }
            if (style != 0) {
                sheet.SetColumnFormat(ColumnSpan{first, last}, styles_->Format(style));
            }
        }
    }

    // The merged areas as the file gives them, their cells those the file holds. Every cell of an area
    // counts against the workbook's cells all the same, as a writer may make them. An area overlapping one
    // read before (which no spreadsheet program writes) is left out: the first one holds.
    void ReadMerges(Sheet& sheet, pugi::xml_node mergeCells) {
        for (pugi::xml_node merge = mergeCells.first_child(); merge; merge = merge.next_sibling()) {
            // A malformed range throws here and ends the reading, unlike the filter's range, whose
            // error is caught.
            const CellRange area = ParseRange(merge.attribute("ref").value());
            if (!sheet.MergedAreasMeeting(area).empty()) {
                continue;
            }
            // Widened before multiplying: a full sheet of 1048576 rows by 16384 columns is
            // 17179869184 cells, more than 32 bits hold.
            budget_.TakeCells(static_cast<std::uint64_t>(area.Rows()) * area.Columns());
            sheet.AddMergedArea(area);
        }
    }

    void ReadCells(Sheet& sheet, pugi::xml_node sheetData, const std::string& part) {
        // Shared formulas are numbered per sheet, so the map starts empty with each one.
        std::map<std::string, SharedFormula> shared;
        std::uint32_t rowNumber = 0;
        for (pugi::xml_node row = sheetData.first_child(); row; row = row.next_sibling()) {
            if (LocalName(row.name()) != "row") {
                continue;
            }
            // A row without `r` follows the one before it; at the start of the sheet that is row
            // 1.
            rowNumber = row.attribute("r").as_uint(rowNumber + 1);
            if (rowNumber < 1 || rowNumber > kMaxRows) {
                throw WorkbookError(Describe() + " is damaged: the sheet \"" + sheet.Name() +
                                    "\" has a row " + std::to_string(rowNumber) + ".");
            }
            // Hidden is tested first and kept as height 0, whatever height the row states. A
            // custom height is held between 0 and 409, so 500 becomes 409.
            if (xml::Flag(row, "hidden", false)) {
                sheet.SetRowHeight(rowNumber, 0);
            } else if (xml::Flag(row, "customHeight", false) && row.attribute("ht")) {
                sheet.SetRowHeight(rowNumber, std::clamp(xml::Number(row.attribute("ht")), 0.0, 409.0));
            }
            std::uint32_t column = 0;
            for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
                if (LocalName(c.name()) != "c") {
                    continue;
                }
                // A cell without `r` stands to the right of the one before it: after C5 comes D5.
                CellAddress address{rowNumber, column + 1};
                if (const pugi::xml_attribute reference = c.attribute("r")) {
                    address = ParseAddress(reference.value());
                    if (address.row != rowNumber) {
                        throw WorkbookError(Describe() + " is damaged: the cell " + reference.value() +
                                            " stands in row " + std::to_string(rowNumber) + " of sheet \"" +
                                            sheet.Name() + "\".");
                    }
                }
                column = address.column;
                Cell& cell = sheet.At(address);
                cell.format = styles_->Format(c.attribute("s").as_uint(0));
                // The saved value is read for formula cells too; it is their last result unless
                // HoldsResult finds that none was saved.
                cell.value = CellValueOf(c, sheet, address, part);
                budget_.TakeText(cell.value.Text().size());
                if (const pugi::xml_node formula = Child(c, "f")) {
                    cell.formula = FormulaOf(formula, address, shared);
                    budget_.TakeFormula(cell.formula.size());
                    // Asked of the XML and not of `cell.value`, because TextValue turns an empty
                    // text result into an empty value, which would look the same as no result.
                    if (cell.IsFormula() && !HoldsResult(c)) {
                        // Drops whatever an empty `v` was read as. The cell stays empty and marked
                        // until Read calls ComputeMissingResults on its sheet.
                        cell.value = Value();
                        cell.resultMissing = true;
                    }
                }
            }
        }
    }

    // The text of a shared formula with the cell that carried it, from which the distance to the
    // other cells is measured.
    struct SharedFormula {
        CellAddress origin;
        std::string text;
    };

    // A cell's formula as the file holds it (its own, or the shared one it names moved to the cell), so that
    // what is said of it quotes what the engineer wrote ("Data!A2"); the computation reads it in the form
    // NormaliseFormula gives. A formula of blanks alone is refused as that refuses it.
    static std::string FormulaOf(pugi::xml_node formula, CellAddress address,
                                 std::map<std::string, SharedFormula>& shared) {
        const std::string text = formula.text().get();
        // For types other than "shared" the cell's own text alone counts, and an element without
        // text gives no formula.
        if (std::string_view(formula.attribute("t").value()) != "shared") {
            return text.empty() ? std::string() : Written(text);
        }
        const std::string index = formula.attribute("si").value();
        // A shared formula with text is the master for its index, and the cells after it give only
        // the index. A later text under the same index replaces the earlier one.
        if (!text.empty()) {
            shared[index] = SharedFormula{address, text};
            return Written(text);
        }
        const auto master = shared.find(index);
        // The master has to come earlier in the sheet's data; otherwise the cell's formula text
        // stays empty.
        if (master == shared.end()) {
            return std::string();
        }
        // The distances are signed, as a cell may stand above or left of the origin: from B2 to B5
        // they are 3 rows and 0 columns, from B2 to A2 they are 0 and -1. Without the casts an
        // unsigned difference would wrap around.
        return Written(ShiftFormula(
            master->second.text, static_cast<int>(address.row) - static_cast<int>(master->second.origin.row),
            static_cast<int>(address.column) - static_cast<int>(master->second.origin.column)));
    }

    static std::string Written(std::string text) {
        NormaliseFormula(text); // throws for a formula of blanks alone
        return text;
    }

    // Whether a formula cell holds the result its formula last gave: a value, or an empty text as a text
    // result. A cell without one, or with an empty value of any other kind, was saved by a program that
    // computed nothing.
    static bool HoldsResult(pugi::xml_node c) {
        const pugi::xml_node v = Child(c, "v");
        const std::string_view type = c.attribute("t").value();
        return v && (*v.text().get() != '\0' || type == "str");
    }

    Value CellValueOf(pugi::xml_node c, const Sheet& sheet, CellAddress address,
                      const std::string& part) const {
        const std::string_view type = c.attribute("t").value();
        const pugi::xml_node v = Child(c, "v");
        // Comes before the test for `v`, since an inline text stands under `is` and normally has
        // no `v` at all.
        if (type == "inlineStr") {
            return TextValue(UnescapeControls(StringItemText(Child(c, "is"))));
        }
        if (!v) {
            return Value();
        }
        const char* text = v.text().get();
        if (type == "s") {
            const std::size_t index = v.text().as_uint();
            // The index counts from 0: with 10 shared texts, 9 is the last that can be referred
            // to.
            if (index >= sharedStrings_.size()) {
                throw WorkbookError(Describe() + " is damaged: the cell " + FormatAddress(address) +
                                    " of sheet \"" + sheet.Name() + "\" (part " + part +
                                    ") refers to a text it does not hold.");
            }
            return TextValue(sharedStrings_[index]);
        }
        if (type == "str") {
            return TextValue(UnescapeControls(text));
        }
        if (type == "b") {
            return Value::Boolean(std::string_view(text) == "1" || std::string_view(text) == "true");
        }
        if (type == "e") {
            return Value::Error(text);
        }
        if (type == "d") {
            return IsoDate(text);
        }
        return Value::Number(xml::Number(text));
    }

    void ReadPage(Sheet& sheet, pugi::xml_node root) {
        PageSetup& page = sheet.Page();
        if (const pugi::xml_node margins = Child(root, "pageMargins")) {
            // The present value is passed as the fallback, so a margin that the file leaves out
            // keeps what PageSetup starts with.
            page.leftMargin = xml::Number(margins.attribute("left"), page.leftMargin);
            page.rightMargin = xml::Number(margins.attribute("right"), page.rightMargin);
            page.topMargin = xml::Number(margins.attribute("top"), page.topMargin);
            page.bottomMargin = xml::Number(margins.attribute("bottom"), page.bottomMargin);
            page.headerMargin = xml::Number(margins.attribute("header"), page.headerMargin);
            page.footerMargin = xml::Number(margins.attribute("footer"), page.footerMargin);
        }
        // Without the element the page keeps what PageSetup starts with; with it, attributes left
        // out get the values given here, such as a scale of 100.
        if (const pugi::xml_node setup = Child(root, "pageSetup")) {
            page.landscape = std::string_view(setup.attribute("orientation").value()) == "landscape";
            page.paperSize = setup.attribute("paperSize").as_int(0);
            page.scale = setup.attribute("scale").as_int(100);
            page.fitToPagesWide = setup.attribute("fitToWidth").as_int(1);
            page.fitToPagesTall = setup.attribute("fitToHeight").as_int(1);
        }
        // Whether fitting is in force stands under `sheetPr` and not in `pageSetup`, so it is read
        // even when the latter is absent.
        page.fitToPages = xml::Flag(Child(Child(root, "sheetPr"), "pageSetUpPr"), "fitToPage", false);
        page.printGridlines = xml::Flag(Child(root, "printOptions"), "gridLines", false);
        const pugi::xml_node headerFooter = Child(root, "headerFooter");
        page.header = Child(headerFooter, "oddHeader").text().get();
        page.footer = Child(headerFooter, "oddFooter").text().get();
    }

    void ReadPrintAreas(pugi::xml_node definedNames) {
        for (pugi::xml_node name = definedNames.first_child(); name; name = name.next_sibling()) {
            if (std::string_view(name.attribute("name").value()) != "_xlnm.Print_Area" ||
                !name.attribute("localSheetId")) {
                continue;
            }
            // The position in the workbook's sheet list, counted from 0, which is the order in
            // which Read added the sheets.
            const std::size_t index = name.attribute("localSheetId").as_uint();
            std::string area = name.text().get();
            // "Data!$A$1:$F$40" becomes "$A$1:$F$40". Without a '!' rfind gives npos, and npos + 1
            // wraps to 0, which keeps the whole text.
            area = area.substr(area.rfind('!') + 1);
            area = area.substr(0, area.find(','));
            if (index < workbook_.SheetCount()) {
                try {
                    workbook_.SheetAt(index).Page().printArea = ParseRange(area);
                } catch (const WorkbookError&) {
                    // a print area of whole rows or columns is left to the printer
                }
            }
        }
    }

    // Goes from the sheet's relationships to the drawing part and from the drawing's own
    // relationships to the images. A missing link on the way returns without an error, so the
    // sheet keeps its cells and only lacks the pictures.
    void ReadDrawing(Sheet& sheet, const std::string& sheetPart, const std::string& id) {
        const std::string sheetRels = xml::RelationshipsPartOf(sheetPart);
        if (!package_.Has(sheetRels)) {
            return;
        }
        const auto rels =
            xml::Relationships(package_.Read(sheetRels), xml::FolderOf(sheetPart), file_, sheetRels, budget_);
        const auto drawingPart = rels.find(id);
        if (drawingPart == rels.end() || !package_.Has(drawingPart->second)) {
            return;
        }
        const std::string drawingRels = xml::RelationshipsPartOf(drawingPart->second);
        // Relationship ids hold only within the part that owns them, so an image id is looked up
        // among the drawing's relationships and not the sheet's.
        const auto media = package_.Has(drawingRels) ? xml::Relationships(package_.Read(drawingRels),
                                                                          xml::FolderOf(drawingPart->second),
                                                                          file_, drawingRels, budget_)
                                                     : std::map<std::string, std::string>{};
        std::string data = package_.Read(drawingPart->second);
        pugi::xml_document document;
        xml::Parse(document, data, file_, drawingPart->second, budget_);
        for (pugi::xml_node anchor = Child(document, "wsDr").first_child(); anchor;
             anchor = anchor.next_sibling()) {
            ReadPicture(sheet, anchor, media);
        }
    }

    void ReadPicture(Sheet& sheet, pugi::xml_node anchor, const std::map<std::string, std::string>& media) {
        const pugi::xml_node pic = Child(anchor, "pic");
        if (!pic) {
            return; // shapes, charts and groups are not pictures of ours
        }
        const auto image = media.find(Attribute(Child(Child(pic, "blipFill"), "blip"), "embed").value());
        if (image == media.end() || !package_.Has(image->second)) {
            return;
        }
        Picture picture;
        picture.data.clear();
        const std::string bytes = package_.Read(image->second);
        picture.data.assign(bytes.begin(), bytes.end());
        const pugi::xml_node properties = Child(Child(pic, "nvPicPr"), "cNvPr");
        picture.fileName = properties.attribute("descr").value();
        if (picture.fileName.empty()) {
            picture.fileName = properties.attribute("name").value();
        }
        const pugi::xml_node from = Child(anchor, "from");
        const pugi::xml_node transform = Child(Child(pic, "spPr"), "xfrm");
        // An anchor tied to a cell has a `from`; an absolute one has a `pos` and leaves
        // `picture.anchor` at its starting value.
        if (from) {
            // The drawing counts rows and columns from 0 and addresses count from 1: row 4 and
            // column 1 are the cell B5.
            picture.anchor =
                MakeAddress(Child(from, "row").text().as_uint() + 1, Child(from, "col").text().as_uint() + 1);
            picture.offsetX = xml::Number(Child(from, "colOff").text()) / kEmuPerPoint;
            picture.offsetY = xml::Number(Child(from, "rowOff").text()) / kEmuPerPoint;
        } else {
            const pugi::xml_node position = Child(anchor, "pos");
            picture.offsetX = xml::Number(position.attribute("x")) / kEmuPerPoint;
            picture.offsetY = xml::Number(position.attribute("y")) / kEmuPerPoint;
        }
        // The picture's own size is preferred and the anchor's `ext` is the second choice; the
        // `to` cell of a two-cell anchor is not used. An extent of 1270000 gives 100 points.
        pugi::xml_node extent = Child(transform, "ext");
        if (!extent) {
            extent = Child(anchor, "ext");
        }
        picture.width = xml::Number(extent.attribute("cx")) / kEmuPerPoint;
        picture.height = xml::Number(extent.attribute("cy")) / kEmuPerPoint;
        // A picture that ReadImageInfo does not recognise, or that has no positive size, is
        // dropped alone while the reading goes on.
        if (!ReadImageInfo(picture.data) || picture.width <= 0 || picture.height <= 0) {
            return; // a picture of a type a workbook of ours cannot hold again
        }
        sheet.AddPicture(std::move(picture));
    }

    // Stands first because members are initialised in this order and the constructor's Describe()
    // reads it to name the workbook to the budget.
    std::string file_;
    ZipPackage package_;
    Workbook workbook_;
    ReadBudget budget_;
    std::vector<std::string> sharedStrings_;
    // Empty until Read knows the names of the parts. ReadColumns and ReadCells dereference it
    // unchecked, so it has to be set before the first ReadSheet.
    std::optional<XlsxStyles> styles_;
};

} // namespace

Workbook ReadXlsx(const fs::path& file) {
    return XlsxReader(file).Read();
}

} // namespace selvane::workbook
