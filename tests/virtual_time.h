#pragma once

#include <QAbstractEventDispatcher>
#include <chrono>
#include <vector>

// Qt's event dispatcher for the tests: time stands still until a test moves it on.
class VirtualTime final : public QAbstractEventDispatcher {
public:
    static VirtualTime& current() { return static_cast<VirtualTime&>(*instance()); }

    [[nodiscard]] std::chrono::milliseconds now() const { return clock; }

    // Delivers every tick that falls due within the span, in order, and then lets Qt paint.
    void advance(std::chrono::milliseconds span);

private:
    struct Running {
        TimerInfo info;
        QObject* object;
        std::chrono::milliseconds due;
    };

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) override;
    bool unregisterTimer(int id) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int id) override;

    // Offscreen there is no socket to watch, and nothing ever sleeps.
    void registerSocketNotifier(QSocketNotifier* /*notifier*/) override {}
    void unregisterSocketNotifier(QSocketNotifier* /*notifier*/) override {}
    void wakeUp() override {}
    void interrupt() override {}

    std::chrono::milliseconds clock{};
    std::vector<Running> timers;
};
