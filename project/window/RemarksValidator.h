#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace selvane::project {

// Holds the remarks box to what the record keeps (RemarksBoxMaxLength, which depends on whether the box
// begins with the blank the remarks are shown behind) without setting the box's text again, so the cursor,
// the selection and the undo history stay where the engineer left them. A key that would pass the limit is
// refused; a paste or an input method's text is cut to what still fits, as a box's most length cuts it: its
// beginning, put in where the cursor stood (over the selection) as an edit of its own, once the event that
// brought the text has ended.
class RemarksValidator : public QValidator {
public:
    explicit RemarksValidator(QLineEdit* box);

    State validate(QString& input, int& pos) const override;

private:
    // The box as the edit under validation found it: its text, and where the text typed or pasted goes in
    // (the selection it replaces, from `start` to `end`; the cursor when they are equal).
    struct Before {
        QString text;
        int start = 0;
        int end = 0;
    };
    void NoteBox();

    QLineEdit* box_;
    Before before_;
};

} // namespace selvane::project
