#pragma once
// The message box icon of a notice that a report hands back.

#include "selection/Notice.h"

#include <QMessageBox>

namespace selvane::reports {

inline QMessageBox::Icon NoticeBoxIcon(selection::NoticeIcon icon) {
    switch (icon) {
    case selection::NoticeIcon::Information:
        return QMessageBox::Information;
    case selection::NoticeIcon::Warning:
        return QMessageBox::Warning;
    case selection::NoticeIcon::Critical:
        return QMessageBox::Critical;
    case selection::NoticeIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace selvane::reports
