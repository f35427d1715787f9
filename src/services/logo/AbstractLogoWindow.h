#pragma once

#include "engine/core/Component.h"

namespace wisp {

class IContentService;

/// One of the windows that the logo scene shows in turn. It sits on an object that stays active, above the
/// `root` that it switches.
class AbstractLogoWindow : public Component {
public:
    Event<> OnEnd;

    void Describe(Fields& fields) override;

    virtual bool NeedToShow() const = 0;
    virtual void Show(bool isLast);
    /// The last window stays in sight while the next scene loads.
    void End();
    bool WasShowed() const { return _wasShowed; }
    /// What it switches on to show.
    Object& Root() const { return *_root; }

protected:
    virtual void Hide() {}
    bool IsPremium() const;

private:
    IContentService* _contentService = nullptr;
    Handle<Object> _root;
    bool _wasShowed = false;
    bool _isLast = false;
};

} // namespace wisp
