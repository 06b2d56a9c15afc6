#pragma once

#include "platform/core/Lifetime.h"
#include "platform/ui/text/Mask.h"
#include "platform/ui/text/TextInput.h"

#include <functional>

namespace parvelo::ui {

/// Keeps a text input in the shape of a mask. It takes only the input's `shouldChange`; the owner sets the other
/// closures of the input's delegate as usual.
class MaskedTextFieldDelegate {
public:
    explicit MaskedTextFieldDelegate(const QString& format);
    virtual ~MaskedTextFieldDelegate() = default;

    /// From now on, and while this object lives, the customer's edits go through `changeCharacters`.
    void attach(TextInput& field);

    [[nodiscard]] const QString& maskFormat() const { return m_mask.format(); }
    /// Takes effect with the next change, and may be called from `onFillMask`.
    void setMaskFormat(const QString& format);

    /// Whether typing appends the literals that follow, so that "12" shows as "12/". On at first.
    [[nodiscard]] bool autocomplete() const { return m_autocomplete; }
    void setAutocomplete(bool autocomplete) { m_autocomplete = autocomplete; }

    /// Replaces the whole text, puts the caret after it and reports.
    void put(const QString& text, TextInput& field);
    /// Applies an edit and reports. An empty range with an empty replacement formats the text anew and keeps the
    /// caret among the same characters, as is needed after a change of mask.
    void changeCharacters(TextInput& field, TextRange range, const QString& replacement);

    /// The report after every change.
    std::function<void(TextInput& field, bool complete, const QString& value)> onFillMask;

protected:
    [[nodiscard]] const Mask& primaryMask() const { return m_mask; }
    /// The mask for the text that an operation would produce; the primary one unless overridden.
    [[nodiscard]] virtual Mask pickMask(const CaretString& text, bool autocomplete) const;

private:
    void show(const CaretString& text, bool autocomplete, TextInput& field);

    Mask m_mask;
    bool m_autocomplete = true;
    Lifetime m_lifetime;
};

} // namespace parvelo::ui
