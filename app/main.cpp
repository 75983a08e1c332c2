#include "app/ProgramApplication.h"
#include "app/ProgramWindows.h"
#include "engine/settings/UserSettings.h"
#include "printing/printer/Printer.h"
#include "project/frmSplash.h"
#include "selection/unitwindow/LockWaitBox.h"
#include "selection/unitwindow/WindowMessages.h"
#include "session/AppState.h"

#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[]) {
    selvane::ProgramApplication app(argc, argv);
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
    state.ProjectLockWait = std::make_shared<selvane::selection::LockWaitBox>();
    selvane::selection::BoxMessages unitWindowMessages;
    selvane::InstallProgramWindows(app, state, unitWindowMessages);

    (new selvane::project::frmSplash(state))->show();
    const int exitCode = QApplication::exec();
    // A question still being asked is given at most kAnswerWait: Qt's printers go with the application. One
    // that the printing system still holds after that is not waited for: the program ends without unwinding,
    // its windows closed and its files written.
    if (!printer.AwaitPrintingSystem()) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
