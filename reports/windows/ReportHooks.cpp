/*
 * Connects the application's window hooks to the report dialogs and writers. InstallReportHooks
 * stores callbacks in the shared AppState; windows call them with themselves as the caller, which
 * becomes the parent of dialogs and messages. The two writers follow one path: produce the file,
 * show the notices that came back, then open the document, or name its path if it could not be
 * opened. Both run inside the desktop event guard.
 */
#include "reports/windows/ReportHooks.h"

#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "reports/PriceSummary.h"
#include "reports/breakup/PriceBreakUp.h"
#include "selection/NoticeBoxIcon.h"
#include "reports/windows/frmExport.h"
#include "reports/windows/frmSelectUnits.h"
#include "session/AppState.h"

namespace selvane::reports {

void ShowReportChooser(AppState& state, QWidget& caller) {
    // The dialog lives on the stack: exec returns when it is closed, and it is destroyed before
    // its parent, the top-level window of the caller.
    frmSelectUnits chooser(state, caller.window());
    chooser.exec();
}

void WritePriceSummary(AppState& state, QWidget& caller) {
    desktop::GuardEvent(&caller, [&] {
        desktop::ClearWrittenDocument();
        const WrittenReport written = PriceForm(state.ProgramFolder, state.ProjectName);
        // A notice does not stop the work; the file is already written and is opened after the
        // message.
        if (!written.notice.empty()) {
            desktop::ShowMessageBox(&caller, QMessageBox::Warning, QString::fromStdString(written.notice));
        }
        // The summary exists even when no program opens it, so the engineer is told where it is.
        if (!desktop::OpenDocument(written.file)) {
            desktop::ShowMessageBox(&caller, QMessageBox::Information,
                                    QStringLiteral("The price summary was written to \"%1\".")
                                        .arg(QString::fromStdString(written.file.string())));
        }
    });
}

void ShowScheduleExport(AppState& state, QWidget& caller) {
    frmExport dialog(state, caller.window());
    dialog.exec();
}

void WritePriceBreakUp(AppState& state, QWidget& caller, ProjectReport report) {
    desktop::GuardEvent(&caller, [&] {
        desktop::ClearWrittenDocument();
        // The starting value also serves each report not named in the tests below, so a new kind
        // of break-up needs its own branch or it would be written as this one.
        BreakUpReport (*procedure)(const BreakUpProject&) = PriceBreakUpME;
        if (report == ProjectReport::PriceBreakUpEU) {
            procedure = PriceBreakUpEU;
        } else if (report == ProjectReport::PriceBreakUpQDRUME) {
            procedure = PriceBreakUpQDRUME;
        } else if (report == ProjectReport::PriceBreakUpQDRUEU) {
            procedure = PriceBreakUpQDRUEU;
        } else if (report == ProjectReport::PriceBreakUpKRVEME) {
            procedure = PriceBreakUpKRVEME;
        } else if (report == ProjectReport::PriceBreakUpKRVEEU) {
            procedure = PriceBreakUpKRVEEU;
        }
        // Collects what the procedure needs, so that all six share one signature. The price-warned
        // hook is called only when it is set; otherwise the project gets a null pointer.
        const BreakUpProject project{
            state.ProgramFolder,
            engine::ProjectFiles(engine::ProjectsFolder(state.ProgramFolder), state.ProjectName),
            state.ProjectName,
            state.Windows.UnitWindowPriceWarned ? state.Windows.UnitWindowPriceWarned() : nullptr};
        BreakUpReport written = procedure(project);
        // Saved before the notices are shown, so the file is on disk while the message boxes wait
        // for an answer.
        const std::filesystem::path file = SaveBreakUp(written, project);
        for (const selection::Notice& notice : written.notices) {
            desktop::ShowMessageBox(&caller, selection::NoticeBoxIcon(notice.icon),
                                    QString::fromStdString(notice.text));
        }
        if (!desktop::OpenDocument(file)) {
            desktop::ShowMessageBox(&caller, QMessageBox::Information,
                                    QStringLiteral("The price break-up was written to \"%1\".")
                                        .arg(QString::fromStdString(file.string())));
        }
    });
}

// The callbacks keep a reference to `state` and are stored inside it, so the object must stay in
// place while they are in use; a copy's hooks would still act on the original.
void InstallReportHooks(AppState& state) {
    state.Windows.ShowScheduleExport = [&state](QWidget& caller) { ShowScheduleExport(state, caller); };
    state.Windows.ShowReportChooser = [&state](QWidget& caller) { ShowReportChooser(state, caller); };
    state.Windows.WriteProjectReport = [&state](QWidget& caller, ProjectReport report) {
        switch (report) {
        case ProjectReport::PriceForm:
            WritePriceSummary(state, caller);
            break;
        // Everything but the price form counts as a break-up, and WritePriceBreakUp picks the
        // procedure from the same value.
        default:
            WritePriceBreakUp(state, caller, report);
            break;
        }
    };
}

} // namespace selvane::reports
