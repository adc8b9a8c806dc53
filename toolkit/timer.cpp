/*
 * Wraps a QTimer whose parent is the window's widget, which deletes it; each timeout runs the
 * handlers given to onTick().
 */
#include "toolkit/timer.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "toolkit/to_qt.h"
#include "toolkit/window.h"

namespace toolkit {

Timer::Timer(Window& window, const TimerDesign& design) : handle(new QTimer(window.widget.get())) {
    handle->setObjectName(toQt(design.name));
    handle->setInterval(design.interval);
    handle->setTimerType(Qt::PreciseTimer);  // the default kind may fire 5% early
}

void Timer::start() {
    handle->start();
}

void Timer::stop() {
    handle->stop();
}

// A further call adds a handler and leaves the earlier ones connected.
void Timer::onTick(std::function<void()> handler) {
    QObject::connect(handle, &QTimer::timeout, std::move(handler));
}

}  // namespace toolkit
