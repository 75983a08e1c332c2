#pragma once
// The automated selection's walk over the checked input sheet in the multi-unit window: each unit row from
// row 7 goes into the window's inputs, on the basis and water sides of the project defaults (where they name
// none, those of the window's set-up), and is searched; a pick stores its unit and marks the row "Saved",
// ">" skips it, rows marked "Saved" by an earlier walk are passed over, and the first row that ends the
// sheet ends the walk and with it the Add mode. A row the walk cannot read as the engineer sees it
// (FirstRowFault) is said to be refused and nothing is searched for it; on a power supply the region does not
// offer, the walk says so once and walks no row. The walk goes on in the check's copy of the engineer's
// workbook, which is written as a new file into Reports at the end of the walk or when the window closes
// during one.

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAbstractButton;

namespace selvane {
struct AppState;
}

namespace selvane::workbook {
class WorkbookCopy;
}

namespace selvane::selection {

class ControlEvents;
class WindowMessages;
class frmFCUSelect;

class SheetWalk : public QObject {
    Q_OBJECT

public:
    // Drives `window` (the multi-unit window), which owns the walk.
    SheetWalk(AppState& state, WindowMessages& messages, frmFCUSelect& window);

    // Starts a walk at row 7 of the workbook's active sheet. A walk still under way is first ended as the
    // window's closing ends it.
    void Start(std::shared_ptr<workbook::WorkbookCopy> book);
    // Brings row SheetRow into the inputs and searches it, passing over rows marked "Saved"; or ends the
    // walk at the first row that ends the sheet.
    void ImportSheetRow();
    // ">": the row is left without a unit or a mark.
    void NextRow();

    // The row being worked on: from 7 while walking, 0 after the end (and before the first walk).
    std::uint32_t SheetRow() const { return sheetRow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cells of row SheetRow into the inputs; why the row is refused ("" when it is not).
    std::string PutRowIntoInputs();
    // Why no row can be selected on the power supply the defaults gave the window (DefaultsSupplyRefusal).
    std::optional<std::string> SupplyRefusal() const;
    void StopUnwalked(const std::string& refusal);
    void OnPickEnded(bool stored);
    void EndWalk();
    // Closing the window: "Add" ends, and a walk under way shows its copy with the marks made so far.
    void OnClose();
    void WriteCopy();

    AppState& state_;
    WindowMessages& messages_;
    frmFCUSelect& window_;
    ControlEvents* events_;
    QAbstractButton* nextRow_;
    std::shared_ptr<workbook::WorkbookCopy> book_;
    std::uint32_t sheetRow_ = 0;
};

} // namespace selvane::selection
