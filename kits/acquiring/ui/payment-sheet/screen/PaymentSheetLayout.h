#pragma once

#include "kits/acquiring/ui/configuration/AcquiringViewConfiguration.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringViewStatus.h"
#include "kits/acquiring/ui/payment-sheet/screen/AcquiringViewTableViewCells.h"

namespace parvelo::acquiring {

/// Which rows a configuration gives the payment sheet in each state, and how high the sheet starts.
class PaymentSheetLayout {
public:
    /// What the rows of a sheet that is ready depend on besides the configuration.
    struct Offers {
        bool anotherCard = false;
        bool brenmarPay = false;
    };

    explicit PaymentSheetLayout(const AcquiringViewConfiguration& configuration);

    [[nodiscard]] int startHeight() const { return m_startHeight; }
    [[nodiscard]] bool asksForEmail() const;
    [[nodiscard]] SheetRows rows(const AcquiringViewStatus& status, Offers offers) const;

private:
    void append(const info_field::Amount& field);
    void append(const info_field::Detail& field);
    void append(const info_field::Email& field);
    [[nodiscard]] SheetRows readyRows(Offers offers) const;
    [[nodiscard]] SheetRows cvcRows() const;

    SheetRows m_orderRows;
    AcquiringViewConfiguration::FeaturesOptions m_features;
    int m_startHeight;
};

} // namespace parvelo::acquiring
