// The controls window's layout: its controls at their places (in twips, 15 to a pixel), the headings of
// its grids, and the hook wiring of its buttons.
#include "accessories/controls/window/frmControls.h"

#include "accessories/controls/window/GridCells.h"

#include "session/AppState.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/FixedGridRows.h"
#include "selection/unitwindow/WindowFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace selvane::accessories {

namespace {

constexpr int kTwipsPerPixel = 15;
const QColor kBlue(0, 0, 255);
const QColor kDarkBlue(0, 0, 192);
const QColor kBandColor(154, 179, 243);

int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

template <typename Widget>
Widget* Add(QWidget& parent, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(&parent);
    widget->setObjectName(QLatin1String(name));
    Place(*widget, left, top, width, height);
    return widget;
}

QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, int left, int top, int width,
                 int height) {
    QLabel* label = Add<QLabel>(parent, name, left, top, width, height);
    label->setText(text);
    return label;
}

void Look(QWidget& widget, const char* family, double points, bool bold, const QColor& color = {}) {
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    widget.setFont(font);
    if (color.isValid()) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, color);
        widget.setPalette(palette);
    }
}

QLabel* AddBand(QWidget& parent, const char* name, const QString& text, int top) {
    QLabel* band = AddLabel(parent, name, text, 30, top, 10980, 375);
    Look(*band, "MS Sans Serif", 13.5, true);
    band->setAlignment(Qt::AlignCenter);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, kBandColor);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    band->setPalette(palette);
    return band;
}

QPushButton* AddPictureButton(QWidget& parent, const char* name, QStyle::StandardPixmap picture, int left,
                              int top, int width, int height) {
    auto* button = Add<QPushButton>(parent, name, left, top, width, height);
    button->setIcon(parent.style()->standardIcon(picture));
    button->setIconSize(QSize(Px(width) - 12, Px(height) - 12));
    return button;
}

// The caption below a picture button: Tahoma 6.75, blue, centred.
void AddButtonLabel(QWidget& parent, const char* name, const QString& text, int left, int top, int width) {
    QLabel* label = AddLabel(parent, name, text, left, top, width, 195);
    Look(*label, "Tahoma", 6.75, false, kBlue);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

QTableWidget* AddGrid(QWidget& parent, const char* name, int columns, int left, int top, int width,
                      int height) {
    auto* grid = Add<QTableWidget>(parent, name, left, top, width, height);
    grid->setColumnCount(columns);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

struct GridColumn {
    const char* heading;
    const char* caption; // row 1 of the details grid
    int width;           // twips; 0 hides the column
    bool leftBottom;     // flexAlignLeftBottom
};

const GridColumn kDetailsGrid[kDetailsColumns] = {
    {"Sno.", "", 500, true},
    {"Unit Tag", "", 850, false},
    {"    Valve", "", 1050, true},
    {"Size", "mm", 650, true},
    {"Kv", "", 500, true},
    {"Pressure Drop", "   kPa", 1100, true},
    {"CloseOff Pres.", "   kPa", 900, true},
    {"Authority", "", 800, true},
    {"Actuator", "", 1150, true},
    {"     Type", "", 1000, false},
    {"Qty", "", 800, false},
    {"     Price", "", 900, false},
    {"", "", 0, false},
    {"", "", 0, false},
    {"", "", 0, false},
};

const GridColumn kPartColumns[] = {
    {"       Part No", "", 1300, false},
    {"  Quantity", "", 900, false},
    {"  Unit MLP", "", 1000, false},
    {"Total MLP", "", 1000, false},
};

void WriteHeadings(QTableWidget& grid, const GridColumn* columns, int count) {
    for (int c = 0; c < count; ++c) {
        SetCellText(grid, 0, c, columns[c].heading);
        if (columns[c].width == 0) {
            grid.hideColumn(c);
        } else {
            grid.setColumnWidth(c, Px(columns[c].width));
        }
    }
}

constexpr int kThermostatTop = 4920;
constexpr int kThermostatStep = 360;

Qt::Alignment DetailsAlignment(std::size_t column) {
    return kDetailsGrid[column].leftBottom ? (Qt::AlignLeft | Qt::AlignBottom) : Qt::Alignment();
}

} // namespace

frmControls::frmControls(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("frmControls"));
    BuildWindow();
}

