/*
 * Lets the engineer choose a printer and its options in a modal window and then runs the print job
 * named by PrintMode. The constructor builds the controls and connects them before it calls Load,
 * which chooses a printer in the list and so sets off ChoosePrinter. That method copies the
 * printer's own settings into the option buttons, and the handlers of orientation, colour and
 * quality pass each choice on to the printer at once, not when the job starts. RunJob hands the
 * subject, the printer and the preview to DispatchPrintJob, shows its messages and closes the
 * window. Code that fills the list or corrects a choice holds signals back where the handlers
 * would otherwise act on a half-made state.
 */
#include "printing/setup/frmPrinterSetUp.h"

#include "printing/preview/PreviewWindowHost.h"
#include "printing/printer/Printer.h"
#include "printing/setup/PrintDispatch.h"

#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/Text.h"
#include "session/AppState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace selvane::printing {

namespace {

// Also the upper end of the scroll bar, so a number CopiesChanged lets through always fits the
// bar.
constexpr int kMaxCopies = 999;
// The position is the index of the quality option: ChooseQuality reads it forwards, and
// ChoosePrinter searches it backwards, where 300 gives option 1.
constexpr std::array<int, 3> kQualityDpi = {150, 300, 600}; // Draft, Normal, Best

// The object name joins the name and the index, as in "optOrien_0". Buttons made with the same
// parent exclude one another, so each group needs a box of its own.
QRadioButton* Option(QWidget* parent, const QString& name, int index, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name + QLatin1Char('_') + QString::number(index));
    return option;
}

// Selects the option of the layout without choosing it on the printer: the printer choice selects the
// options from the printer.
void SelectQuietly(QRadioButton* option) {
    // Holds back toggled, whose handler would pass the choice on to the printer; signals return
    // when the function ends.
    const QSignalBlocker quiet(option);
    option->setChecked(true);
}

// The small pictures beside the orientation, duplex and quality options: a sheet upright or on its side,
// one or two sheets, and a few dots (finer for a better quality) in colour or grey.
QPixmap OptionPicture(const QString& kind, int choice, bool landscape, bool colour) {
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    const QRect sheet = landscape ? QRect(4, 10, 30, 22) : QRect(9, 4, 22, 30);
    if (kind == QLatin1String("orientation")) {
        painter.drawRect(sheet);
        painter.drawText(sheet, Qt::AlignCenter, QStringLiteral("A"));
    } else if (kind == QLatin1String("duplex")) {
        // Choices 2 and 3 are double sided. The second sheet is drawn first, 4 to the right and 3
        // down, so that the front sheet covers most of it.
        if (choice > 1) {
            painter.drawRect(sheet.translated(4, 3));
        }
        painter.drawRect(sheet);
        if (choice == 3) {
            painter.drawLine(sheet.topLeft(), sheet.bottomLeft() + QPoint(0, 1));
        }
    } else {
        const QColor ink = colour ? QColor(0, 0, 200) : QColor(90, 90, 90);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // Dots stand 7, 4 and 1 pixels apart for choices 1, 2 and 3. The choice must not pass 3: a
        // 4 would give -2, and the loops would run backwards.
        const int step = 10 - 3 * choice;
        for (int y = 4; y < 36; y += step) {
            for (int x = 4; x < 36; x += step) {
                painter.drawEllipse(QPoint(x, y), 1, 1);
            }
        }
    }
    return picture;
}

// The list of printers, read again from the printing system each time the engineer opens it.
class PrinterList : public QComboBox {
public:
    PrinterList(QWidget* parent, std::function<void()> beforeOpening)
        : QComboBox(parent), beforeOpening_(std::move(beforeOpening)) {}

    void showPopup() override {
        // Runs before the popup opens, so that the popup shows the new entries; the opening waits
        // until the printing system has answered or the wait is over.
        beforeOpening_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> beforeOpening_;
};

} // namespace

