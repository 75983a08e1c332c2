/*
 * Installs the hook that opens the controls window and keeps it to one at a time. The hook and its
 * copies share a QPointer, which Qt clears when the window is destroyed, so a non-null pointer
 * means a live window. `state` is captured by reference and must outlive the hook.
 */
#include "accessories/controls/window/ControlsWindowHooks.h"

#include "accessories/controls/window/frmControls.h"

#include "platform/runtime/Text.h"
#include "selection/unitwindow/WindowFrame.h"
#include "session/AppState.h"

#include <QPointer>

#include <memory>

namespace selvane::accessories {

namespace {

void BringForward(frmControls& window) {
    QWidget* frame = selection::FrameOf(window);
    frame->raise();
    frame->activateWindow();
}

} // namespace

void InstallControlsWindowHooks(AppState& state) {
    auto open = std::make_shared<QPointer<frmControls>>();
    state.Windows.ShowControls = [&state, open](QWidget& caller) {
        if (!open->isNull()) {
            frmControls& shown = **open;
            // GiveWayTo runs only when the projects differ.
            if (shown.LoadedProject() == rt::Trim(state.ProjectName) || !shown.GiveWayTo(state.ProjectName)) {
                BringForward(shown);
                return;
            }
        }
        auto loaded = std::make_unique<frmControls>(state);
        // Loading comes before the old window closes, so a failure costs nothing already open.
        if (!loaded->Load()) {
            return; // the window that gave way stays
        }
        if (!open->isNull()) {
            selection::FrameOf(**open)->close();
        }
        frmControls* window = loaded.release();
        // The window now deletes itself on closing, so the unique_ptr had to let go first.
        window->setAttribute(Qt::WA_DeleteOnClose);
        *open = window;
        // The frame's caption, by which the Window menu lists it.
        window->setWindowTitle(QStringLiteral("Controls - ") +
                               QString::fromStdString(window->LoadedProject()));
        selection::ShowInMainArea(*caller.window(), *window);
        window->FitFrame();
    };
}

} // namespace selvane::accessories
