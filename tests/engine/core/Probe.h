/*
 * Gives the tests a component that records its hooks and has fields of many kinds for templates to
 * fill. The diary is shared by the world, so entries of several probes stand in the order of the
 * calls. Tests drain it through Take.
 */
#pragma once

#include "engine/core/Core.h"

namespace wisp {

/// Writes down its hooks, as "name.hook ", in the run's diary.
class Probe : public Component {
public:
    struct Diary {
        std::string text;

        std::string Take() { return std::exchange(text, {}); }
    };

    struct Stop {
        Handle<Transform> place;
        float seconds = 1;

        // A stop without a place is an error, while seconds may be left out and stays 1.
        void Describe(Fields& fields) { fields.Required("place", place).Authored("seconds", seconds); }
    };

    int number = 0;
    Layer layer = Layer::World;
    Color color;
    Handle<Probe> other;
    std::vector<Stop> stops;
    std::string argument;

    using Component::Listen;

    void Describe(Fields& fields) override {
        fields.Authored("number", number).Authored("layer", layer).Authored("color", color);
        fields.Authored("other", other).Authored("stops", stops).Argument(argument);
    }

    void Note(const std::string& what) const { GetWorld().Shared<Diary>().text += Name() + "." + what + " "; }

private:
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDeactivate() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
};

} // namespace wisp
