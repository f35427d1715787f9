/*
 * Merges the messages of the enabled log tags into one text and offers a switch for each tag. The
 * debug service's events lead to Refresh, which updates the buttons and then hands the text to the
 * log view of the current panel layout. The subscriptions last while the page is hidden, so
 * Refresh checks for that itself and Show catches up on what was missed.
 */
#include "debug_panel/pages/LogsDebugModule.h"

#include "debug_panel/DebugModuleView.h"
#include "debug_panel/DebugPanel.h"
#include "debug_panel/widgets/DebugLogView.h"
#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "framework/logging/LogTagHolder.h"
#include "framework/ui/dialogs/MobileSystemDialog.h"
#include "framework/ui/dialogs/SystemDialogService.h"
#include "services/analytics/ICrashlyticsService.h"

#include <algorithm>
#include <fmt/core.h>

namespace wisp {

WISP_COMPONENT(LogsDebugModule);

void LogsDebugModule::Describe(Fields& fields) {
    AbstractDebugModule::Describe(fields);
    fields.InjectedIfBound(_crashlyticsService).Injected(_debugService).Injected(_systemDialogService);
}

void LogsDebugModule::InitInner() {
    _debugService->OnRawLog.Subscribe(this, &LogsDebugModule::Refresh);
    _debugService->OnTagHolderChanged.Subscribe(this, &LogsDebugModule::Refresh);
    // The service is null where none is bound. AskForTestCrash uses it unchecked, and this button
    // is the only way there.
    if (_crashlyticsService)
        CreateButton("Send Crashlytics test crash", [this] { AskForTestCrash(); });
    CreateButton("Send logs", [this] { _debugService->SendLogs(); });
    CreateSeparator();
}

// Counts the tag buttons alone, not those made in InitInner. Before the first Refresh on a shown
// page there are none, and the answer is 1.
float LogsDebugModule::GetLength() const {
    return std::max(static_cast<float>(_createdTags.size()), 1.0f);
}

void LogsDebugModule::Show() {
    AbstractDebugModule::Show();
    LogView().SetState(true);
    // Must follow the base's Show, because Refresh returns at once unless IsShown() is true.
    Refresh();
}

void LogsDebugModule::Hide() {
    AbstractDebugModule::Hide();
    LogView().SetState(false);
}

void LogsDebugModule::AskForTestCrash() {
    _systemDialogService->Show({"Alert!",
                                "Do you want to trigger a test crash?",
                                {{"Yes", {this, [this] { _crashlyticsService->TestCrash(); }}}, {"No"}}});
}

void LogsDebugModule::Refresh() {
    if (!IsShown())
        return;
    RefreshTagButtons();
    LogView().Refresh(LogText());
}

// The set's insert succeeds once per tag, so repeated calls add buttons for new tags only. The
// captions of older buttons are brought up to date by RefreshCaptions, and Refit makes room for
// the new ones.
void LogsDebugModule::RefreshTagButtons() {
    for (LogTagHolder* tag : _debugService->GetTags())
        if (_createdTags.insert(tag).second)
            CreateButton([tag] { return fmt::format("{}: {}", tag->Tag(), EnabledText(tag->Enabled())); },
                         [tag] { tag->SetEnabled(!tag->Enabled()); });
    RefreshCaptions();
    _debugPanel->ModuleView().Refit();
}

std::string LogsDebugModule::LogText() const {
    std::vector<const LogMessage*> messages;
    for (const LogTagHolder* tag : _debugService->GetTags())
        if (tag->Enabled())
            for (const LogMessage& message : tag->Messages())
                messages.push_back(&message);
    // Puts the highest number first across all tags: 3, 1, 7 become 7, 3, 1. Only pointers are
    // moved.
    std::ranges::sort(messages, std::greater(), &LogMessage::number);

    std::string text;
    for (const LogMessage* message : messages) {
        // The default is black, which the dark view would swallow; such a line takes the label's colour.
        const bool withColor = message->color != IDebugService::DefaultColor;
        text.append(message->GetMessage(true, withColor)).append("\n");
    }
    return text;
}

DebugLogView& LogsDebugModule::LogView() const {
    return *_debugPanel->CurrentPanelView().logsPanelData.debugLogView;
}

} // namespace wisp
