#pragma once

#include <array>
#include <memory>
#include <string>

class QApplication;

namespace toolkit {

// The connection to the desktop. It must outlive every window and picture.
class Application {
public:
    // The desktop matches the name with the desktop entry of the same name.
    explicit Application(std::string name);
    ~Application();

    // Delivers clicks and ticks until the window is closed; returns the exit status.
    static int run();

private:
    // Qt would obey options such as -style and -geometry, so it never sees the real command line.
    // It holds on to these two for as long as it runs.
    int argc = 1;
    std::string program;
    std::array<char*, 2> argv{program.data(), nullptr};

    std::unique_ptr<QApplication> application;
};

}  // namespace toolkit
