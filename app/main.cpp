#include "accessories/container/window/ContainerHooks.h"
#include "accessories/controls/window/ControlsWindowHooks.h"
#include "session/AppState.h"
#include "catalogue/soundwindow/frmSoundData.h"
#include "catalogue/window/frmCatalogue.h"
#include "engine/settings/UserSettings.h"
#include "platform/desktop/LockWaitBox.h"
#include "printing/printer/Printer.h"
#include "printing/setup/frmPrinterSetUp.h"
#include "project/frmSplash.h"
#include "reports/windows/ReportHooks.h"
#include "selection/automated/AutomatedSelectionHooks.h"
#include "selection/unitwindow/UnitWindowHooks.h"
#include "selection/unitwindow/WindowMessages.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvane"));
    // The program ends when the main window unloads, not when the start-up window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // The printers are asked for from the start, in the background: a printing system can take seconds.
    selvane::printing::Printer& printer = selvane::printing::ProgramPrinter();

    selvane::AppState state;
    state.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    state.SettingsFile = selvane::engine::SettingsFilePath(
        std::getenv("TMP"),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
    state.ProjectLockWait = std::make_shared<selvane::desktop::LockWaitBox>();
    selvane::selection::BoxMessages unitWindowMessages;
    selvane::selection::InstallUnitWindowHooks(state, unitWindowMessages);
    selvane::selection::InstallAutomatedSelectionHooks(state, unitWindowMessages);
    selvane::accessories::InstallContainerHooks(state);
    selvane::reports::InstallReportHooks(state);
    selvane::accessories::InstallControlsWindowHooks(state);

    state.Windows.ShowPrinterSetUp = [&state](QWidget& caller) {
        selvane::printing::ShowPrinterSetUp(state, &caller);
    };

    state.Windows.ShowCatalogueGenerator = [&state](QWidget& caller) {
        selvane::catalogue::ShowCatalogueGenerator(state, caller);
    };
    state.Windows.ShowSoundSheetGenerator = [&state](QWidget& caller) {
        selvane::catalogue::ShowSoundSheetGenerator(state.ProgramFolder, caller);
    };

    (new selvane::project::frmSplash(state))->show();
    const int exitCode = QApplication::exec();
    printer.AwaitPrintingSystem(); // nothing asks it any more once the application is gone
    return exitCode;
}
