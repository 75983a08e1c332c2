#include "platform/workbook/WorkbookReader.h"

#include "platform/runtime/Dates.h"
#include "platform/workbook/WorkbookError.h"

#include <freexl.h>

#include <cstdio>

namespace selvane::workbook {

namespace fs = std::filesystem;

namespace {

// Beyond this many cells a sheet is no input sheet.
constexpr std::uint64_t kMaxCells = 2'000'000;

class XlsHandle {
public:
    explicit XlsHandle(const fs::path& file) : file_(file.string()) {
        const int result = freexl_open(file.c_str(), &handle_);
        if (result != FREEXL_OK) {
            handle_ = nullptr;
            throw WorkbookError(Describe() + (result == FREEXL_FILE_NOT_FOUND
                                                  ? " cannot be opened."
                                                  : " is damaged or is no .xls workbook."));
        }
    }
    ~XlsHandle() {
        if (handle_ != nullptr) {
            freexl_close(handle_);
        }
    }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;

    std::string Describe() const { return "The workbook \"" + file_ + "\""; }
    const void* Get() const { return handle_; }

    unsigned Info(unsigned short what) const {
        unsigned value = 0;
        if (freexl_get_info(handle_, what, &value) != FREEXL_OK) {
            throw WorkbookError(Describe() + " is damaged or is no .xls workbook.");
        }
        return value;
    }

    void Check(int result) const {
        if (result != FREEXL_OK) {
            throw WorkbookError(Describe() + " is damaged: it cannot be read to its end.");
        }
    }

private:
    std::string file_;
    const void* handle_ = nullptr;
};

// FreeXL gives dates and times as texts "2025-03-12", "2025-03-12 08:30:00" and "08:30:00".
Value DateValue(const char* text, int type) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (type == FREEXL_CELL_TIME) {
        std::sscanf(text, "%d:%d:%d", &hour, &minute, &second);
        return Value::Number((hour * 3600 + minute * 60 + second) / 86400.0);
    }
    std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    return Value::Number(rt::DateSerial(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0);
}

} // namespace

Workbook ReadXls(const fs::path& file) {
    XlsHandle xls(file);
    if (xls.Info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED) {
        throw WorkbookError(xls.Describe() +
                            " is protected with a password; save it without one to read it.");
    }
    Workbook workbook;
    workbook.SetOrigin(file.string());
    const unsigned sheets = xls.Info(FREEXL_BIFF_SHEET_COUNT);
    for (unsigned short index = 0; index < sheets; ++index) {
        const char* name = nullptr;
        xls.Check(freexl_get_worksheet_name(xls.Get(), index, &name));
        Sheet& sheet = workbook.AddSheet(name != nullptr ? name : "Sheet" + std::to_string(index + 1));
        xls.Check(freexl_select_active_worksheet(xls.Get(), index));
        unsigned rows = 0;
        unsigned short columns = 0;
        xls.Check(freexl_worksheet_dimensions(xls.Get(), &rows, &columns));
        if (static_cast<std::uint64_t>(rows) * columns > kMaxCells) {
            throw WorkbookError(xls.Describe() + " is too large to read: its sheet \"" + sheet.Name() +
                                "\" spans more than " + std::to_string(kMaxCells) + " cells.");
        }
        for (unsigned r = 0; r < rows && r < kMaxRows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                xls.Check(freexl_get_cell_value(xls.Get(), r, c, &cell));
                const CellAddress address{r + 1, static_cast<std::uint32_t>(c) + 1};
                switch (cell.type) {
                case FREEXL_CELL_INT:
                    sheet.SetNumber(address, cell.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    sheet.SetNumber(address, cell.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    sheet.SetText(address, cell.value.text_value != nullptr ? cell.value.text_value : "");
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    sheet.SetValue(address, DateValue(cell.value.text_value, cell.type));
                    break;
                default:
                    break;
                }
            }
        }
    }
    if (workbook.SheetCount() == 0) {
        throw WorkbookError(xls.Describe() + " holds no sheet.");
    }
    return workbook;
}

} // namespace selvane::workbook