frmPrinterSetUp::frmPrinterSetUp(AppState& state, PrintSubject subject, Printer& printer,
                                 PreviewHost& preview, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state), subject_(std::move(subject)), printer_(printer), preview_(preview) {
    setObjectName(QStringLiteral("frmPrinterSetUp"));
    setWindowTitle(QStringLiteral("Printer Setup"));
    setModal(true);

    // The callback goes through ListPrinters, which refills this same box, so it must not run
    // before the box is assigned; it runs only when the list is opened.
    cboPrinter = new PrinterList(this, [this] { desktop::GuardEvent(this, [this] { ListPrinters(); }); });
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    txtDriver = new QLineEdit(this);
    txtDriver->setObjectName(QStringLiteral("txtDriver"));
    txtDriver->setReadOnly(true);
    txtPort = new QLineEdit(this);
    txtPort->setObjectName(QStringLiteral("txtPort"));
    txtPort->setReadOnly(true);

    lblPrintingSystem = new QLabel(this);
    lblPrintingSystem->setObjectName(QStringLiteral("lblPrintingSystem"));
    lblPrintingSystem->setWordWrap(true);
    // Stays hidden until ShowPrintingSystem has something to say.
    lblPrintingSystem->hide();

    auto* printerBox = new QGridLayout;
    printerBox->addWidget(new QLabel(QStringLiteral(" Printer: "), this), 0, 0);
    printerBox->addWidget(cboPrinter, 0, 1);
    printerBox->addWidget(new QLabel(QStringLiteral("Type:"), this), 1, 0);
    printerBox->addWidget(txtDriver, 1, 1);
    printerBox->addWidget(new QLabel(QStringLiteral("Port:"), this), 2, 0);
    printerBox->addWidget(txtPort, 2, 1);
    printerBox->addWidget(lblPrintingSystem, 3, 0, 1, 2);

    const auto framed = [this](const QString& caption, const QString& name) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(name);
        return frame;
    };
    QGroupBox* fraOrientation = framed(QStringLiteral("Orientation"), QStringLiteral("fraOrientation"));
    auto* orientationLayout = new QGridLayout(fraOrientation);
    const std::array<QString, 2> orientations = {QStringLiteral("Portrait"), QStringLiteral("Landscape")};
    for (int i = 0; i < 2; ++i) {
        optOrien[i] = Option(fraOrientation, QStringLiteral("optOrien"), i, orientations[i]);
        // Disabled for the engineer only: setChecked still works, so ChoosePrinter can show the
        // orientation the printer reports.
        optOrien[i]->setEnabled(false);
        orientationLayout->addWidget(optOrien[i], i, 0);
    }
    imgOrientation = new QLabel(fraOrientation);
    imgOrientation->setObjectName(QStringLiteral("imgOrientation"));
    orientationLayout->addWidget(imgOrientation, 0, 1, 2, 1);

    QGroupBox* fraDuplex = framed(QStringLiteral("Duplix"), QStringLiteral("fraDuplex"));
    auto* duplexLayout = new QGridLayout(fraDuplex);
    const std::array<QString, 3> duplexes = {QStringLiteral("Single Sided"),
                                             QStringLiteral("Double Sided Tablet"),
                                             QStringLiteral("Double Sided Book")};
    for (int i = 0; i < 3; ++i) {
        optDuplex[i] = Option(fraDuplex, QStringLiteral("optDuplex"), i, duplexes[i]);
        // Shown, not chosen: ChoosePrinter checks the one the printer reports, and nothing here
        // sends a duplex setting to the printer.
        optDuplex[i]->setEnabled(false);
        duplexLayout->addWidget(optDuplex[i], i, 0);
    }
    imgDuplex = new QLabel(fraDuplex);
    imgDuplex->setObjectName(QStringLiteral("imgDuplex"));
    duplexLayout->addWidget(imgDuplex, 0, 1, 3, 1);

    QGroupBox* fraQuality = framed(QStringLiteral("Quality"), QStringLiteral("fraQuality"));
    auto* qualityLayout = new QGridLayout(fraQuality);
    const std::array<QString, 3> qualities = {QStringLiteral("Draft"), QStringLiteral("Normal"),
                                              QStringLiteral("Best")};
    for (int i = 0; i < 3; ++i) {
        optQuality[i] = Option(fraQuality, QStringLiteral("optQuality"), i, qualities[i]);
        qualityLayout->addWidget(optQuality[i], i, 0);
    }
    imgQuality = new QLabel(fraQuality);
    imgQuality->setObjectName(QStringLiteral("imgQuality"));
    qualityLayout->addWidget(imgQuality, 0, 1, 3, 1);

    QGroupBox* fraColor = framed(QString(), QStringLiteral("fraColor"));
    auto* colorLayout = new QVBoxLayout(fraColor);
    const std::array<QString, 2> colours = {QStringLiteral("Color"), QStringLiteral("Grayscale")};
    for (int i = 0; i < 2; ++i) {
        optColor[i] = Option(fraColor, QStringLiteral("optColor"), i, colours[i]);
        colorLayout->addWidget(optColor[i]);
    }

    QGroupBox* fraCopies = framed(QStringLiteral("Copies"), QStringLiteral("fraCopies"));
    auto* copiesLayout = new QGridLayout(fraCopies);
    txtCopies = new QLineEdit(QStringLiteral("1"), fraCopies);
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    txtCopies->setMaximumWidth(60);
    // The dialog sees the keys of this box before the box does; see eventFilter.
    txtCopies->installEventFilter(this);
    VScroll = new QScrollBar(Qt::Vertical, fraCopies);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    // The value of a vertical bar grows downwards, so its lower arrow raises the number of copies.
    VScroll->setRange(1, kMaxCopies);
    VScroll->setFixedHeight(txtCopies->sizeHint().height());
    chkInput = new QCheckBox(QStringLiteral("Print Input Data"), fraCopies);
    chkInput->setObjectName(QStringLiteral("chkInput"));
    chkInput->setChecked(true);
    chkMLP = new QCheckBox(QStringLiteral("Print MLP"), fraCopies);
    chkMLP->setObjectName(QStringLiteral("chkMLP"));
    copiesLayout->addWidget(txtCopies, 0, 0);
    copiesLayout->addWidget(VScroll, 0, 1);
    copiesLayout->addWidget(chkInput, 1, 0, 1, 2);
    copiesLayout->addWidget(chkMLP, 2, 0, 1, 2);

    cmdPrint = new QPushButton(QStringLiteral("Preview"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // Enter presses this button unless another button has the focus; in the copies box eventFilter
    // takes the key first.
    cmdPrint->setDefault(true);
    cmdQuit = new QPushButton(QStringLiteral("Cancel"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    cmdPrintProperties = new QPushButton(QStringLiteral("Properties.."), this);
    cmdPrintProperties->setObjectName(QStringLiteral("cmdPrintProperties"));
    cmdPrintProperties->setEnabled(false);
    cmdPreview = new QPushButton(QStringLiteral("Export"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setEnabled(false);

    auto* options = new QGridLayout;
    options->addWidget(fraOrientation, 0, 0);
    options->addWidget(fraDuplex, 0, 1);
    options->addWidget(fraQuality, 1, 0);
    auto* colorAndCopies = new QVBoxLayout;
    colorAndCopies->addWidget(fraColor);
    colorAndCopies->addWidget(fraCopies);
    options->addLayout(colorAndCopies, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrintProperties);
    buttons->addWidget(cmdPreview);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdQuit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printerBox);
    layout->addLayout(options);
    layout->addLayout(buttons);

    // Kept out of the layout, so that RunJob can lay it over the whole window.
    FraMsg = new QFrame(this);
    FraMsg->setObjectName(QStringLiteral("FraMsg"));
    FraMsg->setFrameShape(QFrame::Box);
    FraMsg->setAutoFillBackground(true);
    auto* message = new QLabel(QStringLiteral("Printing in progress. Please wait ......"), FraMsg);
    message->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(FraMsg))->addWidget(message);
    FraMsg->hide();

    // This signal also comes when code changes the index. Load relies on that for its final
    // choice, while the filling of the list must block it.
    connect(cboPrinter, &QComboBox::currentIndexChanged, this,
            [this](int index) { desktop::GuardEvent(this, [&] { ChoosePrinter(index); }); });
    // A change of option sends toggled twice, once from the button going off and once from the one
    // going on. Acting only on the second keeps each choice to one call.
    for (int i = 0; i < 2; ++i) {
        connect(optOrien[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                desktop::GuardEvent(this, [&] { ChooseOrientation(i); });
            }
        });
        connect(optColor[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                desktop::GuardEvent(this, [&] { ChooseColor(i); });
            }
        });
    }
    for (int i = 0; i < 3; ++i) {
        connect(optQuality[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                desktop::GuardEvent(this, [&] { ChooseQuality(i); });
            }
        });
        connect(optDuplex[i], &QRadioButton::toggled, this, [this](bool on) {
            // loaded_ is set at the end of Load. Before that ChoosePrinter draws the pictures
            // anyway, through the orientation it sets after the duplex option.
            if (on && loaded_) {
                UpdatePictures();
            }
        });
    }
    connect(txtCopies, &QLineEdit::textChanged, this, [this](const QString& text) { CopiesChanged(text); });
    // Box and bar drive each other. Moving the bar to 5 writes "5" into the box, and CopiesChanged
    // then sets the bar with its signals blocked, which ends the round.
    connect(VScroll, &QScrollBar::valueChanged, this,
            [this](int value) { txtCopies->setText(QString::number(value)); });
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { RunJob(); }); });
    // Cancel closes the window without undoing anything: the printer, quality and colour chosen so
    // far have already been passed on.
    connect(cmdQuit, &QPushButton::clicked, this, &QDialog::reject);

    // Portrait, single sided, Normal and colour stand until Load has chosen a printer. They are
    // set quietly because the handlers are already connected and would change the printer's own
    // settings before ChoosePrinter has read them.
    SelectQuietly(optOrien[0]);
    SelectQuietly(optDuplex[0]);
    SelectQuietly(optQuality[1]);
    SelectQuietly(optColor[0]);
    Load();
}

