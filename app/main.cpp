/*
 * Creates the application before the window, then runs the event loop.
 */
#include "game/frmks.h"
#include "toolkit/application.h"

int main() {
    const toolkit::Application application("kessamor");
    game::FrmKS window;
    window.show();
    return toolkit::Application::run();
}
