/*
 * Journals both steps of a review and answers after an unscaled delay. For the request, the
 * setting "review" decides: "silent" gives no answer, "fail" gives false, other values true.
 */
#include "platform/standins/RecordingReview.h"

#include "engine/core/Core.h"
#include "engine/storage/AppSettings.h"

#include <nlohmann/json.hpp>

namespace wisp {

namespace {

constexpr float AnswerSeconds = 0.05f;
constexpr float SheetSeconds = 2;

} // namespace

void RecordingReview::Describe(Fields& fields) {
    fields.Injected(_settings);
}

void RecordingReview::RequestReviewFlow(Callback<bool> onAnswer) {
    _journal.Append({{"review", "request"}});
    const std::string& script = _settings->GetString("review");
    if (script != "silent")
        AfterUnscaled(AnswerSeconds, [onAnswer, succeeded = script != "fail"] { onAnswer(succeeded); });
}

void RecordingReview::LaunchReviewFlow(Callback<bool> onFinished) {
    _journal.Append({{"review", "launch"}});
    // "skip" shortens the wait from 2 seconds to 0.05, but the answer is true either way.
    const bool showsSheet = _settings->GetString("review") != "skip";
    AfterUnscaled(showsSheet ? SheetSeconds : AnswerSeconds, [onFinished] { onFinished(true); });
}

} // namespace wisp
