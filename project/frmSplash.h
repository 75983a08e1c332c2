#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace selvane {
struct AppState;
}

namespace selvane::project {

// The start-up window: shows the version and the installation's region, sets RegionCode from the
// installation record, and after Timer1 (3000 ms) unloads itself and loads the main window.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int HandOverMs = 3000;

    explicit frmSplash(AppState& state, QWidget* parent = nullptr);

private:
    void Timer1_Timer();

    AppState& state_;
    QLabel* lblVersion_;
    QLabel* regionLine_; // Label4 element 2
    QTimer* Timer1_;
};

} // namespace selvane::project
