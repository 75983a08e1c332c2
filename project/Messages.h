#pragma once
// Message boxes of the project windows: the texts, icons, titles and buttons their Parts give.

#include "selection/NoticeBoxIcon.h"

#include <QMessageBox>
#include <QString>
#include <string_view>

namespace selvane::project {

// Shows a message box and waits for the engineer; returns the button chosen. An empty title shows the
// application title.
QMessageBox::StandardButton Message(QWidget* parent, const QString& text,
                                    QMessageBox::Icon icon = QMessageBox::NoIcon, const QString& title = {},
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);

inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace selvane::project
