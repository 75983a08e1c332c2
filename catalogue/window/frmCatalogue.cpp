/*
 * Runs the dialog that gathers the conditions of a catalogue page, has the page calculated, saves
 * it and opens it. Load reads the rating data and fills the lists, and must run before Generate
 * can make a page. Choosing an entry in code raises the same handlers as a click, so a choice of
 * series or units spreads from list to list. Generate packs the controls into CatalogueConditions,
 * shows the messages that come back and saves the page unless it was stopped. Between events,
 * checkLimits_, espValues_ and customEsp_ carry what the hidden entries and the last page left
 * behind.
 */
#include "catalogue/window/frmCatalogue.h"

#include "session/AppState.h"
#include "catalogue/CatalogueLists.h"
#include "catalogue/CustomEsp.h"
#include "catalogue/Generate.h"
#include "engine/messages/CommandMessages.h"
#include "platform/db/Database.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "catalogue/soundwindow/frmSoundData.h"
#include "selection/unitwindow/WindowMessages.h"
#include "ui_frmCatalogue.h"

#include <QEvent>
#include <QLineEdit>
#include <QInputDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace selvane::catalogue {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string S(const QString& text) {
    return text.toStdString();
}

// Fills a list with no item chosen, without raising its Click.
void FillList(QComboBox* box, const ItemList& items) {
    // Without this, clear and the first addItem would raise the handler on a half-filled list. A
    // caller that wants the handler to run sets an index afterwards.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& item : items)
        box->addItem(Q(item));
    box->setCurrentIndex(-1);
}

ItemList Items(const QComboBox* box) {
    ItemList items;
    for (int k = 0; k < box->count(); ++k)
        items.push_back(S(box->itemText(k)));
    return items;
}

// Unlike FillList this raises the handler when the choice changes. A text the list lacks gives -1
// and clears the choice.
void Choose(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
}

} // namespace

frmCatalogue::frmCatalogue(AppState& state, selection::WindowMessages& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages), ui_(std::make_unique<Ui::frmCatalogue>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The control arrays keep their names with the index.
    const std::pair<QWidget*, const char*> arrays[] = {
        {ui_->txtESP_0, "txtESP(0)"},   {ui_->txtESP_1, "txtESP(1)"},   {ui_->txtESP_2, "txtESP(2)"},
        {ui_->lblTemp_0, "lblTemp(0)"}, {ui_->lblTemp_1, "lblTemp(1)"}, {ui_->lblTemp_2, "lblTemp(2)"},
        {ui_->lblTemp_3, "lblTemp(3)"}, {ui_->lblTemp_4, "lblTemp(4)"}, {ui_->lblTemp_5, "lblTemp(5)"},
        {ui_->lblTemp_6, "lblTemp(6)"}, {ui_->lblTemp_7, "lblTemp(7)"}};
    // TemperatureClick finds its labels by these names, so they must be set before it runs.
    for (const auto& [control, name] : arrays)
        control->setObjectName(QString::fromLatin1(name));
    ui_->txtHWWB->hide();
    ui_->lblHWWB->hide();
    ui_->cmdSound->hide();

    // Wraps a handler so that it runs inside GuardEvent. The inner lambda takes no arguments and
    // so fits the signals of lists and buttons alike.
    const auto guarded = [this](void (frmCatalogue::*event)()) {
        return [this, event] { desktop::GuardEvent(this, [this, event] { (this->*event)(); }); };
    };
    connect(ui_->cboSeries, &QComboBox::currentIndexChanged, this, guarded(&frmCatalogue::SeriesClick));
    connect(ui_->cboRange, &QComboBox::currentIndexChanged, this, guarded(&frmCatalogue::RangeClick));
    connect(ui_->cbounits, &QComboBox::currentIndexChanged, this, guarded(&frmCatalogue::UnitsClick));
    connect(ui_->cboTemp, &QComboBox::currentIndexChanged, this, guarded(&frmCatalogue::TemperatureClick));
    connect(ui_->CommandButton1, &QPushButton::clicked, this, guarded(&frmCatalogue::Generate));
    connect(ui_->CommandButton3, &QPushButton::clicked, this, &QDialog::reject);
    // Focus changes, and mouse events on a label, have no signal to connect to here, so they come
    // in through eventFilter.
    ui_->cboType->installEventFilter(this);
    ui_->cboRows->installEventFilter(this);
    for (QLineEdit* box : {ui_->txtDB, ui_->txtWB, ui_->txtEWT, ui_->txtLWT})
        box->installEventFilter(this);
    ui_->Label20->installEventFilter(this);
    ui_->Label14->installEventFilter(this);
    connect(ui_->cmdSound, &QPushButton::clicked, this, guarded(&frmCatalogue::SoundPower));
}

