#pragma once

namespace wisp {

class Driver;

/// If a full-screen ad is up, watches a moment of it or, once nothing is to be won by that, closes it.
/// False when there is none.
bool SitThroughAd(Driver& driver);

} // namespace wisp
