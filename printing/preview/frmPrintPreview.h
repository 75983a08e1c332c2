#pragma once

#include <QDialog>
#include <QImage>

#include <filesystem>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace selvane::printing {

// The full-screen preview of a report's pages: shows the page files PPview0.bmp ... PPview<PageNumber>.bmp
// of the preview folder one at a time, lets the engineer page, scroll, drag and fit the page, and then
// print (the report is drawn again on the printer) or close. Closing deletes every PPview*.bmp of the
// folder. With `printAtOnce` (print mode "Project") it prints the moment it is shown.
//
// Places and scroll values are in twips (15 to a pixel), as the page files' surface had them.
class frmPrintPreview : public QDialog {
    Q_OBJECT

public:
    frmPrintPreview(std::filesystem::path pageFolder, int lastPage, bool printAtOnce,
                    QWidget* parent = nullptr);
    ~frmPrintPreview() override;

    // True once the engineer chose Print.
    bool Printed() const { return printed_; }

    // Index of the last page (from 0) and of the page shown.
    int PageNumber = 0;
    int CurrentPage = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Layout();
    void Activate();
    void UpdatePageView();
    void LoadPage(int page);
    void ChangePage(int page, bool toTop);
    bool HandleKey(QObject* watched, int key);
    void ScrollBy(QScrollBar* bar, int steps);
    void ShowFit(bool on);
    void DrawFit();
    void OpenGoto();
    void GotoOk();
    void Print();
    void CleanUp();
    int SideBarWidth() const;
    bool StripShown() const;

    std::filesystem::path PageFolder;
    bool printAtOnce_;
    bool printed_ = false;
    bool cleanedUp_ = false;
    QImage page_;
    QPoint dragStart_;
    QPoint dragPageStart_;
    bool dragging_ = false;

    QLabel* Picture1;
    QFrame* Picture2;
    QToolButton* cmdClose;
    QToolButton* cmd_Print;
    QToolButton* cmdFullPage;
    QPushButton* cmdGoto;
    QPushButton* cmdPrevPage;
    QPushButton* cmdNextPage;
    QLabel* Label1;
    QScrollBar* VScroll1;
    QFrame* picHScroll;
    QScrollBar* HScroll1;
    QLabel* picFullPage;
    QFrame* picGoto;
    QLabel* Label5;
    QLineEdit* txtGoto;
    QPushButton* cmdGotoOK;
};

} // namespace selvane::printing
