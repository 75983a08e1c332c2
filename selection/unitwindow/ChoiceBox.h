#pragma once
// A drop-down choice box that behaves as the windows' combo boxes do: its value is the text of the item
// chosen or, when it was given a text its list lacks (a stored inlet, a supply no longer offered), that text,
// shown with no item chosen. Changed fires whenever the value changes, Clicked whenever an item becomes
// chosen; both fire for changes made by the program, neither when the value stays the same.

#include <QComboBox>
#include <QString>

namespace selvane::selection {

class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    QString Value() const;
    // Chooses the first item whose text equals `text`; without one, shows `text` with no item chosen.
    void SetValue(const QString& text);
    // Chooses item `entry` (-1: none, the value becomes empty). An entry beyond the list changes nothing.
    void SetEntry(int entry);
    // Empties the list; the value becomes empty.
    void ClearItems();
    void AddItems(const QStringList& items);
    QStringList Items() const;

signals:
    void Changed();
    void Clicked();

protected:
    // A box without items (the inlet) still shows its value as an enabled box does.
    void initStyleOption(QStyleOptionComboBox* option) const override;

private:
    void OnIndexChanged(int index);
    // Forgets the value that no item holds, leaving the chosen item (or none) as it is.
    void DropOwnValue();
    void Settle();

    QString stranger_; // the value shown that no item holds
    QString lastValue_;
};

} // namespace selvane::selection
