#include "platform/workbook/WorkbookReader.h"

#include "platform/workbook/Biff8.h"
#include "platform/workbook/CellFormat.h"
#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/WorkbookError.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace selvane::workbook {

namespace fs = std::filesystem;
using namespace biff8;

namespace {

// The stream is read whole into memory; the records scanned, the shared texts, the sheets and the cells made
// are bounded by ReadBudget, as for .xlsx files.
constexpr std::size_t kMaxStreamBytes = 32u << 20;

// BOF: BIFF8, and the kind of substream it opens.
constexpr std::uint16_t kBiff8 = 0x0600, kGlobals = 0x0005, kWorksheet = 0x0010;
// ROW: the option flag of a hidden row.
constexpr std::uint16_t kRowHidden = 0x0020;

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

std::string Describe(const fs::path& file) {
    return "The workbook \"" + file.string() + "\"";
}

// The "Workbook" stream of the compound file, whole.
std::vector<std::uint8_t> WorkbookStream(const fs::path& file) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });
    GError* error = nullptr;
    GPtr<GsfInput> input(gsf_input_stdio_new(file.c_str(), &error));
    if (input == nullptr) {
        g_clear_error(&error);
        throw WorkbookError(Describe(file) + " cannot be opened.");
    }
    GPtr<GsfInfile> compound(gsf_infile_msole_new(input.get(), &error));
    if (compound == nullptr) {
        g_clear_error(&error);
        throw WorkbookError(Describe(file) + " is damaged or is no .xls workbook.");
    }
    GPtr<GsfInput> stream(gsf_infile_child_by_name(compound.get(), "Workbook"));
    if (stream == nullptr) {
        if (GPtr<GsfInput> encrypted(gsf_infile_child_by_name(compound.get(), "EncryptionInfo"));
            encrypted != nullptr) {
            throw WorkbookError(Describe(file) +
                                " is protected with a password; save it without one to read it.");
        }
        if (GPtr<GsfInput> older(gsf_infile_child_by_name(compound.get(), "Book")); older != nullptr) {
            throw WorkbookError(Describe(file) +
                                " is of a spreadsheet version before 97; save it as .xlsx to read it.");
        }
        throw WorkbookError(Describe(file) + " is no .xls workbook: it holds no workbook stream.");
    }
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxStreamBytes) {
        throw WorkbookError(Describe(file) + " is too large to read (more than " +
                            std::to_string(kMaxStreamBytes >> 20) + " MB of workbook data).");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!bytes.empty() && gsf_input_read(stream.get(), bytes.size(), bytes.data()) == nullptr) {
        throw WorkbookError(Describe(file) + " is damaged: it cannot be read to its end.");
    }
    return bytes;
}

struct SheetEntry {
    std::size_t offset = 0; // of the sheet's BOF in the stream
    std::string name;
};

struct Globals {
    std::vector<SheetEntry> sheets;
    std::vector<std::string> sharedTexts;
    std::size_t activeTab = 0;
    DateSystem dates = DateSystem::From1900;
    std::vector<std::string> numberFormats; // of each cell format (XF), by its index
};

// The data of a record followed by its CONTINUE records.
std::vector<std::span<const std::uint8_t>> WithContinues(RecordStream& records, const Record& first) {
    std::vector<std::span<const std::uint8_t>> pieces{first.data};
    Record next;
    while (records.NextIf(kContinue, next)) {
        pieces.push_back(next.data);
    }
    return pieces;
}

std::vector<std::string> SharedTexts(std::vector<std::span<const std::uint8_t>> pieces, ReadBudget& budget) {
    ContinuedReader reader(std::move(pieces));
    reader.U32(); // references to the table in the workbook
    const std::uint32_t unique = reader.U32();
    std::vector<std::string> texts;
    // Each entry takes at least three bytes, so a count beyond what the records hold is a damaged table.
    while (texts.size() < unique && !reader.AtEnd()) {
        budget.TakeSharedText();
        texts.push_back(reader.RichString());
    }
    return texts;
}

