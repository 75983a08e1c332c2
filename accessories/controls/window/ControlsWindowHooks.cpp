#include "accessories/controls/window/ControlsWindowHooks.h"

#include "accessories/controls/window/frmControls.h"

#include "session/AppState.h"
#include "selection/unitwindow/WindowFrame.h"

#include <QPointer>

#include <memory>

namespace selvane::accessories {

void InstallControlsWindowHooks(AppState& state) {
    auto open = std::make_shared<QPointer<frmControls>>();
    state.Windows.ShowControls = [&state, open](QWidget& caller) {
        if (!open->isNull()) {
            QWidget* frame = selection::FrameOf(**open);
            frame->raise();
            frame->activateWindow();
            return;
        }
        auto* window = new frmControls(state);
        window->setAttribute(Qt::WA_DeleteOnClose);
        *open = window;
        window->Load();
        selection::ShowInMainArea(*caller.window(), *window);
    };
}

} // namespace selvane::accessories
