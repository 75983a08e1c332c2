/*
 * Fills the window hooks of the given AppState, partly through the install function of each area
 * and partly with lambdas set here. A window that needs another one calls the hook, and the hook
 * opens it for the calling widget.
 */
#include "app/ProgramWindows.h"

#include "accessories/container/window/ContainerHooks.h"
#include "accessories/controls/window/ControlsWindowHooks.h"
#include "catalogue/soundwindow/frmSoundData.h"
#include "catalogue/window/frmCatalogue.h"
#include "platform/desktop/ButtonFocus.h"
#include "printing/setup/frmPrinterSetUp.h"
#include "reports/windows/ReportHooks.h"
#include "selection/automated/AutomatedSelectionHooks.h"
#include "selection/unitwindow/UnitWindowHooks.h"
#include "session/AppState.h"

#include <QApplication>

namespace selvane {

void InstallProgramWindows(QApplication& application, AppState& state,
                           selection::WindowMessages& unitWindowMessages) {
    // A click on a button leaves the box that had the focus before the button acts.
    desktop::ButtonsTakeFocusOnClick(application);

    selection::InstallUnitWindowHooks(state, unitWindowMessages);
    selection::InstallAutomatedSelectionHooks(state, unitWindowMessages);
    accessories::InstallContainerHooks(state);
    reports::InstallReportHooks(state);
    accessories::InstallControlsWindowHooks(state);

    // The lambdas stored in `state` also refer to it, so `state` must stay at its address for as
    // long as a hook can be called.
    state.Windows.ShowPrinterSetUp = [&state](QWidget& caller, const PrintSubject& subject) {
        printing::ShowPrinterSetUp(state, subject, &caller);
    };
    state.Windows.ShowCatalogueGenerator = [&state](QWidget& caller) {
        catalogue::ShowCatalogueGenerator(state, caller);
    };
    // The folder is read at the call, so one set after installation still counts.
    state.Windows.ShowSoundSheetGenerator = [&state](QWidget& caller) {
        catalogue::ShowSoundSheetGenerator(state.ProgramFolder, caller);
    };
}

} // namespace selvane
