#pragma once

#include "debug_panel/widgets/DebugWidget.h"

#include <string>

namespace wisp {

class AbstractLabel : public DebugWidget {
public:
    virtual std::string GetString() const = 0;

protected:
    void RefreshLabel();
};

/// "Title: text", or the text alone.
class DebugLabel : public AbstractLabel {
public:
    std::string GetString() const override;
    void SetTitle(std::string title);
    void SetText(std::string text);

private:
    std::string _title;
    std::string _text;
};

/// A rule of hyphens with a title let into its middle.
class DebugSeparatorLabel : public AbstractLabel {
public:
    static constexpr std::string_view Separator = "----------------------------------------";

    std::string GetString() const override;
    void SetTitle(std::string title);

private:
    std::string _title;
};

} // namespace wisp
