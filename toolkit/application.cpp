/*
 * Starts Qt with a command line that holds just the program's name, then hands control to Qt's
 * event loop.
 */
#include "toolkit/application.h"

#include <QApplication>
#include <utility>

#include "toolkit/to_qt.h"

namespace toolkit {

Application::Application(std::string name)
    : program(std::move(name)), application(std::make_unique<QApplication>(argc, argv.data())) {
    QApplication::setDesktopFileName(toQt(program));
}

Application::~Application() = default;

int Application::run() {
    return QApplication::exec();
}

}  // namespace toolkit
