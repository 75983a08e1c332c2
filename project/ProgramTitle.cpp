/*
 * Builds the title block as a column of three centred lines: the first is painted with a shadow by
 * its own widget, the others are plain bold labels. Each is created with a parent, so Qt deletes
 * it together with the title.
 */
#include "project/ProgramTitle.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace selvane::project {

namespace {

// Pixels between the title and its shadow (30 twips).
constexpr int ShadowOffset = 2;

// A text drawn twice: a grey copy offset down and right, then the text itself.
class ShadowLabel : public QWidget {
public:
    ShadowLabel(const QString& text, const QFont& font, QWidget* parent) : QWidget(parent), text_(text) {
        setFont(font);
        const QFontMetrics metrics(font);
        // The minimum includes the offset, so the layout leaves room for the shadow as well as the
        // text.
        setMinimumSize(metrics.horizontalAdvance(text) + ShadowOffset + 2, metrics.height() + ShadowOffset);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        // Shortening the area by the offset keeps the moved copy within the widget: at 100 x 40,
        // both texts are centred in 98 x 38 areas, the shadow's shifted by 2.
        const QRect area = rect().adjusted(0, 0, -ShadowOffset, -ShadowOffset);
        painter.setPen(QColor(128, 128, 128));
        // The shadow is drawn first so that the text covers it where they overlap.
        painter.drawText(area.translated(ShadowOffset, ShadowOffset), Qt::AlignCenter, text_);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(area, Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

QLabel* CenteredLabel(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

ProgramTitle::ProgramTitle(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Starting from the widget's own font keeps its family; only size and style change.
    QFont titleFont = font();
    titleFont.setPointSize(22);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    layout->addWidget(new ShadowLabel(QStringLiteral("Fan Coil Unit"), titleFont, this));
    layout->addWidget(CenteredLabel(QStringLiteral("Standard & District Cooling"), 12, this));
    layout->addWidget(CenteredLabel(QStringLiteral("Selection Software"), 12, this));
}

} // namespace selvane::project
