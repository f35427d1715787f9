#pragma once

#include "debug_panel/AbstractDebugModule.h"

#include <set>

namespace wisp {

class DebugLogView;
class ICrashlyticsService;
class IDebugService;
class ISystemDialogService;
class LogTagHolder;

/// A switch for each tag of the log, and the lines of those that are on. It does no work while hidden.
class LogsDebugModule : public AbstractDebugModule {
public:
    void Describe(Fields& fields) override;
    std::string ModuleName() const override { return "Logs"; }
    float GetLength() const override;
    void Show() override;
    void Hide() override;

private:
    void InitInner() override;
    void AskForTestCrash();
    void Refresh();
    void RefreshTagButtons();
    std::string LogText() const;
    DebugLogView& LogView() const;

    ICrashlyticsService* _crashlyticsService = nullptr;
    IDebugService* _debugService = nullptr;
    ISystemDialogService* _systemDialogService = nullptr;
    std::set<const LogTagHolder*> _createdTags;
};

} // namespace wisp
