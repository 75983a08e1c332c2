#include "platform/desktop/MessageBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace selvane::desktop {

namespace {

// The widest a message box lets its text grow before it wraps it (Qt's own limit).
constexpr int kWrapWidth = 500;

// Puts a text taller than half the screen into a scrolled area in place of the box's own text label, which
// stays hidden and keeps the text (QMessageBox::text). Qt sizes a message box to its whole text otherwise,
// so that a long list pushes the buttons off the screen.
void ScrollTallText(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (label == nullptr || grid == nullptr || screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const int width = std::min(available.width() / 2, kWrapWidth);
    const int tallest = available.height() / 2;

    auto* text = new QLabel(box.text());
    text->setObjectName(QStringLiteral("messageText"));
    text->setTextFormat(box.textFormat());
    text->setTextInteractionFlags(label->textInteractionFlags());
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int height = text->heightForWidth(width);
    if (height <= tallest) {
        delete text;
        return;
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), tallest);

    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    label->hide();
    grid->addWidget(scroll, row, column, rowSpan, columnSpan);
}

} // namespace

QString ApplicationTitle() {
    return QCoreApplication::applicationName();
}

QMessageBox* CreateMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                              QMessageBox::StandardButtons buttons, const QString& title) {
    auto* box = new QMessageBox(icon, title.isEmpty() ? ApplicationTitle() : title, text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    ScrollTallText(*box);
    return box;
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons, const QString& title) {
    return static_cast<QMessageBox::StandardButton>(
        CreateMessageBox(parent, icon, text, buttons, title)->exec());
}

} // namespace selvane::desktop
