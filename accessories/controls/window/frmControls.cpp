// The controls window's layout: its controls in the order and arrangement of the engineer's form, laid out
// so that every text shows whole in whatever fonts the desktop gives; the headings of its grids; the hook
// wiring of its buttons.
#include "accessories/controls/window/frmControls.h"

#include "accessories/controls/window/GridCells.h"

#include "platform/desktop/EventGuard.h"
#include "platform/desktop/FixedGridRows.h"
#include "platform/runtime/Text.h"
#include "selection/unitwindow/WindowFrame.h"
#include "session/AppState.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>
#include <iterator>
#include <utility>

namespace selvane::accessories {

namespace {

constexpr int kTwipsPerPixel = 15;
// The window measures 12165 x 9930 twips; it grows only where its texts need more room.
constexpr int kWindowWidth = 12165;
constexpr int kWindowHeight = 9930;
constexpr int kPictureButton = 615; // the picture buttons are squares of 615 twips
constexpr int kSpacing = 4;         // pixels between neighbouring controls
const QColor kBlue(0, 0, 255);
const QColor kDarkBlue(0, 0, 192);
// The light blue bands; their texts are dark blue, since white on these blues cannot be read.
const QColor kBandColor(154, 179, 243);
const QColor kColumnsBand(128, 165, 234);
const QColor kQuantityBack(255, 254, 236);

// The widest texts that the price labels show: unit prices "#,##0.00" below 100 000, totals below 10
// million and the selection total as a plain decimal number.
const QString kWidestUnitPrice = QStringLiteral("99,999.99");
const QString kWidestTotal = QStringLiteral("9,999,999.99");
const QString kWidestPlainTotal = QStringLiteral("9999999.99");
// Quantities have at most five digits (they are stored as 16-bit integers).
const QString kWidestQuantity = QStringLiteral("99999");

int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

template <typename Widget> Widget* Make(QWidget& parent, const char* name) {
    auto* widget = new Widget(&parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* MakeLabel(QWidget& parent, const char* name, const QString& text) {
    QLabel* label = Make<QLabel>(parent, name);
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

void Background(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(role == QPalette::Window);
}

// A label that never becomes narrower than `widest` needs in its own font, nor than `twips`.
void HoldRoomFor(QWidget& widget, const QString& widest, int twips = 0) {
    const int margins = widget.contentsMargins().left() + widget.contentsMargins().right() + 4;
    widget.setMinimumWidth(std::max(Px(twips), widget.fontMetrics().horizontalAdvance(widest) + margins));
}

// A figure label: right-aligned, with room for the widest figure it shows.
QLabel* MakeFigure(QWidget& parent, const char* name, const QString& widest, int twips) {
    QLabel* label = MakeLabel(parent, name, QString());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HoldRoomFor(*label, widest, twips);
    return label;
}

// The blue band over a part of the frame: "Motorized Valves", "Thermostats".
QLabel* MakeBand(QWidget& parent, const char* name, const QString& text) {
    QLabel* band = MakeLabel(parent, name, text);
    Look(*band, "MS Sans Serif", 13.5, true, kDarkBlue);
    band->setAlignment(Qt::AlignCenter);
    Background(*band, QPalette::Window, kBandColor);
    band->setMinimumHeight(Px(375));
    return band;
}

// A caption of the summary tab: MS Sans Serif 8.25 bold, dark blue.
QLabel* MakeCaption(QWidget& parent, const char* name, const QString& text) {
    QLabel* label = MakeLabel(parent, name, text);
    Look(*label, "MS Sans Serif", 8.25, true, kDarkBlue);
    return label;
}

// A picture button with its caption below it (Tahoma 6.75, blue, centred), as one column of a layout.
QPushButton* AddPictureButton(QBoxLayout& row, QWidget& parent, const char* name,
                              QStyle::StandardPixmap picture, const char* captionName,
                              const QString& caption) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    QPushButton* button = Make<QPushButton>(parent, name);
    button->setIcon(parent.style()->standardIcon(picture));
    button->setFixedSize(Px(kPictureButton), Px(kPictureButton));
    button->setIconSize(QSize(Px(kPictureButton) - 12, Px(kPictureButton) - 12));
    column->addWidget(button, 0, Qt::AlignHCenter);
    QLabel* label = MakeLabel(parent, captionName, caption);
    Look(*label, "Tahoma", 6.75, false, kBlue);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(label);
    row.addLayout(column);
    return button;
}

// A total below a grid, right-aligned: its caption and the figure in a box of its own; returns the figure.
QLabel* AddTotal(QBoxLayout& column, QWidget& parent, const char* captionName, const QString& caption,
                 const char* figureName) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    QLabel* label = MakeCaption(parent, captionName, caption);
    QLabel* figure = MakeFigure(parent, figureName, kWidestPlainTotal, 1095);
    Background(*figure, QPalette::Window, figure->palette().color(QPalette::Base));
    label->setBuddy(figure);
    row->addWidget(label);
    row->addWidget(figure);
    column.addLayout(row);
    return figure;
}

QTableWidget* MakeGrid(QWidget& parent, const char* name, int columns, int minimumWidthTwips) {
    QTableWidget* grid = Make<QTableWidget>(parent, name);
    grid->setColumnCount(columns);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMinimumWidth(Px(minimumWidthTwips));
    return grid;
}

// A column of the summary and spare grids: its heading and its least width.
struct PartColumn {
    const char* heading;
    int width; // twips
};

const PartColumn kPartColumns[] = {
    {"       Part No", 1300},
    {"  Quantity", 900},
    {"  Unit MLP", 1000},
    {"Total MLP", 1000},
};

// A column of the details grid: its heading (row 0), its caption (row 1), whether it shows, and its
// alignment. The shown columns are as wide as their texts: the heading by its longest word as it wraps,
// the tags, part numbers and figures whole, so that the twelve columns fit the grid.
struct DetailsColumn {
    const char* heading;
    const char* caption;
    bool shown;
    bool leftBottom; // flexAlignLeftBottom
};

const DetailsColumn kDetailsGrid[kDetailsColumns] = {
    {"Sno.", "", true, true},
    {"Unit Tag", "", true, false},
    {"    Valve", "", true, true},
    {"Size", "mm", true, true},
    {"Kv", "", true, true},
    {"Pressure Drop", "", true, true}, // its caption is that of the figures shown (ShowPressureDropCaption)
    {"CloseOff Pres.", "   kPa", true, true},
    {"Authority", "", true, true},
    {"Actuator", "", true, true},
    {"     Type", "", true, false},
    {"Qty", "", true, false},
    {"     Price", "", true, false},
    {"", "", false, false}, // the coil water flow
    {"", "", false, false}, // the unit's water-flow caption
    {"", "", false, false}, // the unit's pressure-drop caption
};

// The blanks before a caption of the details grid's units row.
constexpr const char* kCaptionIndent = "   ";

// The headings and widths of the summary or the spare grid.
void WritePartHeadings(QTableWidget& grid) {
    for (int c = 0; c < static_cast<int>(std::size(kPartColumns)); ++c) {
        SetCellText(grid, 0, c, kPartColumns[c].heading);
        grid.setColumnWidth(c, Px(kPartColumns[c].width));
    }
}

Qt::Alignment DetailsAlignment(std::size_t column) {
    return kDetailsGrid[column].leftBottom ? (Qt::AlignLeft | Qt::AlignBottom) : Qt::Alignment();
}

// The thermostat lines' columns: part designation, description, quantity, unit MLP, total.
enum ThermostatColumn { kModelColumn, kDescriptionColumn, kQuantityColumn, kUnitMLPColumn, kTotalColumn };

void ShowPartLine(QTableWidget& grid, int row, const PartLine& line) {
    SetCellText(grid, row, 0, line.partNo);
    SetCellText(grid, row, 1, line.quantity);
    SetCellText(grid, row, 2, line.unitMLP);
    SetCellText(grid, row, 3, line.totalMLP);
}

} // namespace

frmControls::frmControls(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("frmControls"));
    BuildWindow();
}

void frmControls::BuildWindow() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(Px(360), Px(120), Px(360), Px(120));
    root->setSpacing(kSpacing);

