/*
 * Turns the credits list into labels once, at creation, and lays them out anew when the area is
 * activated or a banner is shown or closed. Labels come from one buffer per kind and are kept in
 * reading order, on which the layout relies to choose the gaps. A layout pass runs as a routine at
 * the end of the frame: it stacks the labels downwards, puts the extra labels after them, and then
 * tells the scroll area its content and visible lengths.
 */
#include "services/credits/AuthorsScrollableArea.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/ui/scroll/PagedScrollableArea.h"
#include "services/credits/AuthorsListHolder.h"

#include <algorithm>

namespace wisp {

namespace {

constexpr float LastElementOffset = 1;

bool HasName(const PostData& post) {
    return !post.postName.empty();
}

bool HasMembers(const PostData& post) {
    return !post.members.empty();
}

std::string MembersText(const PostData& post) {
    std::string text;
    // The newline goes in front of a member once there is some text, so two members give two lines
    // and no break trails at the end, which would add to the label's height.
    for (const std::string& member : post.members)
        text += text.empty() ? member : '\n' + member;
    return text;
}

void PlaceBelowTop(const Component& label, float distance) {
    Transform& transform = label.GetTransform();
    const Vec3 position = transform.LocalPosition();
    // Distances are counted downwards from the parent's origin while y grows upwards, hence the
    // minus. The x and z set in the scene are kept.
    transform.SetLocalPosition({position.x, -distance, position.z});
}

} // namespace

WISP_COMPONENT(AuthorsScrollableArea);

void AuthorsScrollableArea::Offsets::Describe(Fields& fields) {
    fields.Authored("categoryToPost", categoryToPost)
        .Authored("postToMembers", postToMembers)
        .Authored("membersToCategory", membersToCategory)
        .Authored("membersToPost", membersToPost);
}

float AuthorsScrollableArea::Offsets::Between(LabelType above, LabelType below) const {
    if (above == LabelType::Category && below == LabelType::Post)
        return categoryToPost;
    if (above == LabelType::Post && below == LabelType::Members)
        return postToMembers;
    if (above == LabelType::Members && below == LabelType::Post)
        return membersToPost;
    // Taken for members followed by a category, and also for every pair not matched above.
    return membersToCategory;
}

void AuthorsScrollableArea::Buffer::Describe(Fields& fields) {
    fields.Required("model", model).Authored("ready", ready);
}

AuthorsLabel& AuthorsScrollableArea::Buffer::Take() {
    // The copy is made beside the model; AddLabel then moves it under the labels' parent, as it
    // does with the ready ones.
    if (ready.empty())
        return model->GetObject().Clone(model->GetObject().Parent()).Require<AuthorsLabel>();
    // Refers to the label and not to its handle in the list, so it can still be used after the
    // handle is erased.
    AuthorsLabel& label = *ready.front();
    ready.erase(ready.begin());
    return label;
}

void AuthorsScrollableArea::Describe(Fields& fields) {
    fields.Required("scrollableArea", _scrollableArea)
        .Required("upperBorder", _upperBorder)
        .Required("lowerBorder", _lowerBorder)
        .Required("labelsParent", _labelsParent)
        .Required("categoryBuffer", _categoryBuffer)
        .Required("postBuffer", _postBuffer)
        .Required("membersBuffer", _membersBuffer)
        .Authored("offsets", _offsets)
        .Authored("extraLabels", _extraLabels)
        .Injected(_holder)
        .Injected(_advertismentController);
}

void AuthorsScrollableArea::OnActivate() {
    Listen(_advertismentController->OnShowed,
           [this](const std::string&, AdType adType, const std::string&) { OnAdChanged(adType); });
    Listen(_advertismentController->OnClosed,
           [this](const std::string&, AdType adType) { OnAdChanged(adType); });
    // The banner or the language may have changed while it was hidden.
    Start(Refresh());
}

void AuthorsScrollableArea::OnAdChanged(AdType adType) {
    // Other kinds of ads do not start a new layout.
    if (adType == AdType::Banner)
        Start(Refresh());
}

void AuthorsScrollableArea::Build() {
    for (const CreditsCategoryData& category : _holder->GetAuthorsList())
        AddCategory(category);
}

void AuthorsScrollableArea::AddCategory(const CreditsCategoryData& category) {
    // A check over no posts is false, so a category without posts gets no heading.
    if (!category.categoryName.empty() && std::ranges::any_of(category.posts, HasName) &&
        std::ranges::any_of(category.posts, HasMembers))
        AddLabel(_categoryBuffer, LabelType::Category, category.categoryName);
    for (const PostData& post : category.posts) {
        // A post needs both a name and members, so that neither a role nor a block of names stands
        // alone.
        if (HasName(post) && HasMembers(post)) {
            AddLabel(_postBuffer, LabelType::Post, post.postName);
            AddLabel(_membersBuffer, LabelType::Members, MembersText(post));
        }
    }
}

void AuthorsScrollableArea::AddLabel(Buffer& buffer, LabelType labelType, std::string text) {
    AuthorsLabel& label = buffer.Take();
    label.Init(labelType, std::move(text));
    label.GetObject().SetParent(_labelsParent);
    // The order of these calls becomes the order of the column, and Refresh looks at neighbours in
    // this list.
    _labels.emplace_back(&label);
}

Routine AuthorsScrollableArea::Refresh() {
    // By then the borders have made room for a banner.
    co_await EndOfFrame();

    // The distance from the top to the next label. With a heading 2 high, a gap of 0.5 and a post
    // 1 high, the heading sits at 0 and the post at -2.5, and y ends at 3.5.
    float y = 0;
    for (size_t i = 0; i < _labels.size(); ++i) {
        AuthorsLabel& label = *_labels[i];
        label.Refresh();
        PlaceBelowTop(label, y);
        y += label.GetHeight();
        // The last label has no neighbour below, so it adds no gap.
        if (i + 1 < _labels.size())
            y += _offsets.Between(label.LabelType(), _labels[i + 1]->LabelType());
    }
    // The extra labels are set off from the list like a new category.
    if (!_extraLabels.empty())
        y += _offsets.membersToCategory;
    for (const Label* label : _extraLabels) {
        PlaceBelowTop(*label, y);
        // This gap follows the last extra label too, and so counts towards the content length.
        y += label->RenderedSize().y + _offsets.postToMembers;
    }
    _scrollableArea->SetContentLength(y + LastElementOffset);
    // The upper border is the minuend because y grows upwards, which keeps the length positive.
    _scrollableArea->SetVisibleAreaLength(_upperBorder->Position().y - _lowerBorder->Position().y);
}

} // namespace wisp
