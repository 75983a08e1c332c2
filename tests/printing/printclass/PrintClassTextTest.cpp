// Text members of the print class: where texts land, how they wrap, centre and align, the printed date,
// empty lines, fonts and the string functions.
#include "PrinterDocument.h"

#include "platform/runtime/Dates.h"
#include "printing/content/PrintText.h"
#include "printing/content/PrintedDate.h"

#include <QtTest>

using namespace selvane;
using namespace selvane::testing;

// Each test prints through the job of a PrinterDocument and reads the recorded texts back, with
// positions in inches. Expected places are computed from GetTextWidth and GetTextHeight of the
// same job rather than from fixed numbers. Both measure in the font that is current at the time of
// the call, so a test has to set the font before it measures.
class PrintClassTextTest : public QObject {
    Q_OBJECT

private slots:
    void printOfATextThatFitsIsOneLineAtTheMargin() {
        PrinterDocument doc;
        doc.job.CurrentY(1.0F);
        doc.job.pPrint("Unit Data", 0.5F);
        const auto& texts = doc.Recorded().texts;
        QCOMPARE(texts.size(), std::size_t{1});
        QVERIFY(Near(texts[0].x, 0.5) && Near(texts[0].top, 1.0));
        // The recording holds the family really used for drawing, while FontName gives the name
        // asked for: Arial is drawn as Liberation Sans and Times New Roman as Liberation Serif.
        QCOMPARE(texts[0].family, QStringLiteral("Liberation Sans"));
        QCOMPARE(texts[0].pointSize, 10.0);
        // Ending the line: back to the left edge, one line lower.
        QCOMPARE(doc.job.CurrentX(), 0.0F);
        QVERIFY(Near(doc.job.CurrentY(), 1.0 + doc.job.GetTextHeight()));
    }

    void printOfATextOneCharacterTooWideBreaksAtItsLastBlank() {
        // A page only 3.0 inches wide keeps the text short: from 0.5 there are 2.5 inches for a
        // line.
        PrinterDocument doc({3.0, 11.0});
        // Words until the text is just too wide for the page from 0.5.
        std::string text = "alpha";
        // Adds words as long as they fit, measured in the current font. When the loop ends not
        // even another " beta" has room, so the wider " gamma" is sure to overflow, by one word
        // only.
        while (doc.job.GetTextWidth(text + " beta") + 0.5F <= 3.0F) {
            text += " beta";
        }
        text += " gamma";
        doc.job.pPrint(text, 0.5F);
        const auto& texts = doc.Recorded().texts;
        QCOMPARE(texts.size(), std::size_t{2});
        QVERIFY(Near(texts[0].x, 0.5) && Near(texts[1].x, 0.5));
        QVERIFY(texts[0].text.endsWith(QStringLiteral(" "))); // the break keeps its blank without line breaks
        // The break falls at the last blank, so the whole last word moves down and nothing of it
        // stays on the first line.
        QCOMPARE(texts[1].text, QStringLiteral("gamma"));
        QVERIFY(texts[1].top > texts[0].top);
    }

    void lineBreaksInTheTextStartNewLinesWithoutBlanks() {
        PrinterDocument doc;
        doc.job.pPrint("A\r\nB", 1.0F);
        const auto& texts = doc.Recorded().texts;
        QCOMPARE(texts.size(), std::size_t{2});
        // An exact comparison: neither the line break characters nor a blank in their place may
        // reach the page.
        QCOMPARE(texts[0].text, QStringLiteral("A"));
        QCOMPARE(texts[1].text, QStringLiteral("B"));
        QVERIFY(Near(texts[0].x, 1.0) && Near(texts[1].x, 1.0));
    }

    void multilineIndentsEveryLineAfterTheFirst() {
        PrinterDocument doc;
        // The numbers are the left and right edge, so a line has 1.2 inches. The last argument is
        // the text put in front of the continuation lines.
        doc.job.pMultiline("one two three four five six seven eight nine ten", 1.0F, 2.2F, "   ");
        const auto& texts = doc.Recorded().texts;
        QVERIFY(texts.size() >= 3);
        QVERIFY(!texts[0].text.startsWith(QLatin1Char(' ')));
        for (std::size_t i = 1; i < texts.size(); ++i) {
            QVERIFY2(texts[i].text.startsWith(QStringLiteral("   ")), qPrintable(texts[i].text));
            // The indent consists of blanks within the text, so the recorded left edge stays at
            // 1.0 for indented lines too.
            QVERIFY(Near(texts[i].x, 1.0));
        }
    }

