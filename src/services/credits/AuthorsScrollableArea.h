#pragma once

#include "framework/ids/AdType.h"
#include "services/credits/AuthorsLabel.h"

namespace wisp {

class AuthorsListHolder;
class IAdvertismentController;
class PagedScrollableArea;
struct CreditsCategoryData;

/// Builds the credits as a column of labels in a scroll area.
class AuthorsScrollableArea : public Component {
public:
    void Describe(Fields& fields) override;

private:
    /// The gaps between labels, in units.
    struct Offsets {
        void Describe(Fields& fields);
        float Between(LabelType above, LabelType below) const;

        float categoryToPost = 0;
        float postToMembers = 0;
        float membersToCategory = 0;
        float membersToPost = 0;
    };

    /// The labels of one kind: ready ones first, and then copies of a model.
    struct Buffer {
        void Describe(Fields& fields);
        AuthorsLabel& Take();

        Handle<AuthorsLabel> model;
        std::vector<Handle<AuthorsLabel>> ready;
    };

    void OnCreate() override { Build(); }
    void OnActivate() override;
    void OnAdChanged(AdType adType);

    void Build();
    void AddCategory(const CreditsCategoryData& category);
    void AddLabel(Buffer& buffer, LabelType labelType, std::string text);
    Routine Refresh();

    AuthorsListHolder* _holder = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    Handle<PagedScrollableArea> _scrollableArea;
    Handle<Transform> _upperBorder;
    Handle<Transform> _lowerBorder;
    Handle<Object> _labelsParent;
    Buffer _categoryBuffer;
    Buffer _postBuffer;
    Buffer _membersBuffer;
    Offsets _offsets;
    /// They follow the list.
    std::vector<Handle<Label>> _extraLabels;
    std::vector<Handle<AuthorsLabel>> _labels;
};

} // namespace wisp
