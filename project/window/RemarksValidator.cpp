#include "project/window/RemarksValidator.h"

#include "project/window/ProjectHeader.h"

#include <QLineEdit>

#include <algorithm>

namespace selvane::project {

namespace {

int MaxLengthFor(const QString& text) {
    return RemarksBoxMaxLength(text.toStdString());
}

} // namespace

RemarksValidator::RemarksValidator(QLineEdit* box) : QValidator(box), shown_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

QValidator::State RemarksValidator::validate(QString& input, int& /*pos*/) const {
    const int excess = static_cast<int>(input.size()) - MaxLengthFor(input);
    if (excess <= 0) {
        return Acceptable;
    }
    // What was put in lies between the start and the end the text shares with the text before the edit.
    const int shared = static_cast<int>(std::min(input.size(), shown_.size()));
    int before = 0;
    while (before < shared && input[before] == shown_[before]) {
        ++before;
    }
    int after = 0;
    while (after < shared - before &&
           input[input.size() - 1 - after] == shown_[shown_.size() - 1 - after]) {
        ++after;
    }
    const int kept = static_cast<int>(input.size()) - after - before - excess;
    if (kept <= 0) {
        return Invalid;
    }
    // The edit is refused whole, which leaves the box as it was, and what fits of it is put in as an edit of
    // its own, so the undo history stays (a text changed here would clear it).
    QLineEdit* box = qobject_cast<QLineEdit*>(parent());
    const QString fitting = input.mid(before, kept);
    QMetaObject::invokeMethod(
        box, [box, fitting] { box->insert(fitting); }, Qt::QueuedConnection);
    return Invalid;
}

} // namespace selvane::project
