#pragma once

namespace wisp {

/// What a game asks before it opens the rate popup.
class IRateController {
public:
    virtual ~IRateController() = default;

    /// Whether a vote is still wanted.
    virtual bool IsVotingAvailibale() const = 0;
};

} // namespace wisp