Globals ReadGlobals(std::span<const std::uint8_t> stream, const fs::path& file, ReadBudget& budget) {
    RecordStream records(stream, 0, budget);
    Record record;
    if (!records.Next(record) || record.type != kBof || U16(record.data, 2) != kGlobals) {
        throw WorkbookError(Describe(file) + " is damaged or is no .xls workbook.");
    }
    if (U16(record.data, 0) != kBiff8) {
        throw WorkbookError(Describe(file) +
                            " is of a spreadsheet version before 97; save it as .xlsx to read it.");
    }
    Globals globals;
    std::map<int, std::string> numberFormats = BuiltInNumberFormats();
    std::vector<int> formatOfXf;
    while (records.Next(record) && record.type != kEof) {
        switch (record.type) {
        case kFormat:
            budget.TakeStyle();
            numberFormats[U16(record.data, 0)] =
                ContinuedReader({record.data.subspan(std::min<std::size_t>(2, record.data.size()))})
                    .UnicodeString();
            break;
        case kXf:
            budget.TakeStyle();
            formatOfXf.push_back(U16(record.data, 2));
            break;
        case kFilePass:
            throw WorkbookError(Describe(file) +
                                " is protected with a password; save it without one to read it.");
        case kDateMode:
            globals.dates = U16(record.data, 0) == 1 ? DateSystem::From1904 : DateSystem::From1900;
            break;
        case kWindow1:
            globals.activeTab = U16(record.data, 10);
            break;
        case kBoundSheet: {
            ContinuedReader name({record.data.subspan(std::min<std::size_t>(6, record.data.size()))});
            const std::uint8_t count = name.U8();
            const std::uint8_t options = name.U8();
            globals.sheets.push_back({U32(record.data, 0), name.Characters(count, (options & 0x01) != 0)});
            break;
        }
        case kSst:
            globals.sharedTexts = SharedTexts(WithContinues(records, record), budget);
            break;
        default:
            break;
        }
    }
    for (const int format : formatOfXf) {
        const auto code = numberFormats.find(format);
        globals.numberFormats.push_back(code != numberFormats.end() ? code->second : "General");
    }
    return globals;
}

class SheetReader {
public:
    SheetReader(const Globals& globals, ReadBudget& budget) : globals_(globals), budget_(budget) {}

    void Read(std::span<const std::uint8_t> stream, std::size_t offset, Sheet& sheet) {
        RecordStream records(stream, offset, budget_);
        Record record;
        if (!records.Next(record) || record.type != kBof) {
            throw DamagedStream();
        }
        if (U16(record.data, 2) != kWorksheet) {
            return; // a chart or macro sheet: no cells to read
        }
        int depth = 1; // charts embedded in the sheet open substreams of their own
        while (depth > 0 && records.Next(record)) {
            if (record.type == kBof) {
                ++depth;
            } else if (record.type == kEof) {
                --depth;
            } else if (depth == 1) {
                ReadCell(records, record, sheet);
            }
        }
    }

private:
    void Set(Sheet& sheet, std::span<const std::uint8_t> data, std::size_t at, const Value& value) {
        budget_.TakeCells(1);
        budget_.TakeText(value.Text().size());
        const std::uint32_t row = U16(data, 0);
        const std::uint32_t column = U16(data, at);
        SetNumberFormatted(sheet, CellAddress{row + 1, column + 1}, value, U16(data, 4));
    }

    // Sets a cell's value; a number keeps the number format of its cell format `xf` (a date shows as one).
    void SetNumberFormatted(Sheet& sheet, CellAddress address, const Value& value, std::uint16_t xf) {
        sheet.SetValue(address, value);
        if (value.IsNumber() && xf < globals_.numberFormats.size() &&
            globals_.numberFormats[xf] != "General") {
            sheet.At(address).format.numberFormat = globals_.numberFormats[xf];
        }
    }