void frmControls::BuildWindow() {
    resize(Px(12165), Px(9930));

    QLabel* title = AddLabel(*this, "Label4", QStringLiteral("Controls"), 1080, 240, 2535, 495);
    Look(*title, "Times New Roman", 24, false, kBlue);

    auto* frame = Add<QFrame>(*this, "Frame1", 600, 720, 11055, 7215);
    frame->setFrameShape(QFrame::Box);
    AddBand(*frame, "Label3", QStringLiteral("Motorized Valves"), 120);
    stControl = Add<QTabWidget>(*frame, "stControl", 60, 525, 10905, 3855);
    auto* summary = new QWidget;
    auto* details = new QWidget;
    stControl->addTab(summary, QString(12, QLatin1Char(' ')) + QStringLiteral("Summary") +
                                   QString(12, QLatin1Char(' ')));
    stControl->addTab(details, QString(11, QLatin1Char(' ')) + QStringLiteral("Details") +
                                   QString(15, QLatin1Char(' ')));
    BuildSummaryTab(*summary);
    BuildDetailsTab(*details);
    AddBand(*frame, "Label5", QStringLiteral("Thermostats"), 4440);
    BuildThermostatLines(*frame);

    QLabel* grandCaption =
        AddLabel(*this, "Label9", QStringLiteral("Grand Total [USD] :"), 7800, 8040, 2055, 375);
    Look(*grandCaption, "Times New Roman", 12, true, kBlue);
    lblGrandTotal = AddLabel(*this, "lblGrandTotal", QString(), 9854, 8051, 1575, 375);
    Look(*lblGrandTotal, "Times New Roman", 11.25, true);
    lblGrandTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QPushButton* cmdExport =
        AddPictureButton(*this, "cmdExport", QStyle::SP_DialogSaveButton, 360, 8760, 600, 615);
    Option1 = Add<QRadioButton>(*this, "Option1", 1080, 8760, 2055, 255);
    Option1->setText(QStringLiteral("Submital Sheet"));
    Option2 = Add<QRadioButton>(*this, "Option2", 1080, 9120, 2055, 255);
    Option2->setText(QStringLiteral("Order Form"));
    Option2->setEnabled(false);

    auto* fraSub = Add<QWidget>(*this, "fraSub", 8280, 8760, 3615, 870);
    QPushButton* cmdUpdate =
        AddPictureButton(*fraSub, "cmdUpdate", QStyle::SP_DialogApplyButton, 750, 24, 615, 615);
    AddButtonLabel(*fraSub, "lblUpdate", QStringLiteral("Update"), 750, 639, 615);
    QPushButton* cmdClear =
        AddPictureButton(*fraSub, "cmdClear", QStyle::SP_DialogResetButton, 1500, 0, 615, 615);
    AddButtonLabel(*fraSub, "lblClear", QStringLiteral("Clear"), 1500, 615, 615);
    QPushButton* cmdPrint =
        AddPictureButton(*fraSub, "cmdPrint", QStyle::SP_FileDialogContentsView, 2250, 0, 615, 615);
    AddButtonLabel(*fraSub, "Label2", QStringLiteral("Print"), 2250, 615, 615);
    QPushButton* Command1 =
        AddPictureButton(*fraSub, "Command1", QStyle::SP_DialogCloseButton, 3000, 0, 615, 615);
    AddButtonLabel(*fraSub, "Label1", QStringLiteral("Close"), 3000, 615, 615);

    const auto on = [this](QPushButton* button, void (frmControls::*event)()) {
        connect(button, &QPushButton::clicked, this,
                [this, event] { desktop::GuardEvent(this, [&] { (this->*event)(); }); });
    };
    on(cmdUpdate, &frmControls::cmdUpdate_Click);
    on(cmdClear, &frmControls::cmdClear_Click);
    on(cmdPrint, &frmControls::cmdPrint_Click);
    on(cmdExport, &frmControls::cmdExport_Click);
    on(findChild<QPushButton*>(QStringLiteral("Command2")), &frmControls::Command2_Click);
    // Close: the window goes; nothing is saved or asked.
    connect(Command1, &QPushButton::clicked, this, [this] { selection::FrameOf(*this)->close(); });
}

