#include "selection/unitwindow/ChoiceBox.h"

#include <QPalette>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>

namespace selvane::selection {

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    // A text that no item holds is shown as the placeholder of "no item chosen", in the ordinary text colour.
    QPalette shown = palette();
    shown.setColor(QPalette::PlaceholderText, shown.color(QPalette::Text));
    setPalette(shown);
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, &ChoiceBox::OnIndexChanged);
}

QString ChoiceBox::Value() const {
    return currentIndex() >= 0 ? currentText() : stranger_;
}

void ChoiceBox::SetValue(const QString& text) {
    const int entry = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (entry >= 0 || text.isEmpty()) {
        SetEntry(entry);
        return;
    }
    stranger_ = text;
    setPlaceholderText(text);
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(-1);
    }
    Settle();
}

void ChoiceBox::SetEntry(int entry) {
    if (entry >= count()) {
        return;
    }
    if (entry < 0 && currentIndex() < 0) {
        stranger_.clear();
        setPlaceholderText({});
        Settle();
        return;
    }
    setCurrentIndex(entry);
}

void ChoiceBox::ClearItems() {
    stranger_.clear();
    setPlaceholderText({});
    {
        // Emptying a list that shows a value of its own (no item chosen) passes through its first item: that
        // item is no value of the box and raises nothing.
        const QSignalBlocker quiet(this);
        clear();
    }
    Settle();
}

void ChoiceBox::AddItems(const QStringList& items) {
    const QSignalBlocker quiet(this); // adding to an empty list chooses nothing
    const int chosen = currentIndex();
    addItems(items);
    setCurrentIndex(chosen);
}

void ChoiceBox::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    if (isEnabled()) {
        option->state |= QStyle::State_Enabled;
    }
}

QStringList ChoiceBox::Items() const {
    QStringList items;
    for (int entry = 0; entry < count(); ++entry) {
        items << itemText(entry);
    }
    return items;
}

void ChoiceBox::OnIndexChanged(int index) {
    if (index >= 0) {
        stranger_.clear();
        setPlaceholderText({});
    }
    Settle();
    if (index >= 0) {
        emit Clicked();
    }
}

void ChoiceBox::Settle() {
    const QString value = Value();
    if (value != lastValue_) {
        lastValue_ = value;
        emit Changed();
    }
}

} // namespace selvane::selection
