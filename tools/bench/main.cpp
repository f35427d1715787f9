#include "Bench.h"

#include <fmt/core.h>

// Prints each budget's figure beside its floor. The exit status is 1 when a figure is over its budget.
int main(int argc, char** argv) {
    using namespace wisp;

    const bool inWindow = argc == 2 && std::string_view(argv[1]) == "--window";
    if (argc > 1 && !inWindow) {
        fmt::print(stderr, "usage: wisp-bench [--window]\n");
        return 2;
    }
    try {
        Bench bench(inWindow ? GlWindow::Mode::Shown : GlWindow::Mode::Offscreen);
        for (const auto measure : {MeasureTweenedSprites})
            measure(bench);
        return bench.GetReport().IsWithinBudgets() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wisp-bench: {}\n", error.what());
        return 1;
    }
}
