#pragma once

#include "engine/core/Component.h"

namespace wisp {

class IMonetizationController;
class SavesService;

// Both read their mode once, in their first frame.

/// Its object stays only if the compliance mode is as `enabledOn` says.
class UwgComplianceObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    SavesService* _savesService = nullptr;
    bool _enabledOn = false;
};

/// Shows one of two objects, by whether the teacher-approved mode is on.
class TeacherApprovedObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    IMonetizationController* _monetizationController = nullptr;
    Handle<Object> _defaultObject;
    Handle<Object> _teacherApprovedObject;
};

} // namespace wisp
