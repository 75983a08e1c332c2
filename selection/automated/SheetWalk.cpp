#include "selection/automated/SheetWalk.h"

#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/Reports.h"
#include "platform/workbook/WorkbookError.h"
#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/RowFaults.h"
#include "selection/inputsheet/SheetRowInputs.h"
#include "selection/inputsheet/WalkRules.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/ControlEvents.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"
#include "session/AppState.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <filesystem>

namespace selvane::selection {

SheetWalk::SheetWalk(AppState& state, WindowMessages& messages, frmFCUSelect& window)
    : QObject(&window), state_(state), messages_(messages), window_(window),
      events_(new ControlEvents(&window, messages)),
      nextRow_(window.findChild<QAbstractButton*>(QStringLiteral("Command3"))) {
    setObjectName(QStringLiteral("SheetWalk"));
    if (nextRow_ != nullptr) {
        events_->OnClick(nextRow_, [this] { NextRow(); });
    }
    connect(&window, &frmFCUSelect::PickEnded, this, &SheetWalk::OnPickEnded);
    window.installEventFilter(this);
}

void SheetWalk::Start(std::shared_ptr<workbook::WorkbookCopy> book) {
    if (sheetRow_ != 0) {
        OnClose();
    }
    book_ = std::move(book);
    if (!book_) {
        return;
    }
    sheetRow_ = kFirstUnitRow;
    events_->Run([this] { ImportSheetRow(); });
}

void SheetWalk::ImportSheetRow() {
    if (!book_ || sheetRow_ == 0) {
        return;
    }
    const workbook::Sheet& sheet = book_->Book().ActiveSheet();
    // Rows marked "Saved" are passed over one after another, each first taken into the inputs as the row
    // that follows them will be.
    std::string refusal;
    for (;;) {
        // Every row on the same basis and water sides: the defaults' where they name them, else the window's
        // own from its set-up, never those of a stored unit shown in the window before.
        window_.ChooseStartingOptions();
        window_.AddNew();
        if (!window_.EditingUnit()) {
            // Another window adds or edits a unit, as Add New has said: the walk stores nothing meanwhile.
            book_.reset();
            sheetRow_ = 0;
            return;
        }
        if (const std::optional<std::string> supply = SupplyRefusal()) {
            StopUnwalked(*supply);
            return;
        }
        refusal = PutRowIntoInputs();
        if (EndsSheet(sheet, sheetRow_)) {
            EndWalk();
            return;
        }
        if (!IsSaved(sheet, sheetRow_)) {
            break;
        }
        ++sheetRow_;
    }
    if (!refusal.empty()) {
        // Nothing is searched, so nothing of an earlier row can be picked for this one.
        window_.ClearModelGrid();
        messages_.Show(&window_,
                       {QStringLiteral("Row %1: %2\r\nNo unit is selected for this row; \">\" goes on "
                                       "with the next row.")
                            .arg(sheetRow_)
                            .arg(QString::fromStdString(refusal)),
                        WindowMessage::Icon::Information,
                        {},
                        WindowMessage::Buttons::Ok});
        return;
    }
    window_.LoadProjectDefaults(false);
    window_.Execute();
}

std::string SheetWalk::PutRowIntoInputs() {
    const workbook::Sheet& sheet = book_->Book().ActiveSheet();
    const std::string series =
        window_.findChild<ChoiceBox*>(QStringLiteral("cboSeries"))->Value().toStdString();
    for (const RowInput& input : kRowInputs) {
        const std::string text = CellText(sheet, sheetRow_, input.column);
        const QString name = QString::fromLatin1(input.control);
        if (input.column == kRangeColumn) {
            // A row that names no range keeps the project's; one that names a range the series lacks is
            // refused (FirstRowFault).
            auto* range = window_.findChild<ChoiceBox*>(name);
            if (const std::optional<std::string> item = RangeOfCode(series, text).item) {
                range->SetEntry(range->Items().indexOf(QString::fromStdString(*item)));
            }
            continue;
        }
        window_.findChild<QLineEdit*>(name)->setText(QString::fromStdString(text));
    }
    // The numbers are read in the units the window shows beside its inputs, the project's.
    const std::optional<RowFault> fault =
        FirstRowFault(sheet, sheetRow_, series, window_.Snapshot().captions);
    return fault ? fault->reason : std::string();
}

std::optional<std::string> SheetWalk::SupplyRefusal() const {
    const auto* series = window_.findChild<ChoiceBox*>(QStringLiteral("cboSeries"));
    const auto* supply = window_.findChild<ChoiceBox*>(QStringLiteral("cboPS"));
    std::vector<std::string> offered;
    for (const QString& item : supply->Items()) {
        offered.push_back(item.toStdString());
    }
    return DefaultsSupplyRefusal(series->Value().toStdString(), supply->Value().toStdString(), offered);
}

// No row is walked: said once, and the window leaves the Add mode it took for the first row. The check's copy
// names the refusal in every row; the walk writes no copy of its own.
void SheetWalk::StopUnwalked(const std::string& refusal) {
    messages_.Show(&window_, {QString::fromStdString(refusal) +
                                  QStringLiteral("\r\nNo row of the input sheet is walked."),
                              WindowMessage::Icon::Information,
                              {},
                              WindowMessage::Buttons::Ok});
    if (nextRow_ != nullptr) {
        nextRow_->hide();
    }
    sheetRow_ = 0;
    book_.reset();
    window_.Cancel();
}

void SheetWalk::NextRow() {
    if (sheetRow_ == 0) {
        return;
    }
    ++sheetRow_;
    ImportSheetRow();
}

// The row is marked "Saved" only when its unit was stored; either way the walk moves on.
void SheetWalk::OnPickEnded(bool stored) {
    if (!book_ || sheetRow_ == 0) {
        return;
    }
    if (stored) {
        MarkSaved(book_->Book().ActiveSheet(), sheetRow_);
    }
    ++sheetRow_;
    ImportSheetRow();
}

void SheetWalk::EndWalk() {
    // A walk that ends at row 7 read no unit row: the engineer is told so.
    QString complete = QStringLiteral("Import Process is complete");
    if (sheetRow_ == kFirstUnitRow) {
        complete += QStringLiteral("\r\n") + QString::fromLatin1(kNoUnitRowRead);
    }
    messages_.Show(&window_, {complete, WindowMessage::Icon::None, {}, WindowMessage::Buttons::Ok});
    if (nextRow_ != nullptr) {
        nextRow_->hide();
    }
    sheetRow_ = 0;
    WriteCopy();
    // The walk held the Add mode; it ends with it, as Cancel ends an Add (this window has no Cancel), so the
    // explorer and the other windows answer again without closing the window, and no candidate of the last
    // row is left to pick.
    window_.Cancel();
}

void SheetWalk::OnClose() {
    window_.ReleaseEditMode();
    if (sheetRow_ != 0) {
        sheetRow_ = 0;
        WriteCopy();
    }
}

// The copy with its red cells and "Saved" marks, as a new file beside the reports, opened for the engineer.
void SheetWalk::WriteCopy() {
    if (!book_) {
        return;
    }
    const std::shared_ptr<workbook::WorkbookCopy> book = std::move(book_);
    desktop::ClearWrittenDocument();
    try {
        const std::filesystem::path copy =
            workbook::SaveReport(*book, state_.ProgramFolder, window_.Project(), kWalkedSheetReport);
        if (!desktop::OpenDocument(copy)) {
            messages_.Show(&window_, {QStringLiteral("The marked input sheet was written to \"%1\".")
                                          .arg(QString::fromStdString(copy.string())),
                                      WindowMessage::Icon::Information,
                                      {},
                                      WindowMessage::Buttons::Ok});
        }
    } catch (const std::exception& error) {
        messages_.Show(&window_, {QString::fromStdString(workbook::FailureText(
                                      error, "The marked copy of \"" + rt::Trim(state_.InputSheetPath) +
                                                 "\" could not be written")),
                                  WindowMessage::Icon::Critical,
                                  {},
                                  WindowMessage::Buttons::Ok});
    }
}

bool SheetWalk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close) {
        events_->Run([this] { OnClose(); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace selvane::selection
