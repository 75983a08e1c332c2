#pragma once
// The sound sheet generator "Sound Sheet Generator": the kind of sheet (sound pressure or sound power),
// the series and three ascending ESPs; Generate writes the sheet into the Reports folder and opens it.

#include <QDialog>

#include <array>
#include <filesystem>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace selvane::catalogue {

class frmSoundData : public QDialog {
    Q_OBJECT
public:
    // Loads the window's lists for the program folder's databases and templates.
    explicit frmSoundData(std::filesystem::path programFolder, QWidget* parent = nullptr);

private:
    void BuildControls();
    void SeriesChosen();
    void Generate();

    std::filesystem::path programFolder_;
    QComboBox* cboType_ = nullptr;
    QComboBox* cboSeries_ = nullptr;
    QComboBox* cboRange_ = nullptr;
    QComboBox* cboFilter_ = nullptr;
    QComboBox* cboESP_ = nullptr;
    std::array<QLineEdit*, 3> txtESP_{};
    QPushButton* cmdGenerate_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

} // namespace selvane::catalogue