// Defined here, where ui_frmCatalogue.h makes Ui::frmCatalogue complete, as the unique_ptr needs
// to delete it.
frmCatalogue::~frmCatalogue() = default;

// Adds reactions without swallowing events: the call of the base class at the end lets the
// controls handle them as usual.
bool frmCatalogue::eventFilter(QObject* watched, QEvent* event) {
    // The rows on offer depend on the type, so they are renewed when the type list loses the focus
    // and again when the rows list gets it.
    if ((watched == ui_->cboType && event->type() == QEvent::FocusOut) ||
        (watched == ui_->cboRows && event->type() == QEvent::FocusIn))
        desktop::GuardEvent(this, [this] { ApplyRowsRule(); });
    // A chilled-water box selects five characters from the insertion point when it gets the focus.
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : {ui_->txtDB, ui_->txtWB, ui_->txtEWT, ui_->txtLWT}) {
            if (watched != box)
                continue;
            // After the box's own focus handling, which selects the whole text when tabbed into.
            const int from = box->cursorPosition();
            // The selection stops at the end of the text: from 0 in "24" it takes both characters.
            // With box as context the call is dropped if the box is gone.
            QTimer::singleShot(0, box, [box, from] { box->setSelection(from, 5); });
        }
    }
    if (watched == ui_->Label20 && event->type() == QEvent::MouseButtonRelease)
        desktop::GuardEvent(this, [this] { CornerClick(); });
    if (watched == ui_->Label14 && event->type() == QEvent::MouseButtonDblClick)
        desktop::GuardEvent(this, [this] { TitleDoubleClick(); });
    return QDialog::eventFilter(watched, event);
}

// The order matters: the rating data must be there before the series are read from it, and the
// lists must be filled before entries are chosen.
void frmCatalogue::Load() {
    data_.emplace(selection::LoadRatingData(state_.ProgramFolder));
    FillSeriesList();
    LoadUnitLists();
    // Runs UnitsClick, which sets the six caption lists and, through cboTemp, the temperature
    // labels.
    Choose(ui_->cbounits, QStringLiteral("International"));
    ui_->cboRows->setCurrentIndex(0);
    ui_->cboRange->setCurrentIndex(0);
    ui_->cboType->setCurrentIndex(0);
    ui_->cboFilter->setCurrentIndex(0);
    ui_->cboIP->setCurrentIndex(0);
    ui_->txtDB->setText(QStringLiteral("24"));
    ui_->txtWB->setText(QStringLiteral("18"));
    ui_->txtEWT->setText(QStringLiteral("7"));
    ui_->txtLWT->setText(QStringLiteral("12"));
    ui_->txtHWDB->setText(QStringLiteral("20"));
    ui_->txtHWEWT->setText(QStringLiteral("50"));
    checkLimits_ = true;
}

void frmCatalogue::FillSeriesList() {
    db::Recordset series;
    db::OpenRecordset(series, data_->product, "SELECT * From tblseries ");
    ItemList items;
    for (; !series.IsEOF(); series.MoveNext())
        items.push_back(series.Field("series").AsText());
    FillList(ui_->cboSeries, items);
    // FillList raised nothing, so this step from -1 to 0 is what runs SeriesClick for the first
    // series; an empty table leaves no choice.
    ui_->cboSeries->setCurrentIndex(items.empty() ? -1 : 0);
}

