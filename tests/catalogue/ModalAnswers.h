#pragma once
// Answers the modal boxes a window shows while a test drives it: records each message box (text and
// icon) and presses its OK button; an input dialog takes the next prepared answer, or is cancelled.

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <optional>

namespace selvane::catalogue::testing {

class ModalAnswers {
public:
    struct Seen {
        QString text;
        QMessageBox::Icon icon;
    };

    ModalAnswers() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    // The next input dialog gets this text and OK, or Cancel for none.
    void Type(std::optional<QString> answer) { inputs_.push_back(std::move(answer)); }

    QStringList Texts() const {
        QStringList texts;
        for (const Seen& message : seen)
            texts << message.text;
        return texts;
    }

    QList<Seen> seen;
    QStringList prompts; // the labels of the input dialogs answered

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.append({box->text(), box->icon()});
            box->button(QMessageBox::Ok)->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            prompts << input->labelText();
            std::optional<QString> answer;
            if (!inputs_.empty()) {
                answer = inputs_.front();
                inputs_.pop_front();
            }
            if (answer) {
                input->setTextValue(*answer);
                input->accept();
            } else {
                input->reject();
            }
        }
    }

    QTimer timer_;
    std::deque<std::optional<QString>> inputs_;
};

} // namespace selvane::catalogue::testing
