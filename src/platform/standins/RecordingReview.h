#pragma once

#include "engine/core/Service.h"
#include "engine/device/IReviewManager.h"
#include "engine/storage/Journal.h"

namespace wisp {

class AppSettings;

/// Writes down what the store was asked, and answers as the setting "review" says.
class RecordingReview : public Service, public IReviewManager {
public:
    explicit RecordingReview(std::filesystem::path journal) : _journal(std::move(journal)) {}

    void Describe(Fields& fields) override;
    void RequestReviewFlow(Callback<bool> onAnswer) override;
    void LaunchReviewFlow(Callback<bool> onFinished) override;

private:
    AppSettings* _settings = nullptr;
    Journal _journal;
};

} // namespace wisp
