#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace selvane::project {

// Holds the remarks box to what the record keeps (RemarksBoxMaxLength, which depends on whether the box
// begins with the blank the remarks are shown behind) without setting the box's text again, so the cursor,
// the selection and the undo history stay where the engineer left them. A key that would pass the limit is
// refused; a paste or an input method's text is cut to what still fits, as a box's most length cuts it (the
// part that fits is put in as an edit of its own once the event that brought the text has ended).
class RemarksValidator : public QValidator {
public:
    explicit RemarksValidator(QLineEdit* box);

    State validate(QString& input, int& pos) const override;

private:
    QString shown_; // the box's text before the edit under validation
};

} // namespace selvane::project
