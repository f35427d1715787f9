/*
 * Each call becomes a journal entry stamped with Time().Wall(), so that a pulse and its cancelling
 * can be set against each other in time.
 */
#include "platform/standins/RecordingVibrator.h"

#include "engine/time/Clock.h"

#include <nlohmann/json.hpp>

namespace wisp {

void RecordingVibrator::Vibrate(int milliseconds, int amplitude) {
    _journal.Append({{"call", "vibrate"},
                     {"time", Time().Wall()},
                     {"milliseconds", milliseconds},
                     {"amplitude", amplitude}});
}

void RecordingVibrator::Cancel() {
    _journal.Append({{"call", "cancel"}, {"time", Time().Wall()}});
}

} // namespace wisp
