/*
 * Fills the hooks of AppState::Windows with lambdas, most of which share one UnitWindowHost that
 * tracks the current single-unit window. Showing a window first unloads the one before, then loads
 * the new one and places it in the main area. The host's QPointer turns null by itself when the
 * window is destroyed, so it is tested before each use. Closing works without the host: it
 * searches the main window's children and so reaches windows the host does not track.
 */
#include "selection/unitwindow/UnitWindowHooks.h"

#include "selection/unitwindow/WindowFrame.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"
#include "session/AppState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <exception>
#include <memory>

namespace selvane::selection {

namespace {

constexpr int kUnitDetailsTab = 1;

struct UnitWindowHost {
    AppState& state;
    WindowMessages& messages;
    QPointer<frmFCUSelect> single;

    void Unload() {
        if (single == nullptr) {
            return;
        }
        // Deleting the frame deletes the window inside it. This happens at once and without a
        // close event, so the old window is gone before Show builds the next.
        delete FrameOf(*single);
    }

    void Show(QWidget& caller, bool noUnitsListed) {
        Unload();
        // Until Load succeeds the window belongs to this pointer, so a false result or an
        // exception destroys it and leaves single null.
        auto window = std::make_unique<frmFCUSelect>(state, kSingleUnitWindow, messages);
        try {
            if (!window->Load()) {
                return;
            }
        } catch (const std::exception& error) {
            // A database or project file that cannot be read: said, and no window.
            messages.Show(&caller, {QString::fromUtf8(error.what()),
                                    WindowMessage::Icon::Critical,
                                    {},
                                    WindowMessage::Buttons::Ok});
            return;
        }
        single = window.release();
        // From here on nothing in the host owns the window: closing it deletes it, and single
        // becomes null.
        single->setAttribute(Qt::WA_DeleteOnClose);
        ShowInMainArea(*caller.window(), *single);
        single->findChild<QTabWidget*>(QStringLiteral("sstFCU"))->setCurrentIndex(kUnitDetailsTab);
        if (noUnitsListed) {
            single->findChild<QLabel*>(QStringLiteral("lblProject"))
                ->setText(QString::fromStdString(state.ProjectName));
            single->findChild<QLineEdit*>(QStringLiteral("txtUnitTag"))->setText(QStringLiteral("FCU-1"));
            single->findChild<QLabel*>(QStringLiteral("lblMLP"))->setText(QStringLiteral("0.00"));
        }
    }
};

// Closes every unit window of `main`. A window adding or editing a unit asks first, since its unit is not
// saved; false when the engineer keeps it.
bool CloseUnitWindows(QWidget& main, WindowMessages& messages, const std::string& closer) {
    // All questions come before the first close: with two windows editing, Yes to the first and No
    // to the second leaves both open.
    const QList<frmFCUSelect*> windows = main.findChildren<frmFCUSelect*>();
    for (frmFCUSelect* window : windows) {
        if (window->EditingUnit() &&
            !messages.Show(window,
                           {QStringLiteral("A unit is being added or edited in \"%1\". %2 closes that window "
                                           "without saving the unit. Do you want to continue?")
                                .arg(window->windowTitle(), QString::fromStdString(closer)),
                            WindowMessage::Icon::Information,
                            {},
                            WindowMessage::Buttons::YesNo})) {
            return false;
        }
    }
    // Closing one window can destroy others in the list, so the plain pointers are copied into
    // guarded ones and tested before each close.
    for (const QPointer<frmFCUSelect>& window :
         QList<QPointer<frmFCUSelect>>(windows.begin(), windows.end())) {
        if (window != nullptr) {
            FrameOf(*window)->close();
        }
    }
    return true;
}

} // namespace

void InstallUnitWindowHooks(AppState& state, WindowMessages& messages) {
    // The lambdas hold copies of this pointer, so the host lives as long as a hook that uses it.
    auto host = std::make_shared<UnitWindowHost>(UnitWindowHost{state, messages, nullptr});
    state.Windows.UnloadUnitWindow = [host] { host->Unload(); };
    state.Windows.CloseUnitWindows = [&messages](QWidget& caller, const std::string& closer) {
        return CloseUnitWindows(*caller.window(), messages, closer);
    };
    state.Windows.LoadUnitData = [host](QWidget& caller, const engine::ListedUnit& unit) {
        // A window already loaded on the current project is reused; after a change of project it
        // is replaced.
        if (host->single == nullptr || host->single->Project() != host->state.ProjectName) {
            host->Show(caller, false);
        }
        // Tested again because Show leaves no window when loading fails; the unit is then not
        // opened.
        if (host->single != nullptr) {
            host->single->LoadUnitData(unit);
        }
    };
    state.Windows.ShowUnitWindow = [host](QWidget& caller, bool noUnitsListed) {
        host->Show(caller, noUnitsListed);
    };
    // Null tells the caller that no single-unit window is loaded; otherwise the pointer leads to
    // the flag in the state itself, which the caller can read and set.
    state.Windows.UnitWindowPriceWarned = [host]() -> bool* {
        return host->single != nullptr ? &host->state.SqPriceWarned : nullptr;
    };
}

} // namespace selvane::selection
