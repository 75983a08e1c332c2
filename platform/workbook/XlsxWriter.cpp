/*
 * Saves a workbook as an .xlsx file through libxlsxwriter and then patches what that library
 * cannot express. Both public functions hand WriteWorkbook a temporary path. There an XlsxSession
 * adds the sheets with their contents, and closing it produces the file. FinishPackage then
 * reopens that file as a zip package for margins of 0 and the 1904 date system, so it has to run
 * after the close. Errors the library reports through the checks here become WorkbookError with
 * the sheet and item named.
 */
#include "platform/workbook/XlsxWriter.h"

#include "platform/runtime/PointDecimal.h"
#include "platform/workbook/DateFormat.h"
#include "platform/workbook/Geometry.h"
#include "platform/workbook/ImageInfo.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookFiles.h"
#include "platform/workbook/zip/ZipPackage.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace selvane::workbook {

namespace fs = std::filesystem;

namespace {

// The writer library reads a colour of 0 as "no colour"; black has a value of its own there.
lxw_color_t ColorValue(const Color& color) {
    return color.ToRgb() == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : color.ToRgb();
}

// The writer library's reason for an error, without its closing full stop.
std::string Reason(lxw_error error) {
    // The full stop goes because callers place the text inside a sentence of their own, in
    // brackets or before a closing stop.
    std::string reason = lxw_strerror(error);
    if (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    return reason;
}

// Why closing (and so writing) the file failed, in words: the system's reason for a failed file or zip
// operation (a full disk: "No space left on device"), which the library's own text ("Zip generic error
// ZIP_ERRNO ...") does not give; else the library's reason.
std::string CloseReason(lxw_error error, int systemError) {
    // The cases listed are failures of file or zip work, where errno can tell more. If errno is 0
    // they leave the switch and use the library's text like the others.
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (systemError != 0) {
            return std::strerror(systemError);
        }
        break;
    default:
        break;
    }
    return Reason(error);
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// One libxlsxwriter workbook being written; closes (and so writes) the file once.
class XlsxSession {
public:
    explicit XlsxSession(const fs::path& file) : file_(file) {
        // libxlsxwriter only sets up the workbook in memory here; the .xlsx file is put together
        // in workbook_close.
        book_ = workbook_new(file.c_str());
        if (book_ == nullptr) {
            throw WorkbookError("The workbook " + Quoted(file) + " cannot be started.");
        }
    }
    ~XlsxSession() {
        // This runs when an exception ends the session before Close, because workbook_close is
        // also what frees the library's memory. Its result is dropped, since a destructor must not
        // throw. After Close the pointer is null and nothing happens here.
        if (book_ != nullptr) {
            workbook_close(book_);
        }
    }
    // Two copies would hold the same book and close it twice.
    XlsxSession(const XlsxSession&) = delete;
    XlsxSession& operator=(const XlsxSession&) = delete;

    void Write(const Workbook& workbook) {
        std::vector<lxw_worksheet*> sheets;
        for (std::size_t i = 0; i < workbook.SheetCount(); ++i) {
            const Sheet& sheet = workbook.SheetAt(i);
            // The order of these calls fixes the part names: the first sheet becomes sheet1.xml,
            // which ZeroMargins counts on when it looks a sheet up by number.
            lxw_worksheet* target = workbook_add_worksheet(book_, sheet.Name().c_str());
            if (target == nullptr) {
                throw WorkbookError("The workbook " + Quoted(file_) + " could not be written: the sheet \"" +
                                    sheet.Name() + "\" is refused.");
            }
            WriteSheet(sheet, target);
            sheets.push_back(target);
        }
        // ActiveIndex counts from 0 in the order the sheets were added, so it must be below their
        // number; a workbook without sheets has none to activate.
        if (!sheets.empty()) {
            worksheet_activate(sheets[workbook.ActiveIndex()]);
        }
    }

    void Close() {
        // errno is cleared first so that a value left by an earlier call is not taken for the
        // cause, and it is copied right after the close, before building the message can change
        // it.
        errno = 0;
        const lxw_error error = workbook_close(book_);
        const int systemError = errno;
        // The library frees the book even when closing fails. The pointer is therefore cleared
        // before the throw, or the destructor would close the freed book again.
        book_ = nullptr;
        if (error != LXW_NO_ERROR) {
            throw WorkbookError("The workbook " + Quoted(file_) +
                                " was not saved: " + CloseReason(error, systemError) + ".");
        }
    }

private:
    void Check(lxw_error error, const Sheet& sheet, std::string_view what) const {
        if (error != LXW_NO_ERROR) {
            throw WorkbookError("The workbook " + Quoted(file_) + " could not be written: the " +
                                std::string(what) + " of sheet \"" + sheet.Name() + "\" is refused (" +
                                Reason(error) + ").");
        }
    }

    // Gives the library's format for a cell format, creating it on first use and sharing it across
    // all sheets of the session. The pointers belong to the book and end with its close. Null
    // stands for the default format, which the library applies by itself.
    lxw_format* FormatFor(const CellFormat& wanted) {
        if (wanted == CellFormat{}) {
            return nullptr;
        }
        if (const auto it = formats_.find(wanted); it != formats_.end()) {
            return it->second;
        }
        lxw_format* format = workbook_add_format(book_);
        // From here on just the properties that differ from the defaults are set; the others keep
        // the library's own defaults.
        if (wanted.numberFormat != "General") {
            format_set_num_format(format, wanted.numberFormat.c_str());
        }
        const Font& font = wanted.font;
        if (font.name != Font{}.name) {
            format_set_font_name(format, font.name.c_str());
        }
        if (font.size != Font{}.size) {
            format_set_font_size(format, font.size);
        }
        if (font.bold) {
            format_set_bold(format);
        }
        if (font.italic) {
            format_set_italic(format);
        }
        if (font.underline) {
            format_set_underline(format, LXW_UNDERLINE_SINGLE);
        }
        if (!font.color.IsAutomatic()) {
            format_set_font_color(format, ColorValue(font.color));
        }
        if (!wanted.fill.IsAutomatic()) {
            // For a solid pattern with no foreground colour set, the library uses the background
            // colour as the fill.
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, ColorValue(wanted.fill));
        }
        SetBorder(format, wanted.borders.left, format_set_left, format_set_left_color);
        SetBorder(format, wanted.borders.top, format_set_top, format_set_top_color);
        SetBorder(format, wanted.borders.right, format_set_right, format_set_right_color);
        SetBorder(format, wanted.borders.bottom, format_set_bottom, format_set_bottom_color);
        const Alignment& alignment = wanted.alignment;
        if (alignment.horizontal != HorizontalAlignment::General) {
            format_set_align(format,
                             static_cast<std::uint8_t>(alignment.horizontal)); // same order as LXW_ALIGN_*
        }
        if (alignment.vertical != VerticalAlignment::Bottom) {
            // The table is indexed by the value of VerticalAlignment and must follow the order of
            // that enum; a new enumerator needs an entry here.
            static constexpr std::uint8_t kVertical[] = {
                LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                LXW_ALIGN_VERTICAL_JUSTIFY, LXW_ALIGN_VERTICAL_DISTRIBUTED};
            format_set_align(format, kVertical[static_cast<std::size_t>(alignment.vertical)]);
        }
        if (alignment.wrap) {
            format_set_text_wrap(format);
        }
        if (alignment.shrink) {
            format_set_shrink(format);
        }
        if (alignment.indent > 0) {
            format_set_indent(format, alignment.indent);
        }
        // The library creates formats as locked, so just the unlocked state has to be written.
        if (!wanted.locked) {
            format_set_unlocked(format);
        }
        formats_.emplace(wanted, format);
        return format;
    }

    static void SetBorder(lxw_format* format, const Border& border, void (*setStyle)(lxw_format*, uint8_t),
                          void (*setColor)(lxw_format*, lxw_color_t)) {
        // An edge without a style is left out together with its colour, as a colour alone draws
        // nothing.
        if (border.style == BorderStyle::None) {
            return;
        }
        setStyle(format, static_cast<std::uint8_t>(border.style)); // same order as LXW_BORDER_*
        if (!border.color.IsAutomatic()) {
            setColor(format, ColorValue(border.color));
        }
    }

    // The order matters for merges and cells: merging writes the area's first cell, so the real
    // contents have to come afterwards to replace it. Rows and columns count from 1 in Sheet and
    // from 0 in the library, hence the subtractions throughout.
    void WriteSheet(const Sheet& sheet, lxw_worksheet* target) {
        for (const auto& [first, run] : sheet.Columns().Runs()) {
            // A run covers neighbouring columns with the same settings: first 3 and last 5 go to
            // the library as 2 to 4, and an error names column C. A width of 0 is written as a
            // hidden column.
            const double width = run.info.width.value_or(kDefaultColumnWidth);
            lxw_row_col_options options{};
            options.hidden = width == 0 ? 1 : 0;
            Check(worksheet_set_column_opt(target, static_cast<lxw_col_t>(first - 1),
                                           static_cast<lxw_col_t>(run.last - 1), width,
                                           run.info.format ? FormatFor(*run.info.format) : nullptr, &options),
                  sheet, "column " + ColumnLetters(first));
        }
        for (const auto& [row, height] : sheet.RowHeights()) {
            Check(worksheet_set_row(target, row - 1, height, nullptr), sheet, "row " + std::to_string(row));
        }
        for (const CellRange& merged : sheet.Merges()) {
            // The empty text is a placeholder for the first cell; the format given here is applied
            // over the whole area, borders included.
            Check(worksheet_merge_range(target, merged.first.row - 1,
                                        static_cast<lxw_col_t>(merged.first.column - 1), merged.last.row - 1,
                                        static_cast<lxw_col_t>(merged.last.column - 1), "",
                                        FormatFor(sheet.FormatAt(merged.first))),
                  sheet, "merged area " + FormatRange(merged));
        }
        // The results are fetched once for the whole sheet, before the loop. Each formula cell
        // needs an entry in the map, as at() throws when one is missing.
        const std::map<CellAddress, Value> formulaValues = sheet.FormulaValues();
        for (const auto& [address, cell] : sheet.Cells()) {
            WriteCell(sheet, target, address, cell,
                      cell.IsFormula() ? formulaValues.at(address) : cell.value);
        }
        for (const Picture& picture : sheet.Pictures()) {
            WritePicture(sheet, target, picture);
        }
        WritePage(sheet, target);
        // Screen and print gridlines are separate bits of one option, so the two settings are
        // combined; with both off the value is 0, which hides them in both places.
        worksheet_gridlines(
            target, static_cast<std::uint8_t>((sheet.ShowGridlines() ? LXW_SHOW_SCREEN_GRIDLINES : 0) |
                                              (sheet.Page().printGridlines ? LXW_SHOW_PRINT_GRIDLINES : 0)));
        const SheetProtection& protection = sheet.Protection();
        if (protection.enabled) {
            // The writer library's flags allow changes: clear, they protect pictures and scenarios.
            lxw_protection options{};
            options.objects = protection.objects ? 0 : 1;
            options.scenarios = protection.scenarios ? 0 : 1;
            const std::string password = PasswordWithHash(protection.passwordHash);
            // A null password protects the sheet without asking for one when the protection is
            // lifted.
            worksheet_protect(target, password.empty() ? nullptr : password.c_str(), &options);
        }
    }

    // `value`: the cell's value, for a formula the one computed now.
    void WriteCell(const Sheet& sheet, lxw_worksheet* target, CellAddress address, const Cell& cell,
                   const Value& value) {
        const lxw_row_t row = address.row - 1;
        const auto column = static_cast<lxw_col_t>(address.column - 1);
        lxw_format* format = FormatFor(cell.format);
        const std::string where = "cell " + FormatAddress(address);
        if (cell.IsFormula()) {
            // The cell keeps its formula without the equals sign, so it is added here.
            const std::string formula = "=" + cell.formula;
            // The value is stored beside the formula, so that a program which does not recalculate
            // can still show a result. One that has no number is stored as its text.
            if (const std::optional<double> number = value.Number()) {
                Check(worksheet_write_formula_num(target, row, column, formula.c_str(), format, *number),
                      sheet, where);
            } else {
                Check(worksheet_write_formula_str(target, row, column, formula.c_str(), format,
                                                  value.ToText().c_str()),
                      sheet, where);
            }
            return;
        }
        switch (value.Kind()) {
        case ValueKind::Number:
            Check(worksheet_write_number(target, row, column, *value.Number(), format), sheet, where);
            break;
        case ValueKind::Boolean:
            Check(worksheet_write_boolean(target, row, column, value.Boolean() ? 1 : 0, format), sheet,
                  where);
            break;
        case ValueKind::Text:
        case ValueKind::Error: // an error value read from a file is saved as its text
            Check(worksheet_write_string(target, row, column, value.Text().c_str(), format), sheet, where);
            break;
        case ValueKind::Empty:
            // An empty cell with neither a format nor a merged area around it is passed over and
            // leaves nothing in the file.
            if (format != nullptr || sheet.MergedAreaOf(address)) {
                Check(worksheet_write_blank(target, row, column, format), sheet, where);
            }
            break;
        }
    }

    void WritePicture(const Sheet& sheet, lxw_worksheet* target, const Picture& picture) {
        // The size and resolution come from the image data itself, and data that cannot be read as
        // an image stops the save.
        const std::optional<ImageInfo> info = ReadImageInfo(picture.data);
        if (!info) {
            throw WorkbookError("The picture \"" + picture.fileName + "\" of sheet \"" + sheet.Name() +
                                "\" is no picture a workbook can hold.");
        }
        // The file holds the size at the screen's 96 dpi: the scales bring the picture's own size there.
        const double naturalWidth = info->widthPixels * 96.0 / info->dpiX;
        const double naturalHeight = info->heightPixels * 96.0 / info->dpiY;
        lxw_image_options options{};
        // Offsets are kept in points and the library wants pixels: at 96 dpi a pixel is 0.75
        // points, so 15 points become 20 pixels.
        options.x_offset = static_cast<std::int32_t>(std::lround(picture.offsetX / 0.75));
        options.y_offset = static_cast<std::int32_t>(std::lround(picture.offsetY / 0.75));
        // The library scales relative to the natural size. An image 300 pixels wide at 150 dpi is
        // 192 screen pixels wide; shown 72 points wide it needs 96 pixels, a scale of 0.5. The
        // target is rounded to whole pixels before the division.
        options.x_scale = std::round(picture.width / 0.75) / naturalWidth;
        options.y_scale = std::round(picture.height / 0.75) / naturalHeight;
        // The options hold just a pointer to the text, so this copy has to live until the insert
        // call has returned.
        std::string description = picture.fileName;
        options.description = description.data();
        Check(worksheet_insert_image_buffer_opt(target, picture.anchor.row - 1,
                                                static_cast<lxw_col_t>(picture.anchor.column - 1),
                                                picture.data.data(), picture.data.size(), &options),
              sheet, "picture \"" + picture.fileName + "\"");
    }

    void WritePage(const Sheet& sheet, lxw_worksheet* target) {
        const PageSetup& page = sheet.Page();
        if (page.landscape) {
            worksheet_set_landscape(target);
        }
        // A paper size of 0 or less is not passed on, which leaves the choice to the printer's
        // default.
        if (page.paperSize > 0) {
            worksheet_set_paper(target, static_cast<std::uint8_t>(page.paperSize));
        }
        worksheet_set_margins(target, page.leftMargin, page.rightMargin, page.topMargin, page.bottomMargin);
        // A default set-up serves as the yardstick: a header or footer is written when it has text
        // or when its margin differs from the default, so a changed margin is kept even without
        // text.
        const PageSetup defaults;
        // The writer library keeps a header or footer margin only when it is above 0; a margin of 0 is
        // put into the finished file afterwards (ZeroMargins).
        if (!page.header.empty() || page.headerMargin != defaults.headerMargin) {
            lxw_header_footer_options options{};
            options.margin = page.headerMargin > 0 ? page.headerMargin : defaults.headerMargin;
            Check(worksheet_set_header_opt(target, page.header.c_str(), &options), sheet, "page header");
        }
        if (!page.footer.empty() || page.footerMargin != defaults.footerMargin) {
            lxw_header_footer_options options{};
            options.margin = page.footerMargin > 0 ? page.footerMargin : defaults.footerMargin;
            Check(worksheet_set_footer_opt(target, page.footer.c_str(), &options), sheet, "page footer");
        }
        // The two ways of scaling exclude each other. Setting a print scale switches fitting off
        // in the library, so the scale is passed on only when fitting is not wanted; 100 is the
        // default and needs no call.
        if (page.fitToPages) {
            worksheet_fit_to_pages(target, static_cast<std::uint16_t>(page.fitToPagesWide),
                                   static_cast<std::uint16_t>(page.fitToPagesTall));
        } else if (page.scale != 100) {
            worksheet_set_print_scale(target, static_cast<std::uint16_t>(page.scale));
        }
        if (page.printArea) {
            const CellRange& area = *page.printArea;
            Check(worksheet_print_area(target, area.first.row - 1,
                                       static_cast<lxw_col_t>(area.first.column - 1), area.last.row - 1,
                                       static_cast<lxw_col_t>(area.last.column - 1)),
                  sheet, "print area");
        }
    }

    fs::path file_;
    // Null once the book has been closed, which tells the destructor that there is nothing left to
    // do.
    lxw_workbook* book_ = nullptr;
    // Formats already created, shared by all sheets. The book owns what the pointers refer to, so
    // they must not be used after the close.
    std::map<CellFormat, lxw_format*> formats_;
};

// Sets the header and footer margins that are 0 in the sheets' page set-up, which the writer library
// cannot write, in the finished file. Sheet n of the workbook is the part "xl/worksheets/sheet<n>.xml".
void ZeroMargins(const Workbook& workbook, const std::function<ZipPackage&()>& package) {
    for (std::size_t i = 0; i < workbook.SheetCount(); ++i) {
        const PageSetup& page = workbook.SheetAt(i).Page();
        // Sheets with both margins above or below 0 are passed over before package() is called, so
        // a workbook without zero margins does not cause the file to be opened here.
        if (page.headerMargin != 0 && page.footerMargin != 0) {
            continue;
        }
        const std::string part = "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
        std::string xml = package().Read(part);
        // If the element is missing, both searches give npos and the loop below changes nothing.
        const std::size_t element = xml.find("<pageMargins ");
        const std::size_t end = xml.find("/>", element);
        // The leading space makes the search match a whole attribute name. It also puts the first
        // letter at position 1, where 'h' or 'f' tells which margin is meant.
        for (const char* attribute : {" header=\"", " footer=\""}) {
            if ((attribute[1] == 'h' ? page.headerMargin : page.footerMargin) != 0 ||
                element == std::string::npos) {
                continue;
            }
            const std::size_t at = xml.find(attribute, element);
            // The match must lie inside the pageMargins element, because the same text could occur
            // further on in the sheet. The end was measured before the header was changed; a
            // replacement such as 0.3 by 0 shortens the text, so the footer still lies in front of
            // it.
            if (at != std::string::npos && at < end) {
                const std::size_t valueStart = at + std::strlen(attribute);
                // The replaced stretch runs from behind the opening quote up to the closing one:
                // header="0.3" becomes header="0".
                xml.replace(valueStart, xml.find('"', valueStart) - valueStart, "0");
            }
        }
        package().Replace(part, std::move(xml));
    }
}

// The writer library counts days from 1900 only: the file of a workbook counted from 1904 (the copy of such
// an .xls input sheet) says so in its properties, so that its numbers, written as they stand, show the
// dates and times the workbook shows and every other number unchanged.
void MarkDate1904(const fs::path& file, ZipPackage& package) {
    const std::string part = "xl/workbook.xml";
    std::string xml = package.Read(part);
    const std::string_view element = "<workbookPr";
    const std::size_t at = xml.find(element);
    // Saving fails here rather than leaving the mark out, since the same numbers counted from 1900
    // would show dates 1462 days too early.
    if (at == std::string::npos) {
        throw WorkbookError("The workbook " + Quoted(file) +
                            " was not saved: its date system cannot be written into it.");
    }
    // The attribute goes in directly behind the element's name, in front of those already there,
    // so their text stays as it is.
    xml.insert(at + element.size(), " date1904=\"1\"");
    package.Replace(part, std::move(xml));
}

// Puts into the finished file what the writer library cannot write.
void FinishPackage(const Workbook& workbook, const fs::path& file) {
    std::optional<ZipPackage> package;
    // The package is opened on first use and then shared, so that both steps below change the same
    // one and a single commit writes their changes together.
    const std::function<ZipPackage&()> opened = [&package, &file]() -> ZipPackage& {
        if (!package) {
            package.emplace(file, true);
        }
        return *package;
    };
    ZeroMargins(workbook, opened);
    if (workbook.Dates() == DateSystem::From1904) {
        MarkDate1904(file, opened());
    }
    // When neither step needed the package, the file stays exactly as the library wrote it.
    if (package) {
        package->Commit();
    }
}

// The whole workbook in the file.
void WriteWorkbook(const Workbook& workbook, const fs::path& file) {
    // The writer library prints numbers (values, widths, heights, margins) with the C library, in the
    // locale's decimal sign; a workbook holds them with the point.
    const rt::PointDecimalScope point;
    // The session is declared after the decimal scope and so destroyed before it: even when Write
    // throws, the closing in the destructor still prints numbers with a point.
    XlsxSession session(file);
    session.Write(workbook);
    // The close has to come before the finishing step, which needs a complete file to open.
    session.Close();
    FinishPackage(workbook, file);
}

} // namespace

void SaveXlsx(const Workbook& workbook, const fs::path& file) {
    std::error_code error;
    // The comparison is by file identity, so another spelling of the path or a link to the same
    // file is caught too. For a target that does not exist yet the call reports an error through
    // `error` and gives false, and the save goes on.
    if (!workbook.Origin().empty() && fs::equivalent(file, workbook.Origin(), error)) {
        throw WorkbookError("The workbook " + Quoted(file) +
                            " is the one the workbook was read from, which is never written; save it under "
                            "another name.");
    }
    // The whole writing, finishing step included, works on the temporary path handed in, so an
    // exception from it arises while the target name is not yet in use here.
    WriteReplacing(file, [&workbook](const fs::path& temporary) { WriteWorkbook(workbook, temporary); });
}

fs::path SaveXlsxAsNew(const Workbook& workbook, const fs::path& folder, std::string_view stem) {
    // The caller gives a folder and a stem instead of a full path, and learns the path of the file
    // from the return value.
    return WriteAsNew(folder, stem,
                      [&workbook](const fs::path& temporary) { WriteWorkbook(workbook, temporary); });
}

} // namespace selvane::workbook
