#pragma once

namespace parvelo::design {

/// Marks a view that stays in sight when a form dims everything around the field being edited.
class Uncoverable {
public:
    virtual ~Uncoverable() = default;
};

} // namespace parvelo::design
