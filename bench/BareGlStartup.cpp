// The floor under Orvessa's start-up figure: a bare Qt Widgets program that
// shows an empty QOpenGLWindow in a window container, as the sky view is
// made, and exits after its first frame reached the screen, printing the
// milliseconds since the process started. Run by bench/measure.

#include "ProcessClock.h"

#include <QApplication>
#include <QOpenGLWindow>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* gl = new QOpenGLWindow(QOpenGLWindow::NoPartialUpdate);
    layout->addWidget(QWidget::createWindowContainer(gl, &window));
    QObject::connect(
        gl, &QOpenGLWindow::frameSwapped, &app,
        [] {
            std::printf("first-frame-ms %.1f\n", MillisecondsSinceProcessStart());
            std::fflush(stdout);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
    window.resize(960, 640);
    window.show();
    return app.exec();
}
