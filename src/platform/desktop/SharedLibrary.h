#pragma once

#include <string>

namespace wisp {

/// A system library that is loaded when it is first needed, because linking it would slow every start of the
/// game. It stays loaded until the process ends, unless it is let go with its last user.
class SharedLibrary {
public:
    enum class Stay { UntilExit, WhileUsed };

    /// Throws a std::runtime_error, as does looking for a function that the library lacks.
    explicit SharedLibrary(const std::string& fileName, Stay stay = Stay::UntilExit);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    void* Find(const char* function) const;

private:
    void* _handle;
    Stay _stay;
};

/// Declares a member with the name and type of one of the library's functions, pointing at it.
// NOLINTBEGIN(bugprone-macro-parentheses): `function` is a name, which parentheses would break
#define WISP_IMPORT(library, function)                                                                       \
    decltype(&::function) function = reinterpret_cast<decltype(&::function)>((library).Find(#function))
// NOLINTEND(bugprone-macro-parentheses)

} // namespace wisp
