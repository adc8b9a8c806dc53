#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "tests/virtual_time.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setEventDispatcher(new VirtualTime);
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the application adopts it
    const toolkit::Application application("kessamor");

    // A dark theme, so that any colour that leaks in from the desktop shows.
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));

    return RUN_ALL_TESTS();
}