    auto* titleRow = new QHBoxLayout;
    QLabel* title = MakeLabel(*this, "Label4", QStringLiteral("Controls"));
    Look(*title, "Times New Roman", 24, false, kBlue);
    titleRow->addSpacing(Px(1080 - 360));
    titleRow->addWidget(title);
    titleRow->addStretch();
    QLabel* projectCaption = MakeCaption(*this, "lblProjectCaption", QStringLiteral("Project :"));
    lblProject = MakeLabel(*this, "lblProject", QString());
    Look(*lblProject, "MS Sans Serif", 8.25, true);
    projectCaption->setBuddy(lblProject);
    titleRow->addWidget(projectCaption, 0, Qt::AlignBottom);
    titleRow->addWidget(lblProject, 0, Qt::AlignBottom);
    root->addLayout(titleRow);

    root->addWidget(BuildFrame(), 1);

    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    QLabel* grandCaption = MakeLabel(*this, "Label9", QStringLiteral("Grand Total [USD] :"));
    Look(*grandCaption, "Times New Roman", 12, true, kBlue);
    totalRow->addWidget(grandCaption);
    lblGrandTotal = MakeLabel(*this, "lblGrandTotal", QString());
    Look(*lblGrandTotal, "Times New Roman", 11.25, true);
    lblGrandTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HoldRoomFor(*lblGrandTotal, kWidestTotal, 1575);
    totalRow->addWidget(lblGrandTotal);
    root->addLayout(totalRow);

