#include "project/window/RemarksValidator.h"

#include "project/window/ProjectHeader.h"

#include <QLineEdit>

#include <algorithm>

namespace selvane::project {

namespace {

int MaxLengthFor(const QString& text) {
    return RemarksBoxMaxLength(text.toStdString());
}

// Puts `text` in over the selection from `start` to `end` of the box, as an edit that undo takes back alone:
// a cursor that moves ends the edit before it in the box's undo history, as a selection replaced does.
void InsertAsOwnEdit(QLineEdit* box, int start, int end, const QString& text) {
    if (start == end) {
        box->setCursorPosition(start > 0 ? start - 1 : std::min<int>(1, box->text().size()));
        box->setCursorPosition(start);
    } else {
        box->setSelection(start, end - start);
    }
    box->insert(text);
}

} // namespace

RemarksValidator::RemarksValidator(QLineEdit* box) : QValidator(box), box_(box) {
    before_.text = box->text();
    NoteBox();
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        before_.text = text;
        NoteBox();
    });
    connect(box, &QLineEdit::cursorPositionChanged, this, &RemarksValidator::NoteBox);
    connect(box, &QLineEdit::selectionChanged, this, &RemarksValidator::NoteBox);
}

// Notes where the next edit goes in. An input method's text moves the cursor before the edit is validated and
// its text told: a box whose text is not the one noted is in the middle of an edit, which changes nothing
// here.
void RemarksValidator::NoteBox() {
    if (box_->text() != before_.text) {
        return;
    }
    if (box_->hasSelectedText()) {
        before_.start = box_->selectionStart();
        before_.end = box_->selectionEnd();
    } else {
        before_.start = before_.end = box_->cursorPosition();
    }
}

QValidator::State RemarksValidator::validate(QString& input, int& /*pos*/) const {
    const int excess = static_cast<int>(input.size()) - MaxLengthFor(input);
    if (excess <= 0) {
        return Acceptable;
    }
    // What was put in stands where the selection stood, between the text before it and the text after it.
    const QString& was = before_.text;
    const int start = before_.start;
    const int after = static_cast<int>(was.size()) - before_.end;
    const int put = static_cast<int>(input.size()) - start - after;
    if (put <= excess || QStringView(input).left(start) != QStringView(was).left(start) ||
        QStringView(input).right(after) != QStringView(was).right(after)) {
        return Invalid;
    }
    // The edit is refused whole, which leaves the box as it was, and what fits of it is put in as an edit of
    // its own, so the undo history stays (a text changed here would clear it).
    const QString fitting = input.mid(start, put - excess);
    QLineEdit* box = box_;
    const int end = before_.end;
    QMetaObject::invokeMethod(
        box,
        [box, was, start, end, fitting] {
            if (box->text() == was) {
                InsertAsOwnEdit(box, start, end, fitting);
            }
        },
        Qt::QueuedConnection);
    return Invalid;
}

} // namespace selvane::project
