#pragma once

#include "engine/core/Component.h"

namespace wisp {

class IVoiceManager;
class PopupManager;

/// Adds a super event's story to its repair.
class SuperMonitor : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Shortly after the scene has begun.
    virtual void Introduce() = 0;
    void SayUnlessPopup(std::string_view key);

    IVoiceManager* _voiceManager = nullptr;
    PopupManager* _popupManager = nullptr;

private:
    void OnFirstFrame() override;
};

/// It comes after the EventPlan on its object, whose steps it names by the parts that they place.
class SuperCatMonitor : public SuperMonitor {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Introduce() override { Interrupt("superEvent_cat_gameplay_stage0"); }
    void Interrupt(std::string_view key);

    std::string _milkAction;
    std::string _patchAction;
};

class SuperFireMonitor : public SuperMonitor {
private:
    void Introduce() override { SayUnlessPopup("superEvent_fire_orrin"); }
};

class SuperStormMonitor : public SuperMonitor {
private:
    void OnActivate() override;
    void Introduce() override { SayUnlessPopup("v_superEventStormIvelleRepairBegin"); }
};

} // namespace wisp
