#pragma once

#include <QMessageBox>

class QString;
class QWidget;

namespace selvane::desktop {

// Message boxes carry no title of their own: they show the application title.
QString ApplicationTitle();

// A message box with the given icon, text and buttons, titled `title` or, when that is empty, with the
// application title; deleted when it closes. A text taller than half the screen (a list of a line per unit)
// scrolls inside the box, so that the box and its buttons stay on the screen.
QMessageBox* CreateMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                              QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                              const QString& title = {});

// Shows such a message box and waits until the engineer closes it; returns the button chosen.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           const QString& title = {});

} // namespace selvane::desktop
