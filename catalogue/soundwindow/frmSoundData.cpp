/*
 * Collects the choices for a sound sheet in a dialog and turns them into a saved and opened
 * report. The constructor builds the controls and connects the series list before filling it, so
 * that its first entry already runs SeriesChosen, which fills the lists that depend on the series.
 * Generate copies the controls into a SoundSheetRequest, opens the databases for this one run and
 * leaves the checks to MakeSoundSheet. A refusal ends in a message box; otherwise the workbook is
 * saved and opened, and lines without sound data are named last.
 */
#include "catalogue/soundwindow/frmSoundData.h"

#include "catalogue/SoundSheet.h"
#include "platform/desktop/Banner.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/workbook/Reports.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace selvane::catalogue {

namespace {

// The window keeps the arrangement of its original (captions on the left, their lists beside them, the
// ESPs in a frame, the buttons at the bottom right); the layouts size it to the fonts it is drawn with, so
// that every caption and list entry shows whole.
template <typename Control> Control* Named(const char* name) {
    // Created without a parent: the layout it is added to later passes it to the dialog, which
    // then deletes it.
    auto* control = new Control;
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* Caption(const char* name, const char* text, bool bold = false) {
    auto* label = Named<QLabel>(name);
    label->setText(QString::fromUtf8(text));
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// A drop-down list as wide as its longest entry.
QComboBox* List(const char* name) {
    auto* list = Named<QComboBox>(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// Qt chooses the first entry when an empty list is filled, so callers set the index they want
// afterwards.
void SetItems(QComboBox* list, const std::vector<std::string>& items) {
    list->clear();
    for (const std::string& item : items)
        list->addItem(QString::fromStdString(item));
}

} // namespace

frmSoundData::frmSoundData(std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("frmSoundData"));
    setWindowTitle(QStringLiteral("Sound Sheet Generator"));
    // A fixed dialog without control box: Exit is the one way to close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Must come before the lines below, which use the control pointers it sets.
    BuildControls();

    cboESP_->addItems({QStringLiteral("in.wg"), QStringLiteral("Pa")});
    cboESP_->setCurrentIndex(1);
    // Connected before the entries are added: the first entry of an empty list becomes the current
    // one and raises the signal, which fills ranges and filters for QBRA.
    connect(cboSeries_, &QComboBox::currentIndexChanged, this,
            [this] { desktop::GuardEvent(this, [this] { SeriesChosen(); }); });
    cboSeries_->addItems({QStringLiteral("QBRA"), QStringLiteral("QDRU")});
    const std::array<const char*, 3> defaults{"0", "30", "60"};
    for (std::size_t i = 0; i < txtESP_.size(); ++i)
        txtESP_[i]->setText(QString::fromLatin1(defaults[i]));
    connect(cmdGenerate_, &QPushButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { Generate(); }); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::accept);
}

// Creates the controls and lays them out from top to bottom: banner, lists, ESP frame, buttons. No
// signal is connected yet, so filling a list here runs no handler.
void frmSoundData::BuildControls() {
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 8);
    // The dialog takes the size its layout asks for and cannot be resized by hand; it grows when a
    // list gets a longer entry.
    window->setSizeConstraint(QLayout::SetFixedSize);

    auto* banner = Named<QFrame>("Image1");
    desktop::PaintBanner(*banner);
    auto* bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(8, 2, 8, 2);
    auto* title = Caption("Label1", "Sound Sheet Generator");
    title->setFont(QFont(QStringLiteral("Comic Sans MS"), 12));
    title->setStyleSheet(QStringLiteral("color: #3773D7; background: transparent;"));
    bannerRow->addStretch(1);
    bannerRow->addWidget(title);
    bannerRow->addStretch(2);
    window->addWidget(banner);

    auto* lists = new QGridLayout;
    lists->setContentsMargins(16, 8, 16, 0);
    lists->setColumnMinimumWidth(2, 8);
    cboType_ = List("cboType");
    // The order must match kSoundPressure and kSoundPower, since Generate passes the position on;
    // the text chosen goes to SaveReport.
    cboType_->addItems({QStringLiteral("Sound Pressure"), QStringLiteral("Sound Power")});
    // Undoes the choice Qt made on filling, so that the user has to choose; MakeSoundSheet refuses
    // -1.
    cboType_->setCurrentIndex(-1);
    cboSeries_ = List("cboSeries");
    cboRange_ = List("cboRange");
    cboFilter_ = List("cboFilter");
    const std::array<std::pair<QLabel*, QComboBox*>, 4> captioned{
        std::pair{Caption("Label2(0)", "Sound Data", true), cboType_},
        std::pair{Caption("Label2(1)", "Series", true), cboSeries_},
        std::pair{Caption("Label2(2)", "Range", true), cboRange_},
        std::pair{Caption("Label2(3)", "Filter Installed", true), cboFilter_}};
    for (const auto& [label, list] : captioned)
        label->setBuddy(list);
    lists->addWidget(captioned[0].first, 0, 0);
    // Spans columns 1 to 4, so that its long entries do not widen the column of the series and
    // filter lists.
    lists->addWidget(cboType_, 0, 1, 1, 4, Qt::AlignLeft);
    lists->addWidget(captioned[1].first, 1, 0);
    lists->addWidget(cboSeries_, 1, 1, Qt::AlignLeft);
    lists->addWidget(captioned[2].first, 1, 3);
    lists->addWidget(cboRange_, 1, 4, Qt::AlignLeft);
    lists->addWidget(captioned[3].first, 2, 0);
    lists->addWidget(cboFilter_, 2, 1, Qt::AlignLeft);
    window->addLayout(lists);

    auto* frame = Named<QGroupBox>("Frame7");
    frame->setTitle(QStringLiteral("External Static Pressure"));
    QFont frameFont(QStringLiteral("Comic Sans MS"), 9);
    frameFont.setBold(true);
    frame->setFont(frameFont);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: #0000FF; }"));
    auto* esps = new QHBoxLayout(frame);
    auto* espCaption = Caption("Label13", "Req. ESP");
    // The frame hands its bold font down to its children, so the caption needs a copy without
    // bold.
    QFont captionFont = frameFont;
    captionFont.setBold(false);
    espCaption->setFont(captionFont);
    esps->addWidget(espCaption);
    const QString entry = QStringLiteral("background-color: #FEFDDE;");
    for (std::size_t i = 0; i < txtESP_.size(); ++i) {
        txtESP_[i] = new QLineEdit;
        txtESP_[i]->setObjectName(QStringLiteral("txtESP(%1)").arg(i)); // the control array keeps its index
        txtESP_[i]->setAlignment(Qt::AlignRight);
        txtESP_[i]->setStyleSheet(entry);
        // Room for five digits in the frame's bold font plus 12 pixels; the width does not limit
        // how many characters can be typed.
        txtESP_[i]->setFixedWidth(QFontMetrics(frameFont).horizontalAdvance(QStringLiteral("00000")) + 12);
        esps->addWidget(txtESP_[i]);
    }
    espCaption->setBuddy(txtESP_[0]);
    cboESP_ = List("cboESP");
    cboESP_->setStyleSheet(entry);
    esps->addWidget(cboESP_);
    auto* espRow = new QHBoxLayout;
    espRow->setContentsMargins(8, 8, 8, 0);
    espRow->addWidget(frame);
    window->addLayout(espRow);

    const QFont buttonFont(QStringLiteral("Comic Sans MS"), 9);
    cmdGenerate_ = Named<QPushButton>("cmdGenerate");
    cmdGenerate_->setText(QStringLiteral("Generate"));
    cmdGenerate_->setFont(buttonFont);
    cmdExit_ = Named<QPushButton>("cmdExit");
    cmdExit_->setText(QStringLiteral("Exit"));
    cmdExit_->setFont(buttonFont);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 0);
    buttons->addStretch(1);
    buttons->addWidget(cmdGenerate_);
    buttons->addWidget(cmdExit_);
    window->addLayout(buttons);
}

