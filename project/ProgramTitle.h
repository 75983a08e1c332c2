#pragma once

#include <QWidget>

namespace selvane::project {

// The program's title block of the start-up window and the About box: "Fan Coil Unit" drawn twice, offset
// for a shadow, above "Standard & District Cooling" and "Selection Software".
class ProgramTitle : public QWidget {
    Q_OBJECT

public:
    explicit ProgramTitle(QWidget* parent = nullptr);
};

} // namespace selvane::project
