/*
 * Takes the support address from the remote app info if it has a plain form, and otherwise falls
 * back on the default holder's.
 */
#include "services/maker/KovaVelmoraTeamHolder.h"

#include "engine/core/Core.h"
#include "kova/KovaDataHolder.h"

#include <algorithm>

namespace wisp {

namespace {

bool IsMadeOfLettersDigitsAnd(std::string_view text, std::string_view marks) {
    // The emptiness test is needed because all_of holds for an empty text; it turns down "@b" and
    // "a@".
    return !text.empty() && std::ranges::all_of(text, [marks](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               marks.find(c) != std::string_view::npos;
    });
}

bool IsPlainAddress(std::string_view address) {
    // Splits at the first @. A second one ends up in the right part, where it is not an accepted
    // mark, so "a@b@c" fails.
    const size_t at = address.find('@');
    return at != std::string_view::npos && IsMadeOfLettersDigitsAnd(address.substr(0, at), "._+-") &&
           IsMadeOfLettersDigitsAnd(address.substr(at + 1), ".-");
}

} // namespace

void KovaVelmoraTeamHolder::Describe(Fields& fields) {
    DummyVelmoraTeamHolder::Describe(fields);
    fields.Injected(_dataHolder);
}

std::string KovaVelmoraTeamHolder::GetSupportEmail() const {
    // Checked on each call, so the remote address is used as soon as the info is there.
    if (_dataHolder->AppInfoData()) {
        const std::string& address = _dataHolder->AppInfoData()->commonInfo.supportEmail;
        if (IsPlainAddress(address))
            return address;
    }
    return DummyVelmoraTeamHolder::GetSupportEmail();
}

} // namespace wisp
