/*
 * Drives the sound sheet window the way a user would, setting its boxes and clicking the generate
 * button, then checks the messages shown and the workbook found under Reports. Each test body
 * builds its own temporary program folder and opens a window on it. Tests that click create their
 * ModalAnswers first, because the simulated click runs the whole handler before it returns.
 * Results are read back from the file on disk, so the path from the boxes through the rows file
 * and the template to the saved sheet is covered in one go.
 */
#include "catalogue/SoundSheet.h"
#include "catalogue/soundwindow/frmSoundData.h"
#include "engine/conversion/RoundTo.h"
#include "platform/workbook/WorkbookReader.h"
#include "selection/rating/SoundPressure.h"
#include "tests/catalogue/ModalAnswers.h"
#include "tests/catalogue/RowsRecord.h"
#include "tests/fixtures/WindowFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace selvane::catalogue {

namespace fs = std::filesystem;

class SoundWindowTest : public QObject {
    Q_OBJECT

private:
    // The form is built in the initialiser list, before the body looks up its controls by object
    // name. The pointers refer to children owned by the form, so they are valid only as long as
    // this Window lives.
    struct Window {
        explicit Window(const fs::path& folder) : form(folder) {
            type = form.findChild<QComboBox*>(QStringLiteral("cboType"));
            series = form.findChild<QComboBox*>(QStringLiteral("cboSeries"));
            range = form.findChild<QComboBox*>(QStringLiteral("cboRange"));
            filter = form.findChild<QComboBox*>(QStringLiteral("cboFilter"));
            unit = form.findChild<QComboBox*>(QStringLiteral("cboESP"));
            // The parentheses belong to the object names: the three boxes are "txtESP(0)",
            // "txtESP(1)" and "txtESP(2)".
            for (int i = 0; i < 3; ++i)
                esp[i] = form.findChild<QLineEdit*>(QStringLiteral("txtESP(%1)").arg(i));
            generate = form.findChild<QPushButton*>(QStringLiteral("cmdGenerate"));
        }
        void Esps(const char* a, const char* b, const char* c) {
            esp[0]->setText(QString::fromLatin1(a));
            esp[1]->setText(QString::fromLatin1(b));
            esp[2]->setText(QString::fromLatin1(c));
        }
        frmSoundData form;
        QComboBox* type;
        QComboBox* series;
        QComboBox* range;
        QComboBox* filter;
        QComboBox* unit;
        QLineEdit* esp[3];
        QPushButton* generate;
    };

    // A program folder with the demo databases, the sound templates and the given rows file.
    fs::path Folder(const std::string& rowsFile = "") {
        // Assigning a new directory deletes the one from the previous call with all its contents,
        // so a test must not use an earlier folder after calling this again. The copies keep the
        // built program folder free of the tests' Reports.
        dir_ = std::make_unique<QTemporaryDir>();
        const fs::path folder = dir_->path().toStdString();
        const fs::path built = SELVANE_PROGRAM_DIR;
        for (const char* file : {"FCU.dat", "FCU.dta", "sound.xlsx", "soundPres.xlsx", "soundQDRU.xlsx",
                                 "soundPresQDRU.xlsx"})
            fs::copy_file(built / file, folder / file);
        // An empty argument selects the built rows file, so a test that wants a file without
        // records has to pass at least a line break. Given text is written in binary mode to keep
        // its "\r\n" as it stands, and the temporary stream closes the file before the folder is
        // returned.
        if (rowsFile.empty())
            fs::copy_file(built / "3Rstd.csv", folder / "3Rstd.csv");
        else
            std::ofstream(folder / "3Rstd.csv", std::ios::binary) << rowsFile;
        return folder;
    }

