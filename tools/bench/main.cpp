#include "Bench.h"

#include <fmt/core.h>

#include <set>

// Prints each budget's figure beside its floor. The exit status is 1 when a figure is over its budget.
int main(int argc, char** argv) {
    using namespace wisp;

    // The start comes first, while nothing is warm.
    constexpr std::pair<std::string_view, void (*)(Bench&)> Measurements[] = {
        {"start", MeasureStart},
        {"scenes", MeasureScenes},
        {"play", MeasureLongPlay},
        {"size", MeasureInstallation},
        {"sprites", MeasureTweenedSprites}};

    if (argc == 2 && argv[1] == BareWindowArgument)
        ShowBareWindow();
    std::set<std::string_view> chosen(argv + 1, argv + argc);
    const bool inWindow = chosen.erase("--window");
    const bool all = chosen.empty();
    std::vector<void (*)(Bench&)> measures;
    for (const auto& [name, measure] : Measurements)
        if (all || chosen.erase(name))
            measures.push_back(measure);
    if (!chosen.empty()) {
        fmt::print(stderr, "usage: wisp-bench [--window] [start] [scenes] [play] [size] [sprites]\n");
        return 2;
    }
    try {
        Bench bench(inWindow ? GlWindow::Mode::Shown : GlWindow::Mode::Offscreen);
        for (const auto measure : measures)
            measure(bench);
        return bench.GetReport().IsWithinBudgets() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wisp-bench: {}\n", error.what());
        return 1;
    }
}
