#pragma once

namespace parvelo::fields {

/// Hears of the start and the end of a combined row's expansion, and of its collapse.
class SFCombinedFieldInputViewDelegate {
public:
    virtual ~SFCombinedFieldInputViewDelegate() = default;

    virtual void combinedFieldInputViewWillBecomeActive() = 0;
    /// Not sent when the row was left again before it had expanded.
    virtual void combinedFieldInputViewDidBecomeActive() = 0;
    virtual void combinedFieldInputViewWillResignActive() = 0;
    virtual void combinedFieldInputViewDidResignActive() = 0;
};

} // namespace parvelo::fields
