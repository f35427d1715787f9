#pragma once

#include "engine/core/Component.h"

namespace wisp {

class IContentService;

/// Shows or hides its object by the build's flavour, on its first frame and whenever it is activated again.
class AbstractAnyVersionElement : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void OnActivate() override;
    virtual void Refresh() = 0;

    IContentService* _contentService = nullptr;

private:
    bool _isInitiated = false;
};

/// An object that exists only while ads run.
class AdsVersionElement : public AbstractAnyVersionElement {
private:
    void OnActivate() override;
    void Refresh() override;
};

} // namespace wisp
