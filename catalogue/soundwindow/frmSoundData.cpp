#include "catalogue/soundwindow/frmSoundData.h"

#include "catalogue/SoundSheet.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/workbook/Reports.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace selvane::catalogue {

namespace {

constexpr int kTwipsPerPixel = 15;

QRect Twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

template <typename Control> Control* Place(QWidget* parent, const char* name, const QRect& place) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, const QRect& place, bool bold = false) {
    auto* label = Place<QLabel>(parent, name, place);
    label->setText(QString::fromUtf8(text));
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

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
    setFixedSize(4905 / kTwipsPerPixel, 3630 / kTwipsPerPixel);
    BuildControls();

    cboESP_->addItems({QStringLiteral("in.wg"), QStringLiteral("Pa")});
    cboESP_->setCurrentIndex(1);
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

void frmSoundData::BuildControls() {
    auto* banner = Place<QFrame>(this, "Image1", Twips(0, 0, 4935, 375));
    banner->setStyleSheet(QStringLiteral("background-color: #1F3864;"));
    auto* title = Caption(this, "Label1", "Sound Sheet Generator", Twips(1320, 0, 3855, 375));
    title->setFont(QFont(QStringLiteral("Comic Sans MS"), 12));
    title->setStyleSheet(QStringLiteral("color: #3773D7; background: transparent;"));

    Caption(this, "Label2(0)", "Sound Data", Twips(240, 600, 1095, 255), true);
    cboType_ = Place<QComboBox>(this, "cboType", Twips(1440, 540, 2415, 315));
    cboType_->addItems({QStringLiteral("Sound Pressure"), QStringLiteral("Sound Power")});
    cboType_->setCurrentIndex(-1);
    Caption(this, "Label2(1)", "Series", Twips(240, 1080, 1095, 255), true);
    cboSeries_ = Place<QComboBox>(this, "cboSeries", Twips(1440, 1035, 1095, 315));
    Caption(this, "Label2(2)", "Range", Twips(2880, 1080, 1095, 255), true);
    cboRange_ = Place<QComboBox>(this, "cboRange", Twips(3840, 1035, 855, 315));
    Caption(this, "Label2(3)", "Filter Installed", Twips(240, 1485, 1095, 255), true);
    cboFilter_ = Place<QComboBox>(this, "cboFilter", Twips(1440, 1440, 1095, 315));

    auto* frame = Place<QGroupBox>(this, "Frame7", Twips(120, 2040, 4695, 975));
    frame->setTitle(QStringLiteral("External Static Pressure"));
    QFont frameFont(QStringLiteral("Comic Sans MS"), 9);
    frameFont.setBold(true);
    frame->setFont(frameFont);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: #0000FF; }"));
    Caption(frame, "Label13", "Req. ESP", Twips(285, 480, 1095, 255));
    const QString entry = QStringLiteral("background-color: #FEFDDE;");
    const std::array<int, 3> lefts{1320, 1995, 2655};
    for (std::size_t i = 0; i < txtESP_.size(); ++i) {
        txtESP_[i] = Place<QLineEdit>(frame, "txtESP", Twips(lefts[i], 420, 615, 285));
        txtESP_[i]->setObjectName(QStringLiteral("txtESP(%1)").arg(i)); // the control array keeps its index
        txtESP_[i]->setAlignment(Qt::AlignRight);
        txtESP_[i]->setStyleSheet(entry);
    }
    cboESP_ = Place<QComboBox>(frame, "cboESP", Twips(3360, 405, 855, 315));
    cboESP_->setStyleSheet(entry);

    const QFont buttonFont(QStringLiteral("Comic Sans MS"), 9);
    cmdGenerate_ = Place<QPushButton>(this, "cmdGenerate", Twips(2760, 3120, 975, 495));
    cmdGenerate_->setText(QStringLiteral("Generate"));
    cmdGenerate_->setFont(buttonFont);
    cmdExit_ = Place<QPushButton>(this, "cmdExit", Twips(3840, 3120, 975, 495));
    cmdExit_->setText(QStringLiteral("Exit"));
    cmdExit_->setFont(buttonFont);
}

void frmSoundData::SeriesChosen() {
    const SoundSeriesChoice choice = SoundSeriesLists(cboSeries_->currentIndex());
    SetItems(cboRange_, choice.ranges);
    cboRange_->setCurrentIndex(-1);
    SetItems(cboFilter_, choice.filters);
    cboFilter_->setCurrentIndex(choice.filters.empty() ? -1 : 0);
    if (choice.esps) {
        for (std::size_t i = 0; i < txtESP_.size(); ++i)
            txtESP_[i]->setText(QString::fromStdString((*choice.esps)[i]));
    }
}

void frmSoundData::Generate() {
    SoundSheetRequest request;
    request.seriesIndex = cboSeries_->currentIndex();
    request.seriesText = cboSeries_->currentText().toStdString();
    request.typeIndex = cboType_->currentIndex();
    for (std::size_t i = 0; i < txtESP_.size(); ++i)
        request.espTexts[i] = txtESP_[i]->text().toStdString();
    request.espUnit = cboESP_->currentText().toStdString();

    SoundSheetDatabases databases = OpenSoundSheetDatabases(programFolder_);
    SoundSheetData data{databases.conversion, databases.product, programFolder_};
    const SoundSheetResult result = MakeSoundSheet(request, data);
    if (result.refusal != SoundSheetRefusal::None) {
        const bool noType = result.refusal == SoundSheetRefusal::NoSoundData;
        desktop::ShowMessageBox(this, noType ? QMessageBox::NoIcon : QMessageBox::Information,
                                QString::fromStdString(result.message));
        if (noType)
            cboType_->setFocus();
        return;
    }
    const auto path =
        workbook::SaveReport(*result.sheet, programFolder_, cboType_->currentText().toStdString(), request.seriesText);
    desktop::OpenDocument(path);
    desktop::ShowMessageBox(this, QMessageBox::NoIcon, QStringLiteral("Completed"));
    if (!result.missing.empty())
        desktop::ShowMessageBox(this, QMessageBox::Information,
                                QString::fromStdString(MissingSoundMessage(result.missing)));
}

} // namespace selvane::catalogue
