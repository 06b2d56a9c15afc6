#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::acquiring {

/// The merchant's card scanner.
class AcquiringScanerProtocol {
public:
    /// Takes whatever could be read of the card.
    using ScanCompletion =
        std::function<void(std::optional<QString> number, std::optional<int> month, std::optional<int> year)>;

    virtual ~AcquiringScanerProtocol() = default;

    /// The scanner's screen, which the kit presents; none if there is nothing for the kit to show.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController> presentScanner(ScanCompletion completion) = 0;
};

} // namespace parvelo::acquiring