    root->addLayout(BuildCommandRow());
}

QSize frmControls::OpeningSize() const {
    return QSize(Px(kWindowWidth), Px(kWindowHeight)).expandedTo(minimumSizeHint());
}

void frmControls::FitFrame() {
    QWidget* frame = selection::FrameOf(*this);
    // The frame's border and title bar, from its margins: its size may not follow the window's yet.
    const QMargins border = frame != this ? frame->contentsMargins() : QMargins();
    const QSize decoration(border.left() + border.right(), border.top() + border.bottom());
    setFixedSize((QSize(Px(kWindowWidth), Px(kWindowHeight)) - decoration).expandedTo(minimumSizeHint()));
    frame->resize(size() + decoration);
}

QWidget* frmControls::BuildFrame() {
    auto* frame = Make<QFrame>(*this, "Frame1");
    frame->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(kSpacing);
    layout->addWidget(MakeBand(*frame, "Label3", QStringLiteral("Motorized Valves")));
    stControl = Make<QTabWidget>(*frame, "stControl");
    stControl->addTab(BuildSummaryTab(), QString(12, QLatin1Char(' ')) + QStringLiteral("Summary") +
                                             QString(12, QLatin1Char(' ')));
    stControl->addTab(BuildDetailsTab(), QString(11, QLatin1Char(' ')) + QStringLiteral("Details") +
                                             QString(15, QLatin1Char(' ')));
    layout->addWidget(stControl, 1);
    layout->addWidget(MakeBand(*frame, "Label5", QStringLiteral("Thermostats")));

    // Thermostat lines 0 to 5: part designation, description, the quantity typed, unit MLP and total.
    auto* lines = new QGridLayout;
    lines->setContentsMargins(Px(240), 0, Px(240), kSpacing);
    lines->setHorizontalSpacing(Px(360));
    lines->setVerticalSpacing(kSpacing);
    for (std::size_t i = 0; i < kThermostatLines; ++i) {
        const int row = static_cast<int>(i);
        const std::string index = "_" + std::to_string(i);
        const auto name = [&index](const char* control) { return control + index; };
        lblModel[i] = MakeLabel(*frame, name("lblModel").c_str(), QString());
        lblModel[i]->setMinimumWidth(Px(1695));
        lblDescription[i] = MakeLabel(*frame, name("lblDescription").c_str(), QString());
        txtqty[i] = Make<QLineEdit>(*frame, name("txtqty").c_str());
        txtqty[i]->setAlignment(Qt::AlignCenter);
        Background(*txtqty[i], QPalette::Base, kQuantityBack);
        HoldRoomFor(*txtqty[i], kWidestQuantity, 975);
        txtqty[i]->setMaximumWidth(txtqty[i]->minimumWidth());
        lblUnitMLP[i] = MakeFigure(*frame, name("lblUnitMLP").c_str(), kWidestUnitPrice, 855);
        lblTotal[i] = MakeFigure(*frame, name("lblTotal").c_str(), kWidestTotal, 1335);
        lines->addWidget(lblModel[i], row, kModelColumn);
        lines->addWidget(lblDescription[i], row, kDescriptionColumn);
        lines->addWidget(txtqty[i], row, kQuantityColumn);
        lines->addWidget(lblUnitMLP[i], row, kUnitMLPColumn);
        lines->addWidget(lblTotal[i], row, kTotalColumn);
    }
    lines->setColumnStretch(kDescriptionColumn, 1);
    layout->addLayout(lines);
    // The fixed part designations and descriptions show from the start, so the lines take their room.
    ShowThermostats(EmptyThermostatLines());
    return frame;
}

