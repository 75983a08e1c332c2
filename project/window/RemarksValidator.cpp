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

QValidator::State RemarksValidator::validate(QString& input, int& pos) const {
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
    const int putInEnd = static_cast<int>(input.size()) - after;
    if (putInEnd - before < excess) {
        return Invalid;
    }
    // Its tail goes, so the cursor stands behind what was kept of it.
    input.remove(putInEnd - excess, excess);
    pos = putInEnd - excess;
    return input.size() <= MaxLengthFor(input) ? Acceptable : Invalid;
}

} // namespace selvane::project
