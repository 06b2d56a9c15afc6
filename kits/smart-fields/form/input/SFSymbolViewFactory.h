#pragma once

#include "platform/ui/controls/Label.h"

namespace parvelo::fields {

class ISFSymbolViewFactory {
public:
    virtual ~ISFSymbolViewFactory() = default;

    /// The label for a unit or sign that follows a field's text. It starts hidden.
    [[nodiscard]] virtual ui::Label* makeSymbolView(const QString& symbol, QWidget& parent) const = 0;
};

class SFSymbolViewFactory final : public ISFSymbolViewFactory {
public:
    [[nodiscard]] ui::Label* makeSymbolView(const QString& symbol, QWidget& parent) const override;
};

} // namespace parvelo::fields
