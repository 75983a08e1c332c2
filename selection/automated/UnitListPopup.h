#pragma once
// The right-click menu over the multi-unit window's unit list: the main window's "&Operate" menu pops up at
// the mouse once a unit of the list has been chosen.

#include <QObject>

class QMenu;

namespace selvane::selection {

class frmFCUSelect;

class UnitListPopup : public QObject {
public:
    // `menu` may be missing (a window outside the main window): then nothing pops up.
    UnitListPopup(frmFCUSelect& window, QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmFCUSelect& window_;
    QMenu* menu_;
    QWidget* list_;
};

} // namespace selvane::selection
