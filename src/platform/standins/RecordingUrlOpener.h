#pragma once

#include "engine/core/Service.h"
#include "engine/device/IUrlOpener.h"
#include "engine/storage/Journal.h"

namespace wisp {

class AppSettings;

/// Writes each link to a journal. Only the setting "openLinks" lets it reach the desktop's browser.
class RecordingUrlOpener : public Service, public IUrlOpener {
public:
    /// For whoever shows the user the link that stayed in the game.
    Event<const std::string&> OnKeptBack;

    explicit RecordingUrlOpener(std::filesystem::path journal) : _journal(std::move(journal)) {}

    void Describe(Fields& fields) override;
    void OpenURL(const std::string& url) override;

private:
    Journal _journal;
    AppSettings* _settings = nullptr;
};

} // namespace wisp
