#pragma once

namespace parvelo {

/// Joins lambdas into one visitor: `std::visit(Overloaded{[](const A&) {}, [](const B&) {}}, value)`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace parvelo
