#pragma once

namespace wisp {

/// Makes whatever cannot be read as a member of an enumeration read as `defaultValue`, so that a name which
/// a later server adds does not fail a whole record. It is declared beside the enumeration:
///
///     constexpr DefaultUnknownEnumConverter JsonConverterOf(AdType) { return {}; }
///
/// It applies only where `defaultValue` is the number of a member.
struct DefaultUnknownEnumConverter {
    int defaultValue = 0;
};

} // namespace wisp
