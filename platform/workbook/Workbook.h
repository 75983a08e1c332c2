#pragma once
// An in-memory workbook: its sheets in tab order and the active sheet. Nothing here touches a file:
// XlsxWriter.h saves a workbook, WorkbookReader.h reads one.

#include "platform/workbook/Sheet.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::workbook {

class Workbook {
public:
    Workbook() = default;
    Workbook(const Workbook& other);
    Workbook& operator=(const Workbook& other);
    Workbook(Workbook&&) noexcept = default;
    Workbook& operator=(Workbook&&) noexcept = default;

    // Adds a sheet at the end of the tabs. Throws WorkbookError for a name that a sheet cannot have
    // (empty, longer than 31 characters, holding [ ] : * ? / \ or beginning or ending with ') or that
    // another sheet has already (names compare without regard to case).
    Sheet& AddSheet(std::string_view name);
    // Adds a sheet at a place in the tabs (0: first).
    Sheet& InsertSheet(std::size_t position, std::string_view name);
    // Adds a sheet as the spreadsheet's Worksheets.Add does: in front of the active sheet, and makes it
    // the active sheet. The first sheet of an empty workbook becomes its only sheet.
    Sheet& AddSheetBeforeActive(std::string_view name);
    void RenameSheet(std::size_t index, std::string_view name);

    std::size_t SheetCount() const { return sheets_.size(); }
    Sheet& SheetAt(std::size_t index);
    const Sheet& SheetAt(std::size_t index) const;
    // The sheet of that name (without regard to case), or nullptr.
    Sheet* FindSheet(std::string_view name);
    const Sheet* FindSheet(std::string_view name) const;
    // The sheet of that name; throws WorkbookError naming the workbook's origin and the sheet when the
    // workbook has none of that name.
    const Sheet& RequireSheet(std::string_view name) const;

    // The sheet shown when the workbook opens. Throws WorkbookError for a workbook without sheets.
    Sheet& ActiveSheet();
    const Sheet& ActiveSheet() const;
    std::size_t ActiveIndex() const { return active_; }
    void Activate(std::size_t index);

    // The file the workbook was read from ("" for a new workbook), named by messages.
    const std::string& Origin() const { return origin_; }
    void SetOrigin(std::string origin);

    // The date system the workbook counts its days in, as read from its file; its sheets, also those added
    // later, count in it.
    DateSystem Dates() const { return dates_; }
    void SetDateSystem(DateSystem dates);

    // Computes the formulas of every sheet (Sheet::Recalculate).
    void Recalculate();

private:
    void CheckName(std::string_view name, const Sheet* renamed) const;

    std::vector<std::unique_ptr<Sheet>> sheets_;
    std::size_t active_ = 0;
    std::string origin_;
    DateSystem dates_ = DateSystem::From1900;
};

} // namespace selvane::workbook
