#include "selection/unitwindow/ChoiceBox.h"

#include <QPalette>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>

namespace selvane::selection {

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    // A text that no item holds is shown as the placeholder of "no item chosen" (see initStyleOption).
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
        DropOwnValue();
        Settle();
        return;
    }
    setCurrentIndex(entry);
}

void ChoiceBox::ClearItems() {
    DropOwnValue();
    clear();
    Settle();
}

// Taking the placeholder away while no item is chosen makes the combo box choose its first item: that item
// is no value of the box, and nothing is raised for it.
void ChoiceBox::DropOwnValue() {
    stranger_.clear();
    const QSignalBlocker quiet(this);
    const int chosen = currentIndex();
    setPlaceholderText({});
    setCurrentIndex(chosen);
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
    // The box draws a value of its own as its placeholder: in the colour of a chosen item's text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        option->palette.setBrush(group, QPalette::PlaceholderText,
                                 option->palette.brush(group, QPalette::ButtonText));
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
