#include "selection/unitwindow/WindowFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace selvane::selection {

void ShowInMainArea(QWidget& main, QWidget& window) {
    if (QMdiArea* area = main.findChild<QMdiArea*>()) {
        const QPoint place = window.pos();
        QMdiSubWindow* frame = area->addSubWindow(&window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        frame->show();
        // The window's own place, moved left as far as needed (not past the area's left edge) so that a
        // window narrower than the area does not reach beyond it and bring up a scroll bar.
        const int room = area->viewport()->width() - frame->width();
        frame->move(std::max(0, std::min(place.x(), room)), place.y());
    } else {
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        window.show();
    }
}

QWidget* FrameOf(QWidget& window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    return frame != nullptr ? static_cast<QWidget*>(frame) : &window;
}

} // namespace selvane::selection
