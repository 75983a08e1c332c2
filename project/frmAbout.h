#pragma once

#include <QDialog>

namespace selvane::project {

// The About box: the program version again, opened modally from the Help menu.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
};

} // namespace selvane::project
