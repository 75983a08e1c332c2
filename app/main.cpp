#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Selvane");
    QMainWindow window;
    window.setWindowTitle("Selvane");
    window.showMaximized();
    return QApplication::exec();
}