// Leaves its lists without a choice. In Load it runs after SeriesClick, so the region's IP list
// takes the place of the one the series gave.
void frmCatalogue::LoadUnitLists() {
    const UnitLists lists;
    FillList(ui_->cbounits, lists.units);
    FillList(ui_->cboWPD, lists.waterDrop);
    FillList(ui_->cboFlow, lists.airFlow);
    FillList(ui_->cboWFR, lists.waterFlow);
    FillList(ui_->cboESP, lists.esp);
    FillList(ui_->cboTemp, lists.temperature);
    FillList(ui_->cboDuty, lists.duty);
    FillList(ui_->cboRows, lists.rows);
    FillList(ui_->cboType, lists.type);
    // The range list stays the one of the series chosen.
    FillList(ui_->cboIP, LoadIpItems(state_.RegionCode));
}

// A series RangeItems does not know keeps the present list. Otherwise the step from -1 to 0 runs
// RangeClick, even if the first entry was chosen before.
void frmCatalogue::LoadRange(const QString& series) {
    const auto ranges = RangeItems(S(series));
    if (!ranges)
        return;
    FillList(ui_->cboRange, *ranges);
    ui_->cboRange->setCurrentIndex(0);
}

void frmCatalogue::SeriesClick() {
    if (ui_->cboSeries->currentIndex() < 0)
        return;
    const QString text = ui_->cboSeries->currentText();
    // Comes first because it runs RangeClick, which sets the filter by the range; the series' own
    // filter rules follow and so prevail.
    LoadRange(text);
    const SeriesChoice choice = ChooseSeries(rt::Trim(S(text)), state_.RegionCode);
    FillList(ui_->cboIP, choice.ipItems);
    ui_->cboRows->setEnabled(choice.rowsAndFilterEnabled);
    ui_->cboFilter->setEnabled(choice.rowsAndFilterEnabled);
    // Parts of the choice that are not set leave their controls as they are. The clearing below
    // follows the refill, so that it prevails.
    if (choice.filterItems) {
        FillList(ui_->cboFilter, *choice.filterItems);
        ui_->cboFilter->setCurrentIndex(0);
    }
    if (choice.filterCleared)
        ui_->cboFilter->setCurrentIndex(-1);
    if (choice.espBoxes) {
        QLineEdit* boxes[] = {ui_->txtESP_0, ui_->txtESP_1, ui_->txtESP_2};
        for (std::size_t k = 0; k < 3; ++k)
            boxes[k]->setText(Q((*choice.espBoxes)[k]));
    }
    if (choice.changeOverVisible)
        ui_->Check1->setVisible(*choice.changeOverVisible);
}

void frmCatalogue::RangeClick() {
    const int entry = ui_->cboRange->currentIndex();
    if (entry < 0)
        return;
    // Works on the filter list as it stands now; when called through SeriesClick that is still the
    // list from before the change of series.
    const FilterChoice choice = ChooseRange(entry, ui_->cboFilter->count());
    ui_->cboFilter->setCurrentIndex(choice.entry);
    ui_->cboFilter->setEnabled(choice.enabled);
}

// Sets six captions from one choice. Conditions reads those lists and not cbounits, so a caption
// changed on its own afterwards counts.
void frmCatalogue::UnitsClick() {
    if (ui_->cbounits->currentIndex() < 0)
        return;
    const CatalogueCaptions captions = SystemCaptions(S(ui_->cbounits->currentText()));
    Choose(ui_->cboFlow, Q(captions.airFlow));
    Choose(ui_->cboTemp, Q(captions.temperature));
    Choose(ui_->cboDuty, Q(captions.duty));
    Choose(ui_->cboWPD, Q(captions.waterDrop));
    Choose(ui_->cboESP, Q(captions.esp));
    Choose(ui_->cboWFR, Q(captions.waterFlow));
}

