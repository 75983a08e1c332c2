#include "project/frmAbout.h"

#include "session/ProgramVersion.h"
#include "project/ProgramTitle.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace selvane::project {

// CustomizeWindowHint with only the title hint asks for a title bar without system menu or close
// button, so the box is left by Close or by Escape, which QDialog handles itself.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // A fixed border: the box keeps the size of its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new ProgramTitle(this));
    auto* lblversion = new QLabel(this);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    lblversion->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblversion);

    auto* heading = new QLabel(QStringLiteral("Warning: ..."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* warning =
        new QLabel(QStringLiteral("This program is protected by copyright law. Copying or distributing "
                                  "it, or any part of it, without the permission of its owner is not "
                                  "allowed."),
                   this);
    // Without wrapping, the whole warning would stand on one line and stretch the box to its
    // width.
    warning->setWordWrap(true);
    layout->addWidget(warning);

    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    lblversion->setText(QString::fromStdString(VersionText(CurrentVersion())));
}

} // namespace selvane::project
