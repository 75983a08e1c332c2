#pragma once
// The catalogue generator window: the engineer chooses the series, units, range, type, rows, filter, IP
// rating, fin, supply and change-over coil, the coil conditions and three ESPs; Generate checks them against
// the limits and writes the page of the series. The controls carry their names as object names; the lists
// and the pages come from the catalogue core, to which the window hands one CatalogueConditions value.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/PageFrame.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;

namespace Ui {
class frmCatalogue;
}

namespace selvane {
struct AppState;
}

namespace selvane::selection {
class WindowMessages;
}

namespace selvane::catalogue {

class frmCatalogue : public QDialog {
    Q_OBJECT

public:
    frmCatalogue(AppState& state, selection::WindowMessages& messages, QWidget* parent = nullptr);
    ~frmCatalogue() override;

    // The window's load: the series of the product database, the unit lists, the International units and
    // the default conditions; the limit checks on. Throws db::DbError when a database is missing.
    void Load();

    // What the controls show, as the pages read it.
    CatalogueConditions Conditions() const;

    // Generate (CommandButton1): checks, page, saved in Reports and opened, then the closing message.
    void Generate();

    // The three ESPs of a page (Pa), and whether Generate checks the conditions against the limits.
    const EspValues& ESPValues() const { return espValues_; }
    void SetESPValues(const EspValues& values) { espValues_ = values; }
    bool CheckLimits() const { return checkLimits_; }
    void SetCheckLimits(bool check) { checkLimits_ = check; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillSeriesList();
    void LoadUnitLists();
    void LoadRange(const QString& series);
    void SeriesClick();
    void RangeClick();
    void UnitsClick();
    void TemperatureClick();
    void ApplyRowsRule();
    void Show(const CatalogueMessage& message);
    // The hidden functions: the access code of the top right corner (Label20), the custom ESPs of a double
    // click on the title (Label14), and the sound sheet generator of "Sound Power" (cmdSound).
    void CornerClick();
    void TitleDoubleClick();
    void SoundPower();
    // An input box: the answer, or none for Cancel.
    std::optional<QString> Ask(const QString& prompt, const QString& title);

    AppState& state_;
    selection::WindowMessages& messages_;
    std::unique_ptr<Ui::frmCatalogue> ui_;
    std::optional<CatalogueData> data_;
    EspValues espValues_ = kDefaultEspValues;
    std::optional<EspValues> customEsp_; // the custom ESPs waiting for the next page of range CB
    bool checkLimits_ = true;
};

// Shows the window modally over `parent` (the main window's Catalogue item).
void ShowCatalogueGenerator(AppState& state, QWidget& parent);

} // namespace selvane::catalogue