QLayout* frmControls::BuildCommandRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(Px(120));
    QPushButton* cmdExport = Make<QPushButton>(*this, "cmdExport");
    cmdExport->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdExport->setFixedSize(Px(600), Px(kPictureButton));
    cmdExport->setIconSize(QSize(Px(600) - 12, Px(kPictureButton) - 12));
    row->addWidget(cmdExport, 0, Qt::AlignTop);
    auto* options = new QVBoxLayout;
    options->setSpacing(kSpacing);
    Option1 = Make<QRadioButton>(*this, "Option1");
    Option1->setText(QStringLiteral("Submital Sheet"));
    Option2 = Make<QRadioButton>(*this, "Option2");
    Option2->setText(QStringLiteral("Order Form"));
    Option2->setEnabled(false);
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addStretch();
    row->addLayout(options);
    row->addStretch();

    auto* fraSub = Make<QWidget>(*this, "fraSub");
    auto* buttons = new QHBoxLayout(fraSub);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(Px(135));
    QPushButton* cmdUpdate = AddPictureButton(*buttons, *fraSub, "cmdUpdate", QStyle::SP_DialogApplyButton,
                                              "lblUpdate", QStringLiteral("Update"));
    QPushButton* cmdClear = AddPictureButton(*buttons, *fraSub, "cmdClear", QStyle::SP_DialogResetButton,
                                             "lblClear", QStringLiteral("Clear"));
    QPushButton* cmdPrint = AddPictureButton(*buttons, *fraSub, "cmdPrint", QStyle::SP_FileDialogContentsView,
                                             "Label2", QStringLiteral("Print"));
    QPushButton* Command1 = AddPictureButton(*buttons, *fraSub, "Command1", QStyle::SP_DialogCloseButton,
                                             "Label1", QStringLiteral("Close"));
    row->addWidget(fraSub);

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
    return row;
}

QWidget* frmControls::BuildSummaryTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(Px(120), Px(60), Px(120), Px(60));
    layout->setSpacing(Px(180));

    // The valve choice, the selection summary and its total.
    auto* selection = new QVBoxLayout;
    selection->setSpacing(kSpacing);
    auto* choice = new QGridLayout;
    choice->setHorizontalSpacing(Px(120));
    choice->setVerticalSpacing(kSpacing);
    const auto addChoice = [&](int row, const char* labelName, const QString& text, const char* comboName) {
        QLabel* label = MakeLabel(*tab, labelName, text);
        auto* combo = Make<QComboBox>(*tab, comboName);
        combo->setMinimumWidth(Px(2055));
        label->setBuddy(combo);
        choice->addWidget(label, row, 0);
        choice->addWidget(combo, row, 1);
        return combo;
    };
    cbovType = addChoice(0, "Label14", QStringLiteral("Valve Type"), "cbovType");
    cboPressure = addChoice(1, "Label12", QStringLiteral("Pressure"), "cboPressure");
    cboPressure->setEnabled(false);
    cboAct = addChoice(2, "Label11", QStringLiteral("Actuator Type"), "cboAct");
    auto* select = new QHBoxLayout;
    AddPictureButton(*select, *tab, "Command2", QStyle::SP_BrowserReload, "Label13",
                     QStringLiteral("Select"));
    choice->addLayout(select, 0, 2, 3, 1, Qt::AlignCenter);
    choice->setColumnStretch(3, 1);
    selection->addLayout(choice);
    selection->addWidget(MakeCaption(*tab, "Label8", QStringLiteral("Selection Summary")));
    fgSummary = MakeGrid(*tab, "fgSummary", 4, 4575);
    selection->addWidget(fgSummary, 1);
    lblTotSelect =
        AddTotal(*selection, *tab, "Label15", QStringLiteral("Total Selection MLP [US$] :"), "lblTotSelect");
    layout->addLayout(selection, 1);

    auto* line = Make<QFrame>(*tab, "Line1");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    // The spare parts: the entry line under its column band, the lines and their total.
    auto* spares = new QVBoxLayout;
    spares->setSpacing(kSpacing);
    spares->addWidget(MakeCaption(*tab, "Label17", QStringLiteral("Spare Parts Summary")));
    QLabel* columns =
        MakeLabel(*tab, "Label21", QStringLiteral("     Part Number       Quantity  Unit MLP      Total"));
    Look(*columns, "Comic Sans MS", 9, false, kDarkBlue);
    Background(*columns, QPalette::Window, kColumnsBand);
    spares->addWidget(columns);
    auto* entry = new QHBoxLayout;
    entry->setSpacing(2);
    cboParts = Make<QComboBox>(*tab, "cboParts");
    cboParts->setEditable(true);
    entry->addWidget(cboParts, 2);
    auto* quantity = Make<QLineEdit>(*tab, "Text2");
    quantity->setAlignment(Qt::AlignCenter);
    entry->addWidget(quantity, 1);
    for (const char* name : {"Text1", "Text3"}) {
        auto* box = Make<QLineEdit>(*tab, name);
        box->setAlignment(Qt::AlignRight);
        box->setReadOnly(true);
        entry->addWidget(box, 1);
    }
    spares->addLayout(entry);
    auto* addRemove = new QHBoxLayout;
    addRemove->addStretch();
    for (const auto& [name, text] : {std::pair{"cmdAdd", "+"}, std::pair{"cmdDel", "-"}}) {
        auto* button = Make<QPushButton>(*tab, name);
        button->setText(QLatin1String(text));
        Look(*button, "Comic Sans MS", 12, true);
        button->setFixedSize(Px(375), Px(375));
        addRemove->addWidget(button);
    }
    spares->addLayout(addRemove);
    fgSpare = MakeGrid(*tab, "fgSpare", 4, 4575);
    spares->addWidget(fgSpare, 1);
    Label19 = AddTotal(*spares, *tab, "Label18", QStringLiteral("Total Spare Parts MLP [US$] :"), "Label19");
    layout->addLayout(spares, 1);
    return tab;
}

