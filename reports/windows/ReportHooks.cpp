#include "reports/windows/ReportHooks.h"

#include "app/state/AppState.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "reports/PriceSummary.h"
#include "reports/windows/frmSelectUnits.h"

namespace selvane::reports {

void ShowReportChooser(AppState& state, QWidget& caller) {
    frmSelectUnits chooser(state, caller.window());
    chooser.exec();
}

void WritePriceSummary(AppState& state, QWidget& caller) {
    desktop::GuardEvent(&caller, [&] {
        const WrittenReport written = PriceForm(state.ProgramFolder, state.ProjectName);
        if (!written.notice.empty()) {
            desktop::ShowMessageBox(&caller, QMessageBox::Information,
                                    QString::fromStdString(written.notice));
        }
        if (!desktop::OpenDocument(written.file)) {
            desktop::ShowMessageBox(&caller, QMessageBox::Information,
                                    QStringLiteral("The price summary was written to \"%1\".")
                                        .arg(QString::fromStdString(written.file.string())));
        }
    });
}

void InstallReportHooks(AppState& state) {
    state.Windows.ShowReportChooser = [&state](QWidget& caller) { ShowReportChooser(state, caller); };
    state.Windows.WriteProjectReport = [&state](QWidget& caller, ProjectReport report) {
        switch (report) {
        case ProjectReport::PriceForm:
            WritePriceSummary(state, caller);
            break;
        default: // the price break-ups
            break;
        }
    };
}

} // namespace selvane::reports
