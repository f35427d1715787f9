/*
 * Breaks a random number of distinct candidates, and gathers the next actions of those that are
 * broken.
 */
#include "repair/breakings/AbstactBreaking.h"

#include "framework/util/ListExtensions.h"

namespace wisp {

Breakings AbstactBreaking::BreakSome(Breakings candidates, int least, int most, Random& random) {
    const int all = static_cast<int>(candidates.size());
    // Range leaves out its upper end, hence the 1 added. Asking for 2 to 5 of 3 candidates breaks
    // 2 or 3.
    Breakings broken(
        static_cast<size_t>(random.Range(std::clamp(least, 0, all), std::clamp(most, 0, all) + 1)));
    for (auto& breaking : broken) {
        // Taken out of the list, so none is broken twice.
        breaking = ListExtensions::RemoveRandomItem(candidates, random);
        breaking->SetBrokenState();
    }
    return broken;
}

Actions AbstactBreaking::ActivateAll(const Breakings& breakings) {
    Actions actions;
    for (const auto& breaking : breakings)
        if (breaking->IsBroken())
            std::ranges::copy(breaking->Activate(), std::back_inserter(actions));
    return actions;
}

} // namespace wisp
