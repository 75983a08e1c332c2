#include "selection/unitwindow/WindowFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace selvane::selection {

void ShowInMainArea(QWidget& main, QWidget& window) {
    if (QMdiArea* area = main.findChild<QMdiArea*>()) {
        QMdiSubWindow* frame = area->addSubWindow(&window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        frame->move(window.pos());
        frame->show();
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
