#pragma once

namespace wisp {

/// An animated hand, as the TutorialController knows it.
class ITutor {
public:
    virtual ~ITutor() = default;

    /// Keeps its size on the screen while the hint camera zooms.
    virtual void SyncScale(float zoomFactor) = 0;
};

} // namespace wisp