void frmCatalogue::TemperatureClick() {
    for (int k = 0; k < 8; ++k) {
        if (auto* label = findChild<QLabel*>(QStringLiteral("lblTemp(%1)").arg(k)))
            label->setText(ui_->cboTemp->currentText());
    }
}

void frmCatalogue::ApplyRowsRule() {
    // Position 1 is the second record of tblseries, so this rule hangs on the order in which the
    // query returns the series.
    const bool secondSeries = ui_->cboSeries->currentIndex() == 1;
    const ItemList rows = RowsItems(S(ui_->cboType->currentText()), secondSeries, Items(ui_->cboRows));
    // Refilled when the entries differ; the first entry is chosen in either case, so an earlier
    // choice of rows does not survive.
    if (rows != Items(ui_->cboRows))
        FillList(ui_->cboRows, rows);
    ui_->cboRows->setCurrentIndex(rows.empty() ? -1 : 0);
}

// Gathers the boxes as texts, without parsing or checking them.
CatalogueConditions frmCatalogue::Conditions() const {
    CatalogueConditions c;
    c.series = S(ui_->cboSeries->currentText());
    c.range = S(ui_->cboRange->currentText());
    c.rangeIndex = ui_->cboRange->currentIndex();
    c.type = S(ui_->cboType->currentText());
    c.rows = S(ui_->cboRows->currentText());
    c.filter = S(ui_->cboFilter->currentText());
    c.ip = S(ui_->cboIP->currentText());
    c.fiftyHz = ui_->opt50H->isChecked();
    // The first option ticked decides; with none of the three ticked the fin is Standard.
    c.fin = ui_->Option2->isChecked()   ? FinType::BlueFin
            : ui_->Option3->isChecked() ? FinType::GoldFin
            : ui_->Option4->isChecked() ? FinType::CopperFin
                                        : FinType::Standard;
    c.changeOver = ui_->Check1->isChecked();
    c.dryBulb = S(ui_->txtDB->text());
    c.wetBulb = S(ui_->txtWB->text());
    c.enteringWater = S(ui_->txtEWT->text());
    c.leavingWater = S(ui_->txtLWT->text());
    c.hotDryBulb = S(ui_->txtHWDB->text());
    c.hotEnteringWater = S(ui_->txtHWEWT->text());
    c.hotLeavingWater = S(ui_->txtHWLWT->text());
    c.esp = {S(ui_->txtESP_0->text()), S(ui_->txtESP_1->text()), S(ui_->txtESP_2->text())};
    // Filled by position, so the order must stay that of the members: temperature, air flow, duty,
    // water flow, water pressure drop, ESP.
    c.captions = {S(ui_->cboTemp->currentText()), S(ui_->cboFlow->currentText()),
                  S(ui_->cboDuty->currentText()), S(ui_->cboWFR->currentText()),
                  S(ui_->cboWPD->currentText()),  S(ui_->cboESP->currentText())};
    c.regionCode = state_.RegionCode;
    c.customEsp = customEsp_;
    return c;
}

void frmCatalogue::Show(const CatalogueMessage& message) {
    messages_.Show(this, {Q(message.text), selection::IconOf(message.icon), Q(message.title)});
}