// Runs on a change of position, the first time during the constructor. A position without a series
// empties both lists and leaves the ESP boxes alone.
void frmSoundData::SeriesChosen() {
    const SoundSeriesChoice choice = SoundSeriesLists(cboSeries_->currentIndex());
    SetItems(cboRange_, choice.ranges);
    // The range is left open and the first filter preset, whatever Qt chose while the lists were
    // filled.
    cboRange_->setCurrentIndex(-1);
    SetItems(cboFilter_, choice.filters);
    cboFilter_->setCurrentIndex(choice.filters.empty() ? -1 : 0);
    // Replaces what was typed, for example by 0, 50, 100 on changing to QDRU.
    if (choice.esps) {
        for (std::size_t i = 0; i < txtESP_.size(); ++i)
            txtESP_[i]->setText(QString::fromStdString((*choice.esps)[i]));
    }
}

void frmSoundData::Generate() {
    desktop::ClearWrittenDocument();
    SoundSheetRequest request;
    request.seriesIndex = cboSeries_->currentIndex();
    request.seriesText = cboSeries_->currentText().toStdString();
    request.typeIndex = cboType_->currentIndex();
    // The texts go over as typed; MakeSoundSheet parses and checks them.
    for (std::size_t i = 0; i < txtESP_.size(); ++i)
        request.espTexts[i] = txtESP_[i]->text().toStdString();
    request.espUnit = cboESP_->currentText().toStdString();

    // Opened anew on each click. databases must outlive data, which holds references to its
    // members.
    SoundSheetDatabases databases = OpenSoundSheetDatabases(programFolder_);
    SoundSheetData data{databases.conversion, databases.product, programFolder_};
    const SoundSheetResult result = MakeSoundSheet(request, data);
    if (result.refusal != SoundSheetRefusal::None) {
        // A missing sound data type gets a box without icon and moves the focus to the list to be
        // set; the other refusals get the information icon.
        const bool noType = result.refusal == SoundSheetRefusal::NoSoundData;
        desktop::ShowMessageBox(this, noType ? QMessageBox::NoIcon : QMessageBox::Information,
                                QString::fromStdString(result.message));
        if (noType)
            cboType_->setFocus();
        return;
    }
    // Without a refusal result.sheet holds a workbook, so it is used without a further test.
    const auto path =
        workbook::SaveReport(*result.sheet, programFolder_, cboType_->currentText().toStdString(), request.seriesText);
    desktop::OpenDocument(path);
    desktop::ShowMessageBox(this, QMessageBox::NoIcon, QStringLiteral("Completed"));
    // The sheet has been saved and opened all the same; this names the lines that show "-".
    if (!result.missing.empty())
        desktop::ShowMessageBox(this, QMessageBox::Information,
                                QString::fromStdString(MissingSoundMessage(result.missing)));
}

// Returns at once with the window open. The window deletes itself on closing, also through Exit,
// so a pointer to it must not be kept.
void ShowSoundSheetGenerator(const std::filesystem::path& programFolder, QWidget& parent) {
    auto* window = new frmSoundData(programFolder, &parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace selvane::catalogue