    // Keeps the folder on disk after Folder() returns, while the window and the checks still use
    // its path.
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    void OpensWithItsDefaults() {
        Window w(Folder());
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Sound Sheet Generator"));
        QVERIFY(!(w.form.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w.unit->currentText(), QStringLiteral("Pa"));
        QCOMPARE(w.unit->count(), 2);
        QCOMPARE(w.series->currentText(), QStringLiteral("QBRA"));
        QCOMPARE(w.range->count(), 4);
        // Four ranges are offered but none is chosen at the start, and the same holds for the type
        // below. That is why the generating tests set a type first.
        QCOMPARE(w.range->currentIndex(), -1);
        QCOMPARE(w.filter->currentText(), QStringLiteral("Rail Only"));
        QCOMPARE(w.type->currentIndex(), -1);
        QCOMPARE(w.type->itemText(1), QStringLiteral("Sound Power"));
        // The three texts are joined without a separator: "0", "30" and "60" give "03060".
        QCOMPARE(w.esp[0]->text() + w.esp[1]->text() + w.esp[2]->text(), QStringLiteral("03060"));
    }

    void ChoosingASeriesSetsItsListsAndEsps() {
        Window w(Folder());
        // Values that belong to neither series are typed first, so the checks below can pass only
        // if changing the series overwrites them: 5, 6, 7 become 0, 50, 100 for QDRU and later 0,
        // 30, 60 for QBRA.
        w.Esps("5", "6", "7");
        w.series->setCurrentIndex(1);
        QCOMPARE(w.range->count(), 1);
        QCOMPARE(w.range->itemText(0), QStringLiteral("CB"));
        QCOMPARE(w.filter->count(), 2);
        QCOMPARE(w.filter->itemText(1), QStringLiteral("Al Filter"));
        QCOMPARE(w.esp[0]->text() + "/" + w.esp[1]->text() + "/" + w.esp[2]->text(), QStringLiteral("0/50/100"));
        w.Esps("5", "6", "7");
        w.series->setCurrentIndex(0);
        QCOMPARE(w.filter->itemText(1), QStringLiteral("Nylon Filter"));
        QCOMPARE(w.esp[0]->text() + "/" + w.esp[1]->text() + "/" + w.esp[2]->text(), QStringLiteral("0/30/60"));
    }

    void EveryTextShowsWhole_data() {
        QTest::addColumn<int>("series");
        QTest::newRow("QBRA") << 0;
        QTest::newRow("QDRU") << 1;
    }

    // "Sound Data", "Filter Installed", the filters ("Rail Only") and the title on its banner show whole.
    void EveryTextShowsWhole() {
        QFETCH(int, series);
        Window w(Folder());
        w.series->setCurrentIndex(series);
        w.type->setCurrentIndex(0);
        w.form.show();
        // The fit is measured only once the window is really on screen, when its controls have
        // their final sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(w.form);
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
        // A fit check that had looked at no controls would report no faults either, so these names
        // prove that the important ones were examined.
        for (const char* name :
             {"Label1", "Label2(0)", "Label2(3)", "cboFilter", "Frame7", "Label13/txtESP(0)"}) {
            QVERIFY2(check.checked.contains(QString::fromLatin1(name)), name);
        }
    }

    void GenerateWritesTheSheetIntoReports() {
        const fs::path folder = Folder();
        Window w(folder);
        w.type->setCurrentIndex(kSoundPower);
        // Two equal neighbours are accepted, whereas a falling value is refused (see the
        // "descending" row below).
        w.Esps("30", "30", "60");
        testing::ModalAnswers answers;
        QTest::mouseClick(w.generate, Qt::LeftButton);
        QCOMPARE(answers.Texts(), QStringList{QStringLiteral("Completed")});
        QCOMPARE(answers.seen[0].icon, QMessageBox::NoIcon);
        const workbook::Workbook book = workbook::ReadXlsx(folder / "Reports" / "Sound Power QBRA.xlsx");
        const workbook::Sheet& sheet = book.ActiveSheet();
        QCOMPARE(sheet.ValueAt("A9").Text(), std::string("QBRA 02"));
        QCOMPARE(sheet.ValueAt("B10").Text(), std::string("High"));
        QCOMPARE(sheet.ValueAt("B12").Text(), std::string("Medium"));
        // The rows take the three ESPs in turn, starting at row 9: 30, 30, 60, then 30 again. The
        // data ends at row 98, which makes 90 rows or 30 full turns.
        QCOMPARE(sheet.ValueAt("C9").Number().value(), 30.0);
        QCOMPARE(sheet.ValueAt("C10").Number().value(), 30.0);
        QCOMPARE(sheet.ValueAt("C11").Number().value(), 60.0);
        QCOMPARE(sheet.ValueAt("A98").Text(), std::string("QBRA 14"));
        QVERIFY(sheet.ValueAt("A99").IsEmpty());
        // The window stays for the next sheet, which gets a file of its own.
        QTest::mouseClick(w.generate, Qt::LeftButton);
        QVERIFY(fs::exists(folder / "Reports" / "Sound Power QBRA (2).xlsx"));
    }

    void RefusalsWriteNothing_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("esps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("descending") << kSoundPower << "Pa" << QStringList{"30", "20", "60"}
                                    << "ESP is not defined in proper order. Please provide ESP in ascending order "
                                       "to proceed"
                                    << int(QMessageBox::Information);
        // 0.25 in.wg is about 62.3 Pa. The row shows that the range check respects the chosen
        // unit, since 0.25 is a small figure when read as pascals.
        QTest::newRow("quarter inch") << kSoundPower << "in.wg" << QStringList{"0", "0.1", "0.25"}
                                      << "The provided ESP is out of range." << int(QMessageBox::Information);
        // An index of -1 leaves the type box without a choice. This refusal carries no icon,
        // unlike the other three.
        QTest::newRow("no type") << -1 << "Pa" << QStringList{"0", "30", "60"} << "Please select Sound Data"
                                 << int(QMessageBox::NoIcon);
        // The middle value ends in a capital letter O, not a zero, and the message must quote the
        // text as typed.
        QTest::newRow("not a number") << kSoundPressure << "Pa" << QStringList{"0", "3O", "60"}
                                      << "ESP \"3O\" is not a number. Please provide ESP as a number to proceed"
                                      << int(QMessageBox::Information);
    }
    void RefusalsWriteNothing() {
        QFETCH(int, type);
        QFETCH(QString, unit);
        QFETCH(QStringList, esps);
        QFETCH(QString, message);
        QFETCH(int, icon);
        const fs::path folder = Folder();
        Window w(folder);
        w.type->setCurrentIndex(type);
        w.unit->setCurrentText(unit);
        // The byte arrays are temporaries that live until the end of this statement, long enough
        // for Esps to copy their characters.
        w.Esps(esps[0].toLatin1(), esps[1].toLatin1(), esps[2].toLatin1());
        testing::ModalAnswers answers;
        QTest::mouseClick(w.generate, Qt::LeftButton);
        QCOMPARE(answers.Texts(), QStringList{message});
        QCOMPARE(int(answers.seen[0].icon), icon);
        // Even the folder must be absent, so a refusal has to come before anything is created on
        // disk.
        QVERIFY(!fs::exists(folder / "Reports"));
        // Only the "no type" row has a box to send the user back to. focusWidget() works although
        // the window was never shown.
        if (type < 0)
            QCOMPARE(w.form.focusWidget(), static_cast<QWidget*>(w.type));
    }

    void FourRecordsTakeTheEspsInRotation() {
        std::string rows;
        for (const char* speed : {"high", "mid", "low", "high"})
            rows += testing::RowsRecord("QBRA 03 ST CB 3 X G1 A5 L", speed, 60);
        const fs::path folder = Folder(rows);
        Window w(folder);
        w.type->setCurrentIndex(kSoundPressure);
        w.Esps("0", "15", "45");
        testing::ModalAnswers answers;
        QTest::mouseClick(w.generate, Qt::LeftButton);
        QCOMPARE(answers.Texts(), QStringList{QStringLiteral("Completed")});
        const workbook::Workbook book = workbook::ReadXlsx(folder / "Reports" / "Sound Pressure QBRA.xlsx");
        const workbook::Sheet& sheet = book.ActiveSheet();
        // Row 9 + i takes the ESP at i modulo 3, so the fourth record starts again at 0. Four
        // records fill rows 9 to 12 and leave row 13 empty.
        const double esps[] = {0, 15, 45, 0};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(sheet.ValueAt("C" + std::to_string(9 + i)).Number().value(), esps[i]);
        QVERIFY(sheet.ValueAt("A13").IsEmpty());
        QVERIFY(sheet.ValueAt("L9").IsEmpty());
    }

    void QdruPressureShowsTheFirstBandToOneDecimal() {
        const fs::path folder = Folder();
        Window w(folder);
        w.series->setCurrentIndex(1);
        w.type->setCurrentIndex(kSoundPressure);
        w.Esps("0", "35", "100");
        testing::ModalAnswers answers;
        QTest::mouseClick(w.generate, Qt::LeftButton);
        const workbook::Workbook book = workbook::ReadXlsx(folder / "Reports" / "Sound Pressure QDRU.xlsx");
        const workbook::Sheet& sheet = book.ActiveSheet();
        QCOMPARE(sheet.ValueAt("A71").Text(), std::string("QDRU 20"));
        QVERIFY(sheet.ValueAt("A72").IsEmpty());
        db::Connection product;
        product.Open(folder / "FCU.dat");
        // Row 10 is the second data row and so takes the second ESP, 35 Pa. The expected levels
        // are looked up for that same point in the folder's own database.
        const auto levels = selection::GridSound(product, selection::kSoundPressureQDRU, "08", "High", 35).value();
        // Cells are read as doubles while the levels are floats, and QCOMPARE needs both sides of
        // one type. The first band is expected rounded to one decimal, the overall level in column
        // L without rounding.
        QCOMPARE(static_cast<float>(sheet.ValueAt("D10").Number().value()), engine::RoundTo(levels.levels[0], 1));
        QCOMPARE(static_cast<float>(sheet.ValueAt("L10").Number().value()), levels.Overall());
    }

    void MissingSoundRowsAreNamedAfterCompleted() {
        // The boxes keep their defaults 0, 30 and 60, so the second record lands in row 10 at 30
        // Pa. Its speed "mid" appears as "Medium" in the message, which follows "Completed"
        // because the sheet is still finished.
        const fs::path folder = Folder(testing::RowsRecord("QBRA 02 ST", "high", 0) +
                                       testing::RowsRecord("QBRA 09 ST", "mid", 0));
        Window w(folder);
        w.type->setCurrentIndex(kSoundPower);
        testing::ModalAnswers answers;
        QTest::mouseClick(w.generate, Qt::LeftButton);
        QCOMPARE(answers.Texts().size(), 2);
        QCOMPARE(answers.Texts()[0], QStringLiteral("Completed"));
        QVERIFY(answers.Texts()[1].contains(QStringLiteral("QBRA 09 Medium at 30 Pa (row 10)")));
    }

    void EmptyRowsFileIsNamedAndNothingWritten() {
        // A lone line break gives a rows file without records; an empty string would make Folder
        // copy the built file instead.
        const fs::path folder = Folder("\r\n");
        Window w(folder);
        w.type->setCurrentIndex(kSoundPower);
        testing::ModalAnswers answers;
        QTest::mouseClick(w.generate, Qt::LeftButton);
        QCOMPARE(answers.Texts().size(), 1);
        QVERIFY(answers.Texts()[0].contains(QStringLiteral("3Rstd.csv")));
        QVERIFY(!fs::exists(folder / "Reports"));
    }
};

} // namespace selvane::catalogue

// Supplies main() with a QApplication, which widgets need. The class is declared in a .cpp file,
// so its moc output has to be included after it.
QTEST_MAIN(selvane::catalogue::SoundWindowTest)
#include "SoundWindowTest.moc"
