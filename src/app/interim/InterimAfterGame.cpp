/*
 * Binds a rating controller that says voting is unavailable, so callers that ask first have no
 * vote to offer.
 */
#include "app/interim/Interim.h"
#include "engine/core/Container.h"
#include "framework/neighbours/IRateController.h"

namespace wisp {

namespace {

struct NoVoting : IRateController {
    bool IsVotingAvailibale() const override { return false; }
};

} // namespace

void Interim::InstallVoting(Container& container) {
    container.Bind<NoVoting>().As<IRateController>();
}

} // namespace wisp
