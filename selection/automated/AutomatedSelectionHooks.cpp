/*
 * Leads from the input sheet check to the multi-unit window and starts the walk over the checked
 * workbook. Check runs the modal check, closes the project window, shows the reminder and calls
 * ShowMultiUnitWindow, which reuses the window of the same project or loads a new one. The one
 * host made at installation remembers that window between calls, through a pointer that turns null
 * when the window is deleted.
 */
#include "selection/automated/AutomatedSelectionHooks.h"

#include "session/AppState.h"
#include "selection/automated/SheetWalk.h"
#include "selection/automated/UnitListPopup.h"
#include "selection/automated/frmProgress.h"
#include "selection/unitwindow/WindowFrame.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"

#include <QMenu>
#include <QPointer>

#include <exception>
#include <memory>

namespace selvane::selection {

namespace {

struct AutomatedSelectionHost {
    AppState& state;
    WindowMessages& messages;
    QPointer<frmFCUSelect> multi;

    void Check(QWidget& caller) {
        // Taken before the project window closes, because the caller is not used after that.
        QWidget* main = caller.window();
        frmProgress check(state, messages, main);
        if (check.exec() != QDialog::Accepted || !check.Proceeded()) {
            return;
        }
        CloseProjectWindow(caller);
        messages.Show(main, {QStringLiteral("Once the Automated Selection is used the accuracy is not "
                                            "guaranteed. Please do verify the selections individually."),
                             WindowMessage::Icon::Information,
                             {},
                             WindowMessage::Buttons::Ok});
        if (frmFCUSelect* window = ShowMultiUnitWindow(*main)) {
            // The walk is a child of its window, so it is found in a reused window as in a new
            // one; Start first ends a walk still under way.
            window->findChild<SheetWalk*>()->Start(check.CheckedWorkbook());
        }
    }

    // The project window as the main window holds it: its frame in the multiple-document area.
    static void CloseProjectWindow(QWidget& projectWindow) { FrameOf(projectWindow)->close(); }

    // The multi-unit window with its walk and unit-list menu: the one loaded on ProjectName, or loaded now on
    // it (one loaded on another project closes first).
    frmFCUSelect* ShowMultiUnitWindow(QWidget& main) {
        if (multi != nullptr && multi->Project() == state.ProjectName) {
            FrameOf(*multi)->show();
            return multi;
        }
        if (multi != nullptr) {
            FrameOf(*multi)->close();
        }
        auto window = std::make_unique<frmFCUSelect>(state, kMultiUnitWindow, messages);
        // Until Load has succeeded the unique_ptr owns the window, so a refusal or an exception
        // deletes it and multi is never set to it.
        try {
            if (!window->Load()) {
                return nullptr;
            }
        } catch (const std::exception& error) {
            messages.Show(&main, {QString::fromUtf8(error.what()),
                                  WindowMessage::Icon::Critical,
                                  {},
                                  WindowMessage::Buttons::Ok});
            return nullptr;
        }
        multi = window.release();
        multi->setAttribute(Qt::WA_DeleteOnClose);
        new SheetWalk(state, messages, *multi);
        new UnitListPopup(*multi, main.findChild<QMenu*>(QStringLiteral("mnuOperate")));
        ShowInMainArea(main, *multi);
        return multi;
    }
};

} // namespace

void InstallAutomatedSelectionHooks(AppState& state, WindowMessages& messages) {
    // The hook holds the host by shared_ptr, so copies of the hook share one host and the window
    // it remembers.
    auto host = std::make_shared<AutomatedSelectionHost>(AutomatedSelectionHost{state, messages, nullptr});
    state.Windows.ShowInputSheetCheck = [host](QWidget& caller) { host->Check(caller); };
}

} // namespace selvane::selection