// Loading: the stored copies and printer, the printers listed, the saved one (else the current one) chosen.
void frmPrinterSetUp::Load() {
    const QSettings settings(QStringLiteral("Selvane"), QCoreApplication::applicationName());
    // Without a stored name this is "None", and unless a printer bears that name the search below
    // falls back to the current printer.
    savedPrinter_ = settings.value(QStringLiteral("Options/Printer"), QStringLiteral("None")).toString();
    txtCopies->setText(settings.value(QStringLiteral("Options/Copies"), QStringLiteral("1")).toString());
    // Called directly because the box already holds "1": storing the same text sends no
    // textChanged, and the scroll bar would not be set from it.
    CopiesChanged(txtCopies->text());

    // The printers as the printing system gave them last: asking it again can take seconds.
    const QString current = printer_.DeviceName();
    const QStringList names = printer_.DeviceNames();
    // Adding entries to an empty list makes the first one current, which would select that
    // printer, and perhaps wait for its device, before the saved one is looked up.
    cboPrinter->blockSignals(true);
    cboPrinter->addItems(names);
    // With nothing current, the choice below is a change even when it is entry 0, so ChoosePrinter
    // is sure to run.
    cboPrinter->setCurrentIndex(-1);
    cboPrinter->blockSignals(false);
    int chosen = static_cast<int>(names.indexOf(savedPrinter_));
    if (chosen < 0) {
        chosen = static_cast<int>(names.indexOf(current));
    }
    if (chosen >= 0) {
        // Runs ChoosePrinter through the signal, which makes the printer current and fills the
        // fields and options.
        cboPrinter->setCurrentIndex(chosen);
    }
    loaded_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size must be final before centring. On a free area of 1920 by 1040 at the origin, a
        // window of 400 by 500 goes to 959 - 199 = 760 and 519 - 249 = 270.
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmPrinterSetUp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

// Runs each time the window is shown, and takes back one override cursor if the caller has set
// one.
void frmPrinterSetUp::Activate() {
    QApplication::restoreOverrideCursor();
    state_.ColorPrinting = -1;
    const std::string mode = rt::Trim(state_.PrintMode);
    // Only these two modes hand the check boxes on to the state in DispatchPrintJob; for the
    // others they would have no effect, so they are hidden.
    const bool sheetFlags = mode == "Performance" || mode == "Project";
    chkInput->setVisible(sheetFlags);
    chkMLP->setVisible(sheetFlags);
    cmdPreview->setEnabled(false);
}

// The engineer opens the list: the printers installed now, the current one still chosen.
void frmPrinterSetUp::ListPrinters() {
    // Can hold the window for as long as kAnswerWait; without an answer it gives the last list
    // again.
    const QStringList names = printer_.RefreshDeviceNames();
    // Clearing and refilling change the current index, and each change would otherwise select a
    // printer.
    cboPrinter->blockSignals(true);
    cboPrinter->clear();
    cboPrinter->addItems(names);
    // A current printer that is no longer listed gives -1: the box shows no choice, but the
    // printer itself stays current.
    cboPrinter->setCurrentIndex(static_cast<int>(names.indexOf(printer_.DeviceName())));
    cboPrinter->blockSignals(false);
    ShowPrintingSystem();
}

// The printer chosen becomes the current one, and the window shows it with its options. A printer whose
// device cannot be made, or not in time, leaves the current one chosen.
void frmPrinterSetUp::ChoosePrinter(int index) {
    // An index of -1 means that no entry is chosen, so the printer is left as it is.
    if (index < 0) {
        return;
    }
    if (!printer_.Select(cboPrinter->itemText(index))) {
        // Puts the list back on the printer still in use; without the blocker this would call
        // ChoosePrinter again from within itself. The code below then shows that printer's
        // settings.
        const QSignalBlocker quiet(cboPrinter);
        cboPrinter->setCurrentIndex(cboPrinter->findText(printer_.DeviceName()));
    }
    ShowPrintingSystem();
    txtDriver->setText(printer_.DriverName());
    txtPort->setText(printer_.Port());
    // The printer counts duplex from 1 to 3, the options from 0 to 2.
    optDuplex[static_cast<std::size_t>(printer_.Duplex() - 1)]->setChecked(true);
    const int orientation = printer_.Orientation() == 1 ? 0 : 1;
    // Checking an option that is already checked sends no toggled. On a portrait printer with
    // Portrait checked, only the direct call passes the choice on and redraws the pictures; the
    // colour below works alike.
    if (optOrien[orientation]->isChecked()) {
        ChooseOrientation(orientation);
    } else {
        optOrien[orientation]->setChecked(true);
    }
    const int colour = printer_.ColorMode() == 1 ? 1 : 0;
    if (optColor[colour]->isChecked()) {
        ChooseColor(colour);
    } else {
        optColor[colour]->setChecked(true);
    }
    const auto quality = std::find(kQualityDpi.begin(), kQualityDpi.end(), printer_.Resolution());
    // A resolution outside the three, such as 1200, leaves the checked option as it was and the
    // printer at its own resolution.
    if (quality != kQualityDpi.end()) {
        optQuality[static_cast<std::size_t>(quality - kQualityDpi.begin())]->setChecked(true);
    }
}

// Says so when the printing system did not answer the last question in time.
void frmPrinterSetUp::ShowPrintingSystem() {
    const QString unanswered = QString::fromStdString(printer_.Unanswered());
    lblPrintingSystem->setText(unanswered);
    lblPrintingSystem->setVisible(!unanswered.isEmpty());
}

void frmPrinterSetUp::ChooseOrientation(int index) {
    printer_.SetOrientation(index + 1);
    // The printer is asked back what it took. If it still reports 1 after landscape, checking
    // Portrait calls this method again with index 0, and that call draws the pictures. The test
    // for index 0 keeps a refused portrait from going round again.
    if (printer_.Orientation() != index + 1 && index != 0) {
        optOrien[0]->setChecked(true); // a printer that refuses landscape stays portrait
        return;
    }
    UpdatePictures();
}

void frmPrinterSetUp::ChooseColor(int index) {
    // Two codes for one choice: option 0, colour, is 2 for the printer and -1 in the state; option
    // 1, grey, is 1 and 0.
    printer_.SetColorMode(index == 0 ? 2 : 1);
    state_.ColorPrinting = index == 0 ? std::int16_t{-1} : std::int16_t{0};
    UpdatePictures();
}

void frmPrinterSetUp::ChooseQuality(int index) {
    printer_.SetQuality(kQualityDpi[static_cast<std::size_t>(index)]);
    UpdatePictures();
}

void frmPrinterSetUp::UpdatePictures() {
    const bool landscape = optOrien[1]->isChecked();
    const bool colour = optColor[0]->isChecked();
    // Both count from 1, as OptionPicture expects, and stay 1 if no option is checked, which keeps
    // the dot step positive.
    int duplex = 1;
    int quality = 1;
    for (int i = 0; i < 3; ++i) {
        if (optDuplex[i]->isChecked()) {
            duplex = i + 1;
        }
        if (optQuality[i]->isChecked()) {
            quality = i + 1;
        }
    }
    imgOrientation->setPixmap(OptionPicture(QStringLiteral("orientation"), 0, landscape, colour));
    imgDuplex->setPixmap(OptionPicture(QStringLiteral("duplex"), duplex, landscape, colour));
    // The dots do not depend on the sheet, so the orientation is passed as false.
    imgQuality->setPixmap(OptionPicture(QStringLiteral("quality"), quality, false, colour));
}

// The copies box holds a number from 1 to 999, the scroll bar follows it. The number reaches no printer:
// every report prints one copy.
void frmPrinterSetUp::CopiesChanged(const QString& text) {
    // Empty text and text that is no number count as 1, as do 0 and negative numbers; 1000 becomes
    // 999.
    bool number = false;
    const long long value = text.toLongLong(&number);
    QString corrected = text;
    if (!number || value < 1) {
        corrected = QStringLiteral("1");
    } else if (value > kMaxCopies) {
        corrected = QString::number(kMaxCopies);
    }
    if (corrected != text) {
        // Setting the text calls this method again with the corrected number, and that call moves
        // the bar. The return keeps the rejected value from reaching it.
        txtCopies->setText(corrected);
        return;
    }
    // Without the block the bar could write its number back into the box and turn a typed "05"
    // into "5".
    VScroll->blockSignals(true);
    VScroll->setValue(static_cast<int>(value));
    VScroll->blockSignals(false);
}

// Returning true drops the key before the copies box sees it. Text that comes in without keys, as
// from the Paste entry of its menu, is checked by CopiesChanged instead.
bool frmPrinterSetUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCopies && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves on to the next control; passed on, it could press the default button and
            // start the job.
            focusNextChild();
            return true;
        }
        const QString text = key->text();
        // isDigit also accepts the digits of other scripts, so the code limit keeps only 0 to 9.
        const bool digit = text.size() == 1 && text.front().isDigit() && text.front().unicode() < 128;
        // Keys without text, such as the arrows and Home, pass. Backspace and Delete are named so
        // that they are held back even when their event carries no text.
        const bool movement =
            text.isEmpty() && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete;
        return !digit && !movement; // letters, signs and Backspace are discarded
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrinterSetUp::RunJob() {
    desktop::ClearWrittenDocument();
    const bool project = rt::Trim(state_.PrintMode) == "Project";
    if (project) {
        FraMsg->setGeometry(rect());
        FraMsg->raise();
        FraMsg->show();
        // The job runs on this thread and would keep the notice from being painted, so waiting
        // events are handled first. User input is left out, or a second click could start another
        // job or close the window here.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The MLP box goes before the input data box; both are plain bools, so a swap would compile
    // unnoticed.
    const DispatchOutcome outcome =
        DispatchPrintJob(state_, subject_, {printer_, preview_}, chkMLP->isChecked(), chkInput->isChecked());
    FraMsg->hide();
    if (!outcome.ran) {
        return; // no job of that name: the dialog stays
    }
    // A single sheet that prints without trouble leaves the message empty, and the window closes
    // without a word.
    if (!outcome.message.empty()) {
        desktop::ShowMessageBox(this, outcome.failed ? QMessageBox::Warning : QMessageBox::Information,
                                QString::fromStdString(outcome.message));
    }
    if (!outcome.damage.empty()) {
        desktop::ShowMessageBox(this, QMessageBox::Warning, QString::fromStdString(outcome.damage));
    }
    // Reached after a failed job too. DispatchPrintJob has emptied PrintMode by then, so another
    // try needs the mode set again and the window opened anew.
    accept();
}

// Returns when the window is closed. The preview host is made while PrintMode still names the job,
// since running it empties the mode, and being declared first it outlives the dialog that uses it.
// The printer is the one of the whole run, so its settings carry over to the next opening.
void ShowPrinterSetUp(AppState& state, const PrintSubject& subject, QWidget* parent) {
    PreviewWindowHost preview(state.PrintMode);
    frmPrinterSetUp dialog(state, subject, ProgramPrinter(), preview, parent);
    dialog.exec();
}

} // namespace selvane::printing
