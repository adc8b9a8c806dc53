// The least that any such game could cost: an empty window of the same size, with one button where
// "Start" stands and a 2 ms timer.

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);

    QWidget window;
    window.resize(905, 641);
    QPushButton button("&Start", &window);
    button.setGeometry(328, 608, 249, 25);
    button.setPalette(QColor(Qt::green));

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(2);

    window.show();
    return QApplication::exec();
}