QWidget* frmControls::BuildDetailsTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(Px(120), Px(60), Px(120), Px(60));
    layout->setSpacing(kSpacing);
    layout->addWidget(MakeCaption(*tab, "Label10", QStringLiteral("Details")));
    fgDetails = MakeGrid(*tab, "fgDetails", kDetailsColumns, 9975);
    layout->addWidget(fgDetails, 1);
    return tab;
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

void frmControls::ShowPressureDropCaption(const std::string& caption) {
    SetCellText(*fgDetails, 1, static_cast<int>(kPressureDrop), kCaptionIndent + caption,
                DetailsAlignment(kPressureDrop));
}

std::string frmControls::ShownPressureDropCaption() const {
    return rt::Trim(CellText(*fgDetails, 1, static_cast<int>(kPressureDrop)));
}

// Part lines from row 1 on; the grid keeps one more row after them (the actuator line or an empty row).
void frmControls::ShowPartLines(QTableWidget& grid, const std::vector<PartLine>& lines) {
    grid.setRowCount(static_cast<int>(lines.size()) + 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ShowPartLine(grid, static_cast<int>(i) + 1, lines[i]);
    }
    EmptyRow(grid, grid.rowCount() - 1);
}

void frmControls::ShowSummary(const std::vector<PartLine>& lines, const std::optional<PartLine>& actuator) {
    ShowPartLines(*fgSummary, lines);
    if (actuator) {
        ShowPartLine(*fgSummary, fgSummary->rowCount() - 1, *actuator);
    }
}

void frmControls::InitSummaryGrid() {
    WritePartHeadings(*fgSummary);
}

void frmControls::InitSpareGrid() {
    WritePartHeadings(*fgSpare);
}

void frmControls::InitDetailsGrid() {
    for (std::size_t c = 0; c < kDetailsColumns; ++c) {
        const int column = static_cast<int>(c);
        SetCellText(*fgDetails, 0, column, kDetailsGrid[c].heading, DetailsAlignment(c));
        SetCellText(*fgDetails, 1, column, kDetailsGrid[c].caption, DetailsAlignment(c));
        if (kDetailsGrid[c].shown) {
            // The least a column can be; its texts widen it.
            fgDetails->setColumnWidth(column, fgDetails->horizontalHeader()->minimumSectionSize());
        } else {
            fgDetails->hideColumn(column);
        }
    }
}

} // namespace selvane::accessories
