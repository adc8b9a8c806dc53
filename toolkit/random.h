#pragma once

#include <random>

namespace toolkit {

// Never seeded: every process draws the same sequence.
class Random {
public:
    // Uniform in [0, 1). The division is exact, whereas the standard's real distributions can
    // round up to 1 and differ from one library to the next.
    double next() { return static_cast<double>(engine()) / (std::mt19937::max() + 1.0); }

private:
    std::mt19937 engine;
};

}  // namespace toolkit
