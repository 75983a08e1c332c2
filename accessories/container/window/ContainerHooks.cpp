/*
 * Makes ShowContainer open frmContainer; the lambda refers to the AppState that holds it, which
 * must stay in place.
 */
#include "accessories/container/window/ContainerHooks.h"

#include "accessories/container/window/frmContainer.h"
#include "session/AppState.h"

namespace selvane::accessories {

void InstallContainerHooks(AppState& state) {
    state.Windows.ShowContainer = [&state](QWidget& caller) { frmContainer::Open(state, caller); };
}

} // namespace selvane::accessories
