#pragma once

#include "engine/core/Component.h"

namespace wisp {

class IDebugService;
class Label;

/// Joins the Arabic that its labels were authored with, once, whatever the language.
class ArabicFixerLabel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;

    IDebugService* _debugService = nullptr;
    std::vector<Handle<Label>> _labels;
    bool _alreadyFixed = false;
};

} // namespace wisp
