#pragma once

#include <string>
#include <string_view>

namespace wisp {

/// Joins Arabic letters by their presentation forms, drops the diacritics, and puts each line in the order
/// in which it is seen from left to right. Digits stay as they are. A tag moves as one, and comes out as
/// ">name<": its brackets have changed places like any others, but are not mirrored. A pair of tags goes
/// round each run of the letters that it enclosed, so that tags still nest; any other tag stays beside the
/// letter that followed it.
std::string ShapeArabicLetters(std::string_view text);

} // namespace wisp
