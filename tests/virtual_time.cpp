/*
 * Keeps a clock that moves only in advance(), and a list of the running timers with the moment
 * each is next due. advance() steps from one due moment to the next, sends each tick straight to
 * the timer's object, and ends by handling posted and window-system events.
 */
#include "tests/virtual_time.h"

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <algorithm>

using std::chrono::milliseconds;

void VirtualTime::advance(milliseconds span) {
    const milliseconds end = clock + span;
    while (true) {
        // Sought afresh each round, since a tick's handler may start or stop timers. Among equal
        // moments, the timer registered first wins.
        const auto next = std::ranges::min_element(timers, {}, &Running::due);
        if (next == timers.end() || next->due > end) {
            break;
        }
        clock = next->due;
        // Must precede the tick, whose handler may change the list and invalidate the iterator. An
        // interval of 0 counts as 1 ms; otherwise the loop would never end.
        next->due += milliseconds(std::max(1, next->info.interval));
        QTimerEvent tick(next->info.timerId);
        QCoreApplication::sendEvent(next->object, &tick);
    }
    clock = end;
    processEvents(QEventLoop::AllEvents);
}

bool VirtualTime::processEvents(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::sendPostedEvents();
    return QWindowSystemInterface::sendWindowSystemEvents(flags);
}

void VirtualTime::registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) {
    timers.push_back(
        {{id, static_cast<int>(interval), type}, object, clock + milliseconds(interval)});
}

bool VirtualTime::unregisterTimer(int id) {
    return std::erase_if(timers, [id](const Running& timer) { return timer.info.timerId == id; }) >
           0;
}

bool VirtualTime::unregisterTimers(QObject* object) {
    return std::erase_if(timers,
                         [object](const Running& timer) { return timer.object == object; }) > 0;
}

QList<VirtualTime::TimerInfo> VirtualTime::registeredTimers(QObject* object) const {
    QList<TimerInfo> found;
    for (const Running& timer : timers) {
        if (timer.object == object) {
            found.append(timer.info);
        }
    }
    return found;
}

int VirtualTime::remainingTime(int id) {
    for (const Running& timer : timers) {
        if (timer.info.timerId == id) {
            return static_cast<int>((timer.due - clock).count());
        }
    }
    return -1;
}
