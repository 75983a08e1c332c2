#pragma once
// The message box icon of a notice that the core hands back, for the windows that show it.

#include "selection/Notice.h"

#include <QMessageBox>

namespace selvane::selection {

inline QMessageBox::Icon NoticeBoxIcon(NoticeIcon icon) {
    switch (icon) {
    case NoticeIcon::Information:
        return QMessageBox::Information;
    case NoticeIcon::Warning:
        return QMessageBox::Warning;
    case NoticeIcon::Critical:
        return QMessageBox::Critical;
    case NoticeIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace selvane::selection
