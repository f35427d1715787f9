/*
 * Turns each OnKeptBack event into a notice that hides itself after _seconds.
 */
#include "platform/standins/LinkNotice.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "platform/standins/RecordingUrlOpener.h"

namespace wisp {
namespace {

/// A link to a mail can carry a whole log.
constexpr size_t MostCharacters = 100;

} // namespace

WISP_COMPONENT(LinkNotice);

void LinkNotice::Describe(Fields& fields) {
    fields.Required("view", _view).Required("label", _label).Authored("seconds", _seconds).Injected(_opener);
}

void LinkNotice::OnActivate() {
    Listen(_opener->OnKeptBack, &LinkNotice::Show);
}

void LinkNotice::Show(const std::string& url) {
    // Counted in code points, so the cut can't split a UTF-8 sequence: 100 characters stay whole,
    // 101 become the first 100 and an ellipsis.
    const std::u32string characters = DecodeUtf8(url);
    _label->SetText(
        characters.size() > MostCharacters ? EncodeUtf8(characters.substr(0, MostCharacters)) + "…" : url);
    _view->SetActive(true);
    // Otherwise the timer of a link shown 3 seconds ago would hide this one after 1 second instead
    // of 4.
    CancelDelayedCalls();
    AfterUnscaled(_seconds, [this] { _view->SetActive(false); });
}

} // namespace wisp