    void ReadCell(RecordStream& records, const Record& record, Sheet& sheet) {
        const auto data = record.data;
        switch (record.type) {
        case kNumber:
            Set(sheet, data, 2, Value::Number(F64(data, 6)));
            break;
        case kRk:
            Set(sheet, data, 2, Value::Number(RkNumber(U32(data, 6))));
            break;
        case kMulRk: {
            // Row, first column, then an XF index and an RK value per column, and the last column.
            if (data.size() < 6) {
                throw DamagedStream();
            }
            const std::size_t count = (data.size() - 6) / 6;
            const std::uint16_t first = U16(data, 2);
            for (std::size_t i = 0; i < count; ++i) {
                budget_.TakeCells(1);
                SetNumberFormatted(
                    sheet,
                    CellAddress{std::uint32_t{U16(data, 0)} + 1, static_cast<std::uint32_t>(first + i) + 1},
                    Value::Number(RkNumber(U32(data, 4 + 6 * i + 2))), U16(data, 4 + 6 * i));
            }
            break;
        }
        case kLabelSst: {
            const std::uint32_t index = U32(data, 6);
            if (index >= globals_.sharedTexts.size()) {
                throw DamagedStream();
            }
            Set(sheet, data, 2, Value::Text(globals_.sharedTexts[index]));
            break;
        }
        case kLabel:
        case kRString: // a text with formatting runs, which follow its characters
            Set(sheet, data, 2,
                Value::Text(
                    ContinuedReader({data.subspan(std::min<std::size_t>(6, data.size()))}).UnicodeString()));
            break;
        case kBoolErr:
            Set(sheet, data, 2,
                U8(data, 7) != 0 ? Value::Error(ErrorText(U8(data, 6))) : Value::Boolean(U8(data, 6) != 0));
            break;
        case kFormula:
            Set(sheet, data, 2, FormulaResult(records, data));
            break;
        case kRow:
            // A row hidden by hand or by a filter has its height 0 (the option flag fDyZero).
            if ((U16(data, 12) & kRowHidden) != 0) {
                sheet.SetRowHeight(std::uint32_t{U16(data, 0)} + 1, 0);
            }
            break;
        default:
            break;
        }
    }

    // The value a formula had when the workbook was saved: a number, or a tagged result whose text
    // follows in a STRING record. Between the two may stand the formula a range of cells shares (SHRFMLA,
    // ARRAY, TABLE), written after the first cell of that range.
    static Value FormulaResult(RecordStream& records, std::span<const std::uint8_t> data) {
        if (U16(data, 12) != 0xFFFF) {
            return Value::Number(F64(data, 6));
        }
        switch (U8(data, 6)) {
        case 0: {
            Record text;
            if (records.NextIf(kShrFmla, text) || records.NextIf(kArray, text) ||
                records.NextIf(kTable, text)) {
                WithContinues(records, text); // passed over, with the CONTINUE records of a long one
            }
            if (!records.NextIf(kString, text)) {
                return Value::Text("");
            }
            return Value::Text(ContinuedReader(WithContinues(records, text)).UnicodeString());
        }
        case 1:
            return Value::Boolean(U8(data, 8) != 0);
        case 2:
            return Value::Error(ErrorText(U8(data, 8)));
        default:
            return Value::Text("");
        }
    }

    const Globals& globals_;
    ReadBudget& budget_;
};

} // namespace

Workbook ReadXls(const fs::path& file) {
    const std::vector<std::uint8_t> stream = WorkbookStream(file);
    Workbook workbook;
    workbook.SetOrigin(file.string());
    try {
        ReadBudget budget(Describe(file));
        const Globals globals = ReadGlobals(stream, file, budget);
        workbook.SetDateSystem(globals.dates);
        SheetReader reader(globals, budget);
        // A sheet is read once however many entries name it: the others get a copy of its values.
        std::map<std::size_t, std::size_t> sheetAt; // offset in the stream → the sheet read from there
        for (const SheetEntry& entry : globals.sheets) {
            budget.TakeSheet();
            Sheet& sheet = workbook.AddSheet(entry.name);
            const auto [read, first] = sheetAt.emplace(entry.offset, workbook.SheetCount() - 1);
            if (first) {
                reader.Read(stream, entry.offset, sheet);
                continue;
            }
            const Sheet& original = workbook.SheetAt(read->second);
            budget.TakeCells(original.Cells().size());
            for (const auto& [address, cell] : original.Cells()) {
                budget.TakeText(cell.value.Text().size());
                sheet.SetValue(address, cell.value);
                sheet.At(address).format = cell.format;
            }
        }
        if (workbook.SheetCount() == 0) {
            throw WorkbookError(Describe(file) + " holds no sheet.");
        }
        if (globals.activeTab < workbook.SheetCount()) {
            workbook.Activate(globals.activeTab);
        }
    } catch (const DamagedStream&) {
        throw WorkbookError(Describe(file) + " is damaged: it cannot be read to its end.");
    }
    return workbook;
}

} // namespace selvane::workbook
