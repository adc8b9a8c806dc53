#pragma once

#include <chrono>
#include <functional>
#include <string_view>

class QTimer;

namespace toolkit {

class Window;

struct TimerDesign {
    std::string_view name;
    std::chrono::milliseconds interval;
};

// A handle to an interval timer that its window owns. A timer starts out stopped.
class Timer {
public:
    Timer(Window& window, const TimerDesign& design);

    // The next tick comes a full interval from now, even if the timer was running already.
    void start();
    void stop();

    void onTick(std::function<void()> handler);

private:
    QTimer* handle;
};

}  // namespace toolkit