// Calculates before it shows a message: first come the notes of the look-ups, then the messages of
// the checks, then the page's own. Saving comes before opening, which needs the path written.
void frmCatalogue::Generate() {
    desktop::ClearWrittenDocument();
    if (!data_)
        return;
    // "Please check the ESP." of the fan look-ups, once for the page, naming the page and its sizes.
    engine::CommandMessages notifier;
    // Qualified because the member of the same name hides the function.
    const GenerateOutcome outcome =
        catalogue::Generate(Conditions(), checkLimits_, *data_, state_.ProgramFolder, notifier);
    const std::string pageName = outcome.page && !outcome.page->title.empty()
                                     ? "the page \"" + CatalogueReportName(outcome.page->title) + "\""
                                     : "";
    for (const std::string& text : notifier.Take(pageName))
        Show(Information(text));
    // A refusal the checks give for several boxes alike (three ESPs out of their limits) is shown once.
    for (auto message = outcome.messages.begin(); message != outcome.messages.end(); ++message) {
        // The search ends at the first equal message, so of A, B, A the last is left out.
        if (std::find(outcome.messages.begin(), message, *message) == message)
            Show(*message);
    }
    // Without a page the custom ESPs are kept and still apply to the next attempt.
    if (!outcome.page)
        return;
    const PageOutcome& page = *outcome.page;
    if (page.untickChangeOver)
        ui_->Check1->setChecked(false);
    // Done before the stop test, so a stopped page counts too: its ESPs become the starting values
    // of the next custom entry, and the custom ESPs are used up.
    espValues_ = page.espValues;
    customEsp_.reset();
    if (page.stop) {
        Show(*page.stop);
        return;
    }
    const std::filesystem::path written = SaveCataloguePage(*page.workbook, state_.ProgramFolder, page.title);
    desktop::OpenDocument(written);
    Show(page.closing);
}

// Cancel gives nullopt and OK on an empty box an empty text, so callers can tell the two apart.
std::optional<QString> frmCatalogue::Ask(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString answer = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

// A wrong answer ends it without a message. The right one turns the limit check off for the
// following pages and shows the sound button.
void frmCatalogue::CornerClick() {
    const auto answer = Ask(QStringLiteral("Please Enter password"), QStringLiteral("Password"));
    if (!answer || S(*answer) != kHiddenFunctionsCode)
        return;
    checkLimits_ = false;
    ui_->cmdSound->show();
}

void frmCatalogue::TitleDoubleClick() {
    if (rt::Trim(S(ui_->cboRange->currentText())) != "CB") {
        Show(Information("Custom ESP not applicable to range other then CB Range"));
        return;
    }
    const auto code = Ask(QStringLiteral("Please Enter password"), QStringLiteral("Password"));
    if (!code || S(*code) != kCustomEspCode)
        return;
    // Cancel or an empty answer ends the entry with the ESPs as they were.
    EspValues values = espValues_;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto answer = Ask(Q(CustomEspPrompt(k)), QStringLiteral("Custom ESP"));
        const auto read = answer ? ReadCustomEsp(S(*answer), k) : std::nullopt;
        if (!read)
            return;
        values[k] = read->value;
        // A value outside the limits is reported but kept.
        if (read->outOfLimits) {
            constexpr std::size_t kSecond = 1; // its message has no icon
            Show({"ESP provided is out of Limits", {},
                  k == kSecond ? selection::NoticeIcon::None : selection::NoticeIcon::Information});
        }
    }
    // If the three are out of order, the defaults replace them together and then count as the
    // custom ESPs of the next page.
    if (!CustomEspsInOrder(values)) {
        Show(Information("Provided ESP's are out of order. Selection will take default ESP values"));
        values = kDefaultEspValues;
    }
    espValues_ = values;
    customEsp_ = values;
}

// Modal and on the stack: the window ends with this function, so it must not be set to delete
// itself on closing as in ShowSoundSheetGenerator.
void frmCatalogue::SoundPower() {
    frmSoundData window(state_.ProgramFolder, this);
    window.exec();
}

// messages is declared before window, which keeps a reference to it, and so outlives it. Load runs
// under the parent's guard, as the window is not visible yet; if it does not finish, loaded stays
// false and no window opens.
void ShowCatalogueGenerator(AppState& state, QWidget& parent) {
    selection::BoxMessages messages;
    frmCatalogue window(state, messages, &parent);
    bool loaded = false;
    desktop::GuardEvent(&parent, [&] {
        window.Load();
        loaded = true;
    });
    if (loaded)
        window.exec();
}

} // namespace selvane::catalogue
