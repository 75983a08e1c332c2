#pragma once

#include "printing/content/Colors.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace selvane::printing {

class PrinterTarget;
class PreviewHost;

// The print class: every printed report draws its pages through one object of it. The object draws on
// one of two targets, chosen by SendToPrinter: the printer (true), or the preview surface (false), whose
// pages become the preview files PPview<N>.bmp and are shown in the preview window at the end of the
// document. Positions, widths and heights are inches from the top left corner of the printable area of the
// printer's page, on the preview too; font sizes are whole points; colours have red in the low byte; line
// widths are pixels of the target. Both targets are painted the same way, text measured the same way, so
// a page wraps alike on the preview and on paper.
//
// A report draws its whole content twice with the same calls (see RunPrintJob): once into the preview and,
// when the engineer prints, once more on the printer.
class clsPrintPreview {
public:
    // A new object: colour mode 2 (kept, not sent), portrait, one copy on the printer, SendToPrinter true,
    // italic titles, a document font of "Arial" 10 pt in black.
    clsPrintPreview(PrinterTarget& printer, PreviewHost& preview);
    ~clsPrintPreview();
    clsPrintPreview(const clsPrintPreview&) = delete;
    clsPrintPreview& operator=(const clsPrintPreview&) = delete;

    // --- text (the members print at the current position and move it as the text does) -----------------
    void pPrintRotate(const std::string& PrintVar = "", int Degree = 0, float LeftMargin = -1);
    void pCenterMultiline(const std::string& PrintVar, float LeftMargin = 0, float RightMargin = -1,
                          bool RemoveCrLf = true, bool SameLine = false);
    void PrintCopies(int pNumber);
    int PrintCopies() const;
    void pCancled();
    void pMultiline(const std::string& PrintVar, float LeftMargin = -1, float RightMargin = -1,
                    const std::string& IndentChar = "", bool SameLine = false, bool UsePageBreaks = true);
    std::string GetRemoveCRLF(const std::string& TextString) const;
    // A picture file (format read from its content, name matched without regard to case) in a box; a
    // missing or empty picture draws nothing.
    void pPrintPicture(const std::filesystem::path& NewPic, float LeftMargin = -1, float TopMargin = -1,
                       float pWidth = 0, float pHeight = 0, bool ScaleToFit = false,
                       bool MaintainRatio = true);
    void FontStrikethru(bool YesNo);
    bool FontStrikethru() const;
    std::string GetFormalCase(const std::string& TextString) const;
    void pRightTab(const std::string& PrintVar, float xFromRight = 0.1F, bool SameLine = false);
    void pCenter(const std::string& PrintVar, bool SameLine = false, float ColWidth = -1,
                 float LeftMargin = 0);
    void pRightJust(const std::string& PrintVar, float RightMargin = -1, bool SameLine = false);
    void pBox(float bLeft = -1, float bTop = -1, float bWidth = -1, float bHeight = -1,
              Color ColorLine = kDefaultColor, Color ColorFill = kDefaultColor, std::int32_t FilledBox = 1);
    void pCircle(float bLeft, float bTop, float bRadius, Color ColorLine = kDefaultColor,
                 Color ColorFill = kDefaultColor, std::int32_t FilledCircle = 1, float AspectRatio = 1);
    // Ends the document. On the printer the job goes out and SendToPrinter becomes false; on the preview
    // the last page file is written and the preview window shown (modal for 1); SendToPrinter is then true
    // when the engineer printed. A page file that cannot be written throws PrintFailure saying which folder
    // and why, and no preview window shows.
    void pEndDoc(int oModal = 1, QWidget* OwnerForm = nullptr);
    void pFontName(const std::string& pFontName = "Times New Roman");
    void FontSize(int pSize);
    int FontSize() const;
    void ForeColor(Color NewColor);
    Color ForeColor() const;
    void pLine(float LeftMargin = -1, float RightMargin = -1, int LineWidth = 1, bool IncludeSpace = true);
    // A new page; on the preview the finished page's file is written first (PrintFailure as for pEndDoc).
    void pNewPage();
    void pPrint(const std::string& PrintVar = "", float LeftMargin = -1, bool SameLine = false);
    void pPrintedDate(bool PrintCentered = false, float LeftMargin = -1, bool SameLine = false);
    // Starts a document on the current target at page 0, position (0, 0), the page size read from the
    // printer. Throws PrintFailure when the printer or PDF file cannot be opened.
    void pStartDoc();
    void FontBold(bool YesNo);
    bool FontBold() const;
    void FontItalic(bool YesNo);
    bool FontItalic() const;
    bool pEndOfPage(float Less = 0, bool SaveRoomForFooter = true);
    void FontUnderline(bool YesNo);
    bool FontUnderline() const;
    void pHalfSpace();
    void pDoubleLine(float LeftPos = 0, float RightPos = -1, int LineWidth = 1, bool IncludeSpace = true);
    void pVerticalLine(float LeftPos = -1, float TopPos = -1, float BottomPos = -1, int LineWidth = 0);
    void pSpaces(float RightMargin = -1, float LeftMargin = -1, bool UseSymbol = false);
    void p15Space();
    void pFooter(const std::string& FooterText = "");
    void pHeader(const std::string& MainTitle = "", const std::optional<std::string>& SubTitle = std::nullopt,
                 std::optional<bool> ItalicMain = std::nullopt);
    void pBullet(float LeftMargin = -1);
    void pQuarterSpace();
    void pDots(float RightMargin, float LeftMargin = 0);
    // The page being drawn, from 1.
    int GetPage() const;
    bool SendToPrinter() const;
    void SendToPrinter(bool vNewValue);
    float GetPaperHeight() const;
    float GetPaperWidth() const;
    float CurrentX() const;
    void CurrentX(float NewXvalue);
    float CurrentY() const;
    void CurrentY(float NewYvalue);
    std::string GetStripQuotes(const std::string& TextString) const;
    int Orientation() const;
    void Orientation(int vNewValue);
    int DrawWidth() const;
    void DrawWidth(int NewWidth);
    Color BackColor() const;
    void BackColor(Color NewColor);
    std::string FontName() const;
    void FontName(const std::string& NewFont);
    float GetTextWidth(const std::string& TextString) const;
    float GetTextHeight(const std::string& TextString = "Sample Text") const;
    bool FontTransparent() const;
    void FontTransparent(bool vNewValue);
    std::uint8_t ColorMode() const;
    void ColorMode(int vNewValue);
    std::string ReportTitle() const;
    void ReportTitle(const std::string& vNewValue);
    std::string ReportSubTitle() const;
    void ReportSubTitle(const std::string& vNewValue);

    // After a failure inside a pass: ends the painting, drops the printer document and deletes the preview
    // pages, so that nothing half-drawn reaches the printer, a file or the temporary folder.
    void AbandonDocument() noexcept;

    struct Impl;

private:
    void ResetPrinterBackground();
    void PrintText(const std::string& text, bool SameLine);
    void BreakLines(const std::string& PrintVar, float LeftMargin, float RightMargin,
                    const std::string& IndentChar, bool SameLine, bool UsePageBreaks, bool centred,
                    bool RemoveCrLf);

    std::unique_ptr<Impl> d_;
};

} // namespace selvane::printing
