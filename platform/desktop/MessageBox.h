#pragma once

#include <QMessageBox>

class QString;
class QWidget;

namespace selvane::desktop {

// Message boxes carry no title of their own: they show the application title.
QString ApplicationTitle();

// A message box with the application title, one OK button and the given icon; deleted when it closes.
QMessageBox* CreateMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);

// Shows the message box and waits until the engineer closes it.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);

} // namespace selvane::desktop
