#pragma once

#include <QStringList>
#include <initializer_list>

namespace parvelo::tds {

/// One rule's verdict on a response, with the element names that the ACS is told if it is broken.
struct ElementRule {
    const char* names;
    bool isBroken;
};

/// In the order given, repeats included: the list goes to the ACS as it stands.
[[nodiscard]] QStringList namesOfBroken(std::initializer_list<ElementRule> rules);

} // namespace parvelo::tds