    void aWordWiderThanTheLineIsCutWhereTheWidthRunsOut() {
        PrinterDocument doc;
        // Sixty letters without a blank offer no place to break, so each line has to be cut inside
        // the word to fit the inch between 1.0 and 2.0.
        doc.job.pMultiline(std::string(60, 'W'), 1.0F, 2.0F);
        const auto& texts = doc.Recorded().texts;
        QVERIFY(texts.size() >= 3);
        QString joined;
        for (const RecordedText& text : texts) {
            joined += text.text;
            QVERIFY(doc.job.GetTextWidth(text.text.toStdString()) < 1.0F);
        }
        // Joined together the pieces give the word again, so no letter is lost or printed twice at
        // a cut.
        QCOMPARE(joined, QString(60, QLatin1Char('W')));
    }

    void anIndentAsWideAsTheLineStillTakesOneCharacterALine() {
        PrinterDocument doc;
        // The twelve blanks leave no room for a letter in a line of 0.3 inch. Each line must still
        // take one character, or the text would never get shorter and the wrapping would not end.
        doc.job.pMultiline("abcdef", 1.0F, 1.3F, std::string(12, ' '), false, false);
        const auto& texts = doc.Recorded().texts;
        QString letters;
        for (const RecordedText& text : texts) {
            letters += text.text.trimmed();
        }
        QCOMPARE(letters, QStringLiteral("abcdef"));
        // Six letters at one a line or better need six lines at most.
        QVERIFY(texts.size() <= 6);
    }

    void multilineAtThePageFootPrintsTheFooterAndGoesOnAtTheTopOfPageTwo() {
        PrinterDocument doc;
        // Starts 0.6 inch above the foot of the paper. Sixty words on lines of 2.5 inches need far
        // more height than that, so the page has to change in the middle of the text.
        doc.job.CurrentY(doc.job.GetPaperHeight() - 0.6F);
        std::string text;
        for (int i = 0; i < 60; ++i) {
            text += "word ";
        }
        doc.job.pMultiline(text, 0.5F, 3.0F);
        const Recording& r = doc.Recorded();
        const auto footer = r.TextContaining(QStringLiteral("Printed: "));
        QVERIFY(footer);
        QCOMPARE(footer->page, 1);
        QVERIFY(Near(footer->x, 0.5));
        QCOMPARE(footer->family, QStringLiteral("Liberation Serif"));
        const auto pageNumber = r.Text(QStringLiteral("Pg. 1"));
        QVERIFY(pageNumber && pageNumber->page == 1);
        // The page number is printed in the footer's serif font, so its width must be measured in
        // that font; it ends half an inch before the right edge of the paper.
        doc.job.pFontName("Times New Roman");
        QVERIFY(Near(pageNumber->x + doc.job.GetTextWidth("Pg. 1"), doc.job.GetPaperWidth() - 0.5));
        // Texts are recorded in the order they are printed, so the first one on page 2 is the
        // continuation, and it must start at the very top.
        const auto next =
            std::find_if(r.texts.begin(), r.texts.end(), [](const RecordedText& t) { return t.page == 2; });
        QVERIFY(next != r.texts.end());
        QVERIFY(Near(next->top, 0.0));
        QCOMPARE(doc.job.GetPage(), 2);
    }

