#pragma once

#include <chrono>

namespace parvelo::ui {

/// Bounds the text that views shape for the first time while it lives, so that a screen can be laid out over several
/// turns of the main loop before it is shown. A text measured before stays measured. Once the time is spent, a view
/// that would shape another text answers as if it were empty and keeps nothing of that answer, and the allowance notes
/// that it put the text off: what was laid out under an allowance that put nothing off is the true layout. Without an
/// allowance every text is shaped as it is asked for. For the main thread; an inner allowance stands for the outer
/// one while it lives.
class ShapingAllowance {
public:
    explicit ShapingAllowance(std::chrono::nanoseconds time);
    ~ShapingAllowance();

    ShapingAllowance(const ShapingAllowance&) = delete;
    ShapingAllowance& operator=(const ShapingAllowance&) = delete;

    /// Whether some text was put off, so that what was laid out under this allowance is not yet whole.
    [[nodiscard]] bool hasPutOff() const { return m_hasPutOff; }

    /// Held by a view while it shapes a text that it has not measured; a view that is refused answers as if its text
    /// were empty and keeps nothing of that answer. The first text of each allowance is granted, however long it takes,
    /// and so is all that a granted one asks for meanwhile.
    class Grant {
    public:
        /// Asks for nothing, and is granted, where the text is measured already.
        explicit Grant(bool isNeeded = true);
        ~Grant();

        Grant(const Grant&) = delete;
        Grant& operator=(const Grant&) = delete;

        [[nodiscard]] explicit operator bool() const { return m_isGranted; }

    private:
        ShapingAllowance* m_allowance;
        bool m_isGranted = true;
    };

private:
    std::chrono::steady_clock::time_point m_end;
    ShapingAllowance* m_outer;
    int m_grantsHeld = 0;
    bool m_hasGranted = false;
    bool m_hasPutOff = false;
};

} // namespace parvelo::ui
