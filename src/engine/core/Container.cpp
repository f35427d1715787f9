/*
 * Creates services and objects and connects them. Services are made on first request, by Find,
 * FindAll or Start, and lookups fall back to the parent container. Creation runs inside Batch,
 * which holds back the OnInjected hooks and the activation of new objects until the outermost
 * batch of the whole container chain ends. Start, Tick and Dispose then drive the eager services
 * in priority order.
 */
#include "engine/core/Container.h"

#include "engine/base/TypeName.h"
#include "engine/core/Fields.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

namespace wisp {

// Containers below the same top share its batch state, so a batch that crosses from child to
// parent is still one batch.
Container::Container(World& world, Container* parent, std::string name)
    : _world(world), _parent(parent), _top(parent ? parent->_top : *this),
      _root(new Object(std::move(name), *this, nullptr)) {}

// Objects go before the services they may use, and then what is owned goes from the back, latest
// first.
Container::~Container() {
    _root.reset();
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::AddContract(const std::type_info& pointerType, Contract contract) {
    _contracts[pointerType].push_back(std::move(contract));
}

void* Container::Find(const std::type_info& pointerType, std::string_view id) {
    // Searched from the newest, so a later binding hides an earlier one with the same id. A
    // contract's own id takes precedence over its entry's.
    if (const auto contracts = _contracts.find(pointerType); contracts != _contracts.end())
        for (auto contract = contracts->second.rbegin(); contract != contracts->second.rend(); ++contract)
            if ((contract->id ? *contract->id : contract->entry->id) == id)
                return Get(*contract);
    return _parent ? _parent->Find(pointerType, id) : nullptr;
}

void* Container::Require(const std::type_info& pointerType, std::string_view id) {
    void* instance = Find(pointerType, id);
    if (!instance)
        throw std::logic_error("No " + TypeName(pointerType) + " is bound");
    return instance;
}

std::vector<void*> Container::FindAll(const std::type_info& pointerType) {
    auto all = _parent ? _parent->FindAll(pointerType) : std::vector<void*>();
    for (const Contract& contract : _contracts[pointerType])
        if (void* instance = Get(contract))
            all.push_back(instance);
    return all;
}

// Makes the instance on demand, and yields null once that instance has ended.
void* Container::Get(const Contract& contract) {
    Make(*contract.entry);
    return contract.entry->IsAlive() ? contract.cast(contract.entry->instance) : nullptr;
}

void Container::Make(Entry& entry) {
    if (entry.instance)
        return;
    if (!entry.make)
        throw std::logic_error("A class is bound that cannot be made from the arguments given");
    Batch(entry.make);
}

// Work may nest. Callbacks queue up in the top container and run when the depth returns to 0, so
// no hook sees a half-connected group.
void Container::Batch(const std::function<void()>& work) {
    const size_t heldBefore = _top._heldBack.size();
    ++_top._batchDepth;
    try {
        work();
    } catch (...) {
        --_top._batchDepth;
        // Drops only what the failed work queued; callbacks of an enclosing batch stay.
        _top._heldBack.resize(heldBefore);
        throw;
    }
    // The list is emptied before the calls, since a callback may open a batch of its own, which
    // fills and flushes the list again.
    if (--_top._batchDepth == 0)
        for (const Callback<>& finish : std::exchange(_top._heldBack, {}))
            finish();
}

void Container::Inject(Behaviour& behaviour, const Arguments& arguments) {
    // The flag is set before Describe runs, so a circular reference that leads back here returns
    // at once instead of recursing.
    if (std::exchange(behaviour._injected, true))
        return;
    behaviour._container = this;
    Batch([&] {
        Fields fields(*this, arguments, typeid(behaviour));
        behaviour.Describe(fields);
        // Queued after Describe, so whatever was injected during it gets its OnInjected earlier.
        _top._heldBack.emplace_back(&behaviour, &Behaviour::OnInjected);
    });
}

void Container::InjectTree(Object& root, const Arguments& arguments) {
    Batch([&] {
        for (Component* component : root.Collect(true, Search::IncludeInactive))
            if (component != &component->GetTransform())
                Inject(*component, arguments);
    });
}

// The release is queued behind the OnInjected calls of the tree, so its objects can become active
// only after these hooks.
void Container::Complete(Object& root, const Arguments& arguments) {
    Batch([&] {
        InjectTree(root, arguments);
        _top._heldBack.emplace_back(&root, [&root] { root.SetHeld(false); });
    });
}

void Container::AdoptComponent(std::unique_ptr<Component> component) {
    // Taken before the move, which empties the pointer; the object is named after the component's
    // dynamic type.
    const Component& adopted = *component;
    Object& object = _root->CreateHeldChild(TypeName(typeid(adopted)), *this);
    object.Attach(std::move(component));
    Complete(object, {});
}

bool Container::HasTemplate(std::string_view path) const {
    return _world.HasTemplate(path);
}

Object& Container::BuildHeld(std::string_view path) {
    return BuildHeld(_world.Template(path), nullptr);
}

// The result stays held, and thus inactive, until Complete releases it. Without a parent it goes
// under the container's root.
Object& Container::BuildHeld(const Node& tree, Object* parent) {
    Object& root =
        (parent ? *parent : *_root).CreateHeldChild(TemplateBuilder::NameFromPath(tree.File()), *this);
    try {
        TemplateBuilder::Build(root, tree);
    } catch (...) {
        // Removes the partly built object from its parent before passing the error on.
        root.Detach();
        throw;
    }
    return root;
}

Object& Container::Instantiate(std::string_view path, Object* parent, const Arguments& arguments) {
    return Instantiate(_world.Template(path), parent, arguments);
}

// If completion fails, the tree is held again, so that it is inactive while it waits to be
// destroyed.
Object& Container::Instantiate(const Node& tree, Object* parent, const Arguments& arguments) {
    Object& root = BuildHeld(tree, parent);
    try {
        Complete(root, arguments);
    } catch (...) {
        root.SetHeld(true);
        root.Destroy();
        throw;
    }
    return root;
}

void Container::Start() {
    for (const auto& [type, priority] : _priorities)
        for (const Contract& contract : _contracts[type])
            contract.entry->priority = priority;

    std::vector<Entry*> order;
    // Goes by index, as making a service might add entries and invalidate iterators.
    for (size_t i = 0; i < _entries.size(); ++i)
        if (Entry& entry = *_entries[i]; entry.eager) {
            Make(entry);
            // One instance that is bound twice still gets each hook once.
            if (std::ranges::find(order, entry.instance, &Entry::instance) == order.end())
                order.push_back(&entry);
        }
    // Lower priorities come first, -10 before 0, and equal ones keep the order of their entries.
    std::ranges::stable_sort(order, {}, &Entry::priority);

    for (Entry* entry : order) {
        // Listed before Initialize, so Dispose also reaches a service whose Initialize throws.
        _started.push_back(entry);
        if (entry->initializable && entry->IsAlive())
            entry->initializable->Initialize();
    }
}

void Container::Tick() {
    for (const Entry* entry : _started)
        if (entry->tickable && entry->IsAlive())
            entry->tickable->Tick();
}

// Runs in reverse, so services end before those started ahead of them. The list is emptied first,
// which makes a second call do nothing and stops further ticks.
void Container::Dispose() {
    std::ranges::reverse(_started);
    for (const Entry* entry : std::exchange(_started, {}))
        if (entry->disposable && entry->IsAlive())
            entry->disposable->Dispose();
}

} // namespace wisp
