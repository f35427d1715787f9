#pragma once

namespace wisp {

class Driver;

/// Takes a step towards being rid of what may lie over any scene: the device's dialog, a full-screen ad or
/// the maker's screens. An ad is watched for as long as something is to be won by that. False when nothing
/// does.
bool DealWithOverlay(Driver& driver);

} // namespace wisp