void frmControls::BuildSummaryTab(QWidget& tab) {
    AddLabel(tab, "Label14", QStringLiteral("Valve Type"), 1080, 150, 1695, 255);
    cbovType = Add<QComboBox>(tab, "cbovType", 2280, 120, 2055, 315);
    AddLabel(tab, "Label12", QStringLiteral("Pressure"), 1080, 510, 1695, 255);
    cboPressure = Add<QComboBox>(tab, "cboPressure", 2280, 480, 2055, 315);
    cboPressure->setEnabled(false);
    AddLabel(tab, "Label11", QStringLiteral("Actuator Type"), 1080, 900, 1695, 255);
    cboAct = Add<QComboBox>(tab, "cboAct", 2280, 870, 2055, 315);
    AddPictureButton(tab, "Command2", QStyle::SP_BrowserReload, 4680, 480, 615, 615);
    AddButtonLabel(tab, "Label13", QStringLiteral("Select"), 4680, 1095, 615);

    const auto heading = [&tab](const char* name, const QString& text, int left, int top, int width) {
        QLabel* label = AddLabel(tab, name, text, left, top, width, 255);
        Look(*label, "MS Sans Serif", 8.25, true, kDarkBlue);
        return label;
    };
    heading("Label8", QStringLiteral("Selection Summary"), 1080, 1245, 1695);
    fgSummary = AddGrid(tab, "fgSummary", 4, 1080, 1500, 4575, 1860);
    heading("Label15", QStringLiteral("Total Selection MLP [US$] :"), 1920, 3480, 2415);
    lblTotSelect = AddLabel(tab, "lblTotSelect", QString(), 4440, 3480, 1095, 255);
    lblTotSelect->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* line = Add<QFrame>(tab, "Line1", 5820, 360, 15, 3000);
    line->setFrameShape(QFrame::VLine);

    heading("Label17", QStringLiteral("Spare Parts Summary"), 6000, 60, 1935);
    QLabel* columns =
        AddLabel(tab, "Label21", QStringLiteral("     Part Number       Quantity  Unit MLP      Total"), 6000,
                 500, 4575, 230);
    Look(*columns, "Comic Sans MS", 9, false, Qt::white);
    columns->setAutoFillBackground(true);
    QPalette palette = columns->palette();
    palette.setColor(QPalette::Window, QColor(128, 165, 234));
    columns->setPalette(palette);
    cboParts = Add<QComboBox>(tab, "cboParts", 6000, 720, 1695, 315);
    cboParts->setEditable(true);
    Add<QLineEdit>(tab, "Text2", 7715, 720, 855, 285)->setAlignment(Qt::AlignCenter);
    for (const auto& [name, left, width] :
         {std::tuple{"Text1", 8590, 855}, std::tuple{"Text3", 9480, 1095}}) {
        auto* box = Add<QLineEdit>(tab, name, left, 720, width, 285);
        box->setAlignment(Qt::AlignRight);
        box->setReadOnly(true);
    }
    for (const auto& [name, text, left] :
         {std::tuple{"cmdAdd", "+", 9720}, std::tuple{"cmdDel", "-", 10200}}) {
        auto* button = Add<QPushButton>(tab, name, left, 1080, 375, 375);
        button->setText(QLatin1String(text));
        Look(*button, "Comic Sans MS", 12, true);
    }
    fgSpare = AddGrid(tab, "fgSpare", 4, 6000, 1500, 4575, 1860);
    heading("Label18", QStringLiteral("Total Spare Parts MLP [US$] :"), 6720, 3480, 2655);
    Label19 = AddLabel(tab, "Label19", QString(), 9360, 3480, 1095, 255);
    Label19->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmControls::BuildDetailsTab(QWidget& tab) {
    QLabel* caption = AddLabel(tab, "Label10", QStringLiteral("Details"), 720, 120, 5415, 255);
    Look(*caption, "MS Sans Serif", 8.25, true, kDarkBlue);
    fgDetails = AddGrid(tab, "fgDetails", kDetailsColumns, 720, 360, 9975, 3300);
}

void frmControls::BuildThermostatLines(QWidget& frame) {
    for (std::size_t i = 0; i < kThermostatLines; ++i) {
        const int top = kThermostatTop + kThermostatStep * static_cast<int>(i);
        const std::string index = "_" + std::to_string(i);
        const auto name = [&index](const char* control) { return control + index; };
        lblModel[i] = AddLabel(frame, name("lblModel").c_str(), QString(), 240, top, 1695, 285);
        lblDescription[i] =
            AddLabel(frame, name("lblDescription").c_str(), QString(), 2280, top, i == 1 ? 2775 : 2655, 285);
        txtqty[i] = Add<QLineEdit>(frame, name("txtqty").c_str(), 5760, top, 975, 285);
        txtqty[i]->setAlignment(Qt::AlignCenter);
        QPalette palette = txtqty[i]->palette();
        palette.setColor(QPalette::Base, QColor(255, 254, 236));
        txtqty[i]->setPalette(palette);
        lblUnitMLP[i] = AddLabel(frame, name("lblUnitMLP").c_str(), QString(), 7560, top, 855, 285);
        lblUnitMLP[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTotal[i] = AddLabel(frame, name("lblTotal").c_str(), QString(), 9360, top, 1335, 285);
        lblTotal[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The details rows from grid row 2 on, and the one empty row that ends the grid.
void frmControls::ShowValveRows(const std::vector<ValveRow>& rows) {
    fgDetails->setRowCount(static_cast<int>(rows.size()) + 3);
    EmptyRow(*fgDetails, 2);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < kDetailsColumns; ++c) {
            SetCellText(*fgDetails, static_cast<int>(r) + 2, static_cast<int>(c), rows[r][c],
                        DetailsAlignment(c));
        }
    }
    EmptyRow(*fgDetails, fgDetails->rowCount() - 1);
}

std::vector<ValveRow> frmControls::ShownValveRows() const {
    std::vector<ValveRow> rows;
    for (int r = 2; r < fgDetails->rowCount() - 1; ++r) {
        ValveRow row;
        for (std::size_t c = 0; c < kDetailsColumns; ++c) {
            row[c] = CellText(*fgDetails, r, static_cast<int>(c));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Part lines from row 1 on; the grid keeps one more row after them (the actuator line or an empty row).
void frmControls::ShowPartLines(QTableWidget& grid, const std::vector<PartLine>& lines) {
    grid.setRowCount(static_cast<int>(lines.size()) + 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetCellText(grid, row, 0, lines[i].partNo);
        SetCellText(grid, row, 1, lines[i].quantity);
        SetCellText(grid, row, 2, lines[i].unitMLP);
        SetCellText(grid, row, 3, lines[i].totalMLP);
    }
    EmptyRow(grid, grid.rowCount() - 1);
}

void frmControls::InitSummaryGrid() {
    WriteHeadings(*fgSummary, kPartColumns, 4);
}

void frmControls::InitSpareGrid() {
    WriteHeadings(*fgSpare, kPartColumns, 4);
}

void frmControls::InitDetailsGrid() {
    for (std::size_t c = 0; c < kDetailsColumns; ++c) {
        const int column = static_cast<int>(c);
        SetCellText(*fgDetails, 0, column, kDetailsGrid[c].heading, DetailsAlignment(c));
        SetCellText(*fgDetails, 1, column, kDetailsGrid[c].caption, DetailsAlignment(c));
    }
    WriteHeadings(*fgDetails, kDetailsGrid, kDetailsColumns);
}

} // namespace selvane::accessories
