#pragma once

#include "engine/core/Component.h"

namespace wisp {

class ILocalizationController;

/// Shows something in the current language: it refreshes when activated, and on every change while active.
class AbstractLocalizedObjects : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnActivate() override;

    virtual void Refresh(const std::string& languageCode) = 0;

    ILocalizationController* _localizationController = nullptr;
};

} // namespace wisp