    void centredTextsStandInTheMiddleOfTheirColumn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("colWidth");
        QTest::addColumn<double>("left");
        // A column from 1.0 to 3.0 has its middle at 2.0.
        QTest::newRow("narrower than the column") << "Offered" << 2.0 << 1.0;
        // The column runs from 3.0 to 4.0, so the caption is centred on 3.5 and starts left of its
        // column. It stays on one line, since only the page width makes a text wrap.
        QTest::newRow("wider than the column, narrower than the page")
            << "A much longer caption than its column" << 1.0 << 3.0;
        // The blanks are part of the measured width, so the visible letters stand left of the
        // middle of the column.
        QTest::newRow("trailing blanks count") << "SQ        " << 1.05 << 7.1;
    }
    void centredTextsStandInTheMiddleOfTheirColumn() {
        QFETCH(QString, text);
        QFETCH(double, colWidth);
        QFETCH(double, left);
        PrinterDocument doc;
        doc.job.pCenter(text.toStdString(), false, static_cast<float>(colWidth), static_cast<float>(left));
        const auto& texts = doc.Recorded().texts;
        QCOMPARE(texts.size(), std::size_t{1});
        QCOMPARE(texts[0].text, text);
        const double width = doc.job.GetTextWidth(text.toStdString());
        // For a text wider than its column the difference is negative, and the same formula then
        // moves the start to the left.
        QVERIFY(Near(texts[0].x, left + (colWidth - width) / 2.0));
    }

    void aTextWiderThanThePageIsCentredLineByLine() {
        PrinterDocument doc({3.0, 11.0});
        // A column width of -1 stands for the width of the page, here 3.0 inches.
        doc.job.pCenter("one two three four five six seven eight nine ten eleven twelve", false, -1, 0);
        const auto& texts = doc.Recorded().texts;
        QVERIFY(texts.size() >= 2);
        for (const RecordedText& text : texts) {
            // Each line is centred by its own width, so the left edges differ from line to line.
            QVERIFY(Near(text.x, (3.0 - doc.job.GetTextWidth(text.text.toStdString())) / 2.0));
        }
    }

    void rightJustifiedTextEndsAtItsMargin() {
        PrinterDocument doc;
        doc.job.pRightJust("1,350.50", 7.0F, true);
        const auto& texts = doc.Recorded().texts;
        // The start is the margin less the width of the text, which lines up amounts of different
        // length at their last digit.
        QVERIFY(Near(texts.at(0).x + doc.job.GetTextWidth("1,350.50"), 7.0));
        QVERIFY(Near(doc.job.CurrentX(), 7.0)); // the line goes on after it
        doc.job.pRightTab("Pg. 3");
        // pRightTab takes no margin; its text ends 0.1 inch before the edge of the paper.
        QVERIFY(Near(doc.Recorded().texts.at(1).x + doc.job.GetTextWidth("Pg. 3"),
                     doc.job.GetPaperWidth() - 0.1));
    }

    void printedDateIsSmallBlueAndLeavesTheFontAsItWas() {
        PrinterDocument doc;
        // Size, bold and italic are all set to something the date does not use, so the checks
        // below can tell that they were put back.
        doc.job.FontSize(13);
        doc.job.FontBold(true);
        doc.job.FontItalic(true);
        doc.job.pPrintedDate(false, 0.3F, true);
        const auto& text = doc.Recorded().texts.at(0);
        QCOMPARE(text.text, QString::fromStdString(printing::PrintedDateText(rt::Today())));
        QCOMPARE(text.pointSize, 7.0);
        QVERIFY(!text.bold && !text.italic);
        QCOMPARE(text.color, QColor(0, 0, 255));
        QCOMPARE(doc.job.FontSize(), 13);
        QVERIFY(doc.job.FontBold() && doc.job.FontItalic());
        // Unlike the font, the fore colour is not put back: it is still blue after the date.
        QCOMPARE(doc.job.ForeColor(), printing::kBlue);
    }

    void datesOfTheSheetsOnAFixedDay() {
        // The whole part is the day and the fraction the time: 15 hours and 5 minutes are 905 of
        // 1440 minutes.
        const double day = rt::DateSerial(2026, 12, 10) + (15.0 * 60 + 5) / (24.0 * 60);
        // The sheet's date shortens the month and leaves out the time, while the footer's date
        // spells the month out and adds the time on a 12-hour clock, so 15:05 becomes 3:05 PM.
        QCOMPARE(printing::PrintedDateText(day), std::string("Printed  : Thu, Dec. 10, 2026"));
        QCOMPARE(printing::FooterDateText(day), std::string("Printed: Thu. December 10, 2026 @ 3:05 PM"));
    }

    void emptyLinesMoveDownByTheHeightOfTheirSmallerFont_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("half");
        // Half the size in whole points with the fraction dropped: 7 gives 3. Half of 1 would be
        // 0, so 1 point is the least.
        QTest::newRow("7 pt") << 7 << 3;
        QTest::newRow("1 pt") << 1 << 1;
        QTest::newRow("10 pt") << 10 << 5;
    }
    void emptyLinesMoveDownByTheHeightOfTheirSmallerFont() {
        QFETCH(int, size);
        QFETCH(int, half);
        PrinterDocument doc;
        // The height of the smaller font is measured first. The real size is set afterwards,
        // because pHalfSpace works out the half from the size that is current when it is called.
        doc.job.FontSize(half);
        const float halfHeight = doc.job.GetTextHeight();
        doc.job.FontSize(size);
        doc.job.CurrentY(2.0F);
        doc.job.pHalfSpace();
        QVERIFY(Near(doc.job.CurrentY(), 2.0 + halfHeight, 1e-5));
        // pHalfSpace changes the font only for its own step and prints no text, so the caller goes
        // on in the old size.
        QCOMPARE(doc.job.FontSize(), size);
        QVERIFY(doc.Recorded().texts.empty());
    }

    void headerPrintsItsTitleOnlyOnceOneIsSet() {
        PrinterDocument doc;
        // Without a title neither a text nor the double line is drawn.
        doc.job.pHeader();
        QVERIFY(doc.Recorded().texts.empty());
        QVERIFY(doc.Recorded().lines.empty());
        doc.job.pHeader("Controls", std::string("Tower A"));
        const Recording& r = doc.Recorded();
        const auto title = r.Text(QStringLiteral("Controls"));
        QVERIFY(title && title->bold && title->italic && title->pointSize == 16.0);
        QCOMPARE(title->family, QStringLiteral("Liberation Serif"));
        const auto subtitle = r.Text(QStringLiteral("Tower A"));
        QVERIFY(subtitle && !subtitle->bold && subtitle->pointSize == 11.0);
        QCOMPARE(r.lines.size(), std::size_t{2}); // the double line under them
        // Title and subtitle are set in the serif font, but the sheet goes on in the font it had
        // before.
        QCOMPARE(doc.job.FontName(), std::string("Arial"));
        // The title is kept by the job and can be read after the call.
        QCOMPARE(doc.job.ReportTitle(), std::string("Controls"));
    }

    void stringFunctions_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // CR and LF together count as one break and give one blank, not two.
        QTest::newRow("CR LF becomes one blank") << "RemoveCRLF"
                                                 << "a\r\nb"
                                                 << "a b";
        // A break at the very start is dropped and leaves no blank.
        QTest::newRow("leading LF removed") << "RemoveCRLF"
                                            << "\nb"
                                            << "b";
        QTest::newRow("lone LF becomes a blank") << "RemoveCRLF"
                                                 << "a\nb"
                                                 << "a b";
        QTest::newRow("two CR LF") << "RemoveCRLF"
                                   << "a\r\nb\r\nc"
                                   << "a b c";
        QTest::newRow("nothing to remove") << "RemoveCRLF"
                                           << "abc"
                                           << "abc";
        QTest::newRow("quotes at both ends") << "StripQuotes"
                                             << "\"Tower\""
                                             << "Tower";
        QTest::newRow("no quotes") << "StripQuotes"
                                   << "Tower"
                                   << "Tower";
        // Quotes are taken off the ends only; one inside the text is part of it.
        QTest::newRow("inner quotes stay") << "StripQuotes"
                                           << "a\"b"
                                           << "a\"b";
        // A capital follows not only a blank but also "Mc", an apostrophe and a hyphen.
        QTest::newRow("names") << "FormalCase"
                               << "mcdonald o'brien-smith jr."
                               << "McDonald O'Brien-Smith Jr.";
        QTest::newRow("leading blanks") << "FormalCase"
                                        << "  tower A"
                                        << "Tower A";
    }
    void stringFunctions() {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        PrinterDocument doc;
        const std::string in = input.toStdString();
        // The row names the member to call. A name other than the first two goes to GetFormalCase,
        // so rows for a further function need a branch of their own here.
        const std::string out = function == QLatin1String("RemoveCRLF")    ? doc.job.GetRemoveCRLF(in)
                                : function == QLatin1String("StripQuotes") ? doc.job.GetStripQuotes(in)
                                                                           : doc.job.GetFormalCase(in);
        QCOMPARE(QString::fromStdString(out), expected);
    }

    void fontPropertiesReadBackAndNameTheFontsTheSheetsAsk() {
        PrinterDocument doc;
        doc.job.pFontName();
        // Without an argument pFontName chooses Times New Roman.
        QCOMPARE(doc.job.FontName(), std::string("Times New Roman"));
        doc.job.FontSize(9);
        doc.job.FontUnderline(true);
        doc.job.FontStrikethru(true);
        QVERIFY(doc.job.FontUnderline() && doc.job.FontStrikethru());
        doc.job.pPrint("x");
        const auto& text = doc.Recorded().texts.at(0);
        QCOMPARE(text.family, QStringLiteral("Liberation Serif"));
        QCOMPARE(text.pointSize, 9.0);
        // Line height comes from the font, so both texts may be equally high; the factor 0.99 lets
        // equal heights pass a strict comparison.
        QVERIFY(doc.job.GetTextHeight("Sample Text") > doc.job.GetTextHeight("x") * 0.99F);
    }
};

QTEST_MAIN(PrintClassTextTest)
#include "PrintClassTextTest.moc"
